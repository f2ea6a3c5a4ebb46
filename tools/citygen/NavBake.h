#pragma once
// Bakes the city's navigation meshes (humanoid and vehicle) from the same boxes its colliders are made
// of, with the areas their NavMeshModifiers give: roads "Road", buildings and banks "Not Walkable",
// sidewalks, lots and the park "Walkable"; the fields outside the city are left out. The result is what
// a bake of the loaded city would give, saved so the scene only has to load it.
#include <cstdint>
#include <string>
#include <vector>

#include "tools/citygen/CityModel.h"

namespace citygen {

/// The saved mesh file of one agent type (0 humanoid, 1 vehicle); empty with `error` on failure.
std::vector<uint8_t> BakeNavMesh(const City& city, int agentType, std::string& error);

}  // namespace citygen
