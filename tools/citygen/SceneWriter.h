#pragma once
// Writes the city as the engine's data files: the template "City/City" (one root object "City" that
// the gameplay scene places), its mesh assets and its materials. Object files are laid out one object
// per line so a change to the city reads as a short diff.
#include <string>
#include <vector>

#include "tools/citygen/CityModel.h"
#include "tools/citygen/MeshBuilder.h"

namespace citygen {

/// Resource names the city uses (without extension), as the template refers to them.
constexpr const char* kCityTemplate = "City/City";
constexpr const char* kHumanoidNavMesh = "City/CityNav_Humanoid";
constexpr const char* kVehicleNavMesh = "City/CityNav_Vehicle";
constexpr const char* kMapImage = "City/CityMap";

class SceneWriter {
public:
    /// The template file's text.
    static std::string CityTemplate(const City& city, const std::vector<RenderChunk>& chunks);
    /// A mesh asset's text.
    static std::string MeshAsset(const MeshData& mesh);
    /// The material assets: file stem and text.
    static std::vector<std::pair<std::string, std::string>> Materials();
    /// "City/Meshes/<chunk>_<material>": the mesh asset of one chunk's material.
    static std::string MeshName(const RenderChunk& chunk, MaterialKind kind);
};

}  // namespace citygen
