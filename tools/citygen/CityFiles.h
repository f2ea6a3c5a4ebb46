#pragma once
// Everything the generator makes, as files under assets/resources/City/:
//   City.json                         the template the gameplay scene places ("City/City")
//   CityMap.png                       the map picture (see MapImage.h)
//   CityNav_Humanoid.navmesh, CityNav_Vehicle.navmesh   the baked navigation meshes
//   Meshes/<chunk>_<material>.json    merged render meshes
//   Materials/*.json, Textures/*.png  what the meshes are drawn with
#include <cstdint>
#include <string>
#include <vector>

namespace citygen {

constexpr uint64_t kDefaultSeed = 20240611;

struct GeneratedFile {
    std::string path;  ///< relative to the City folder, '/'-separated
    std::vector<uint8_t> bytes;
};

/// Generates the city and every file made from it; false with `error` when generation or a bake fails.
bool GenerateCityFiles(uint64_t seed, std::vector<GeneratedFile>& files, std::string& error);

/// Writes the files under `cityDir` (made when missing), first removing files there the generator no
/// longer makes. False with `error` naming the file that could not be written.
bool WriteCityFiles(const std::vector<GeneratedFile>& files, const std::string& cityDir, std::string& error);

}  // namespace citygen
