/*
 * Turns a seed into a list of city files in memory and brings a folder on disk in line with such a
 * list. Generation builds the city once, then collects the template, meshes, materials, textures,
 * map and navigation meshes. Writing is a separate call that takes the finished list.
 */
#include "tools/citygen/CityFiles.h"

#include <filesystem>
#include <fstream>
#include <set>

#include "tools/citygen/CityGenerator.h"
#include "tools/citygen/MapImage.h"
#include "tools/citygen/MeshBuilder.h"
#include "tools/citygen/NavBake.h"
#include "tools/citygen/SceneWriter.h"
#include "tools/citygen/Textures.h"

namespace fs = std::filesystem;

namespace citygen {

namespace {
std::vector<uint8_t> Bytes(const std::string& s) { return {s.begin(), s.end()}; }
/// "City/Meshes/X" -> "Meshes/X.json"
std::string FileOf(const std::string& resource, const char* ext) { return resource.substr(5) + ext; }
}  // namespace

bool GenerateCityFiles(uint64_t seed, std::vector<GeneratedFile>& files, std::string& error) {
    City city;
    if (!CityGenerator(seed).Generate(city, error)) return false;
    const std::vector<RenderChunk> chunks = MeshBuilder::Build(city);
    files.clear();
    files.push_back({"City.json", Bytes(SceneWriter::CityTemplate(city, chunks))});
    // Kinds without geometry get no file. FileOf drops the first five characters, so a resource
    // name has to start with City/.
    for (const RenderChunk& c : chunks)
        for (int k = 0; k < kMaterialKinds; ++k)
            if (!c.meshes[k].empty())
                files.push_back({FileOf(SceneWriter::MeshName(c, static_cast<MaterialKind>(k)), ".json"),
                                 Bytes(SceneWriter::MeshAsset(c.meshes[k]))});
    for (const auto& [name, text] : SceneWriter::Materials())
        files.push_back({"Materials/" + name + ".json", Bytes(text)});
    files.push_back({"Textures/Road.png", MakeRoadTexture().EncodePng()});
    files.push_back({"Textures/Windows.png", MakeWindowTexture().EncodePng()});
    files.push_back({"Textures/Ground.png", MakeGroundTexture().EncodePng()});
    files.push_back({FileOf(kMapImage, ".png"), RenderMap(city).EncodePng()});
    for (int agent = 0; agent < 2; ++agent) {
        std::vector<uint8_t> nav = BakeNavMesh(city, agent, error);
        // An empty result means the bake failed. files already holds the earlier entries by then,
        // so it is complete only when true is returned.
        if (nav.empty()) return false;
        files.push_back(
            {FileOf(agent == 0 ? kHumanoidNavMesh : kVehicleNavMesh, ".navmesh"), std::move(nav)});
    }
    return true;
}

bool WriteCityFiles(const std::vector<GeneratedFile>& files, const std::string& cityDir, std::string& error) {
    std::error_code ec;
    const fs::path root(cityDir);
    std::set<fs::path> made;
    // Both sides are normalised before comparing, so that two spellings of one path do not get a
    // wanted file deleted.
    for (const GeneratedFile& f : files) made.insert((root / f.path).lexically_normal());
    // Deletes regular files under the folder that are not in the list, hand-made ones included;
    // emptied directories stay.
    if (fs::exists(root))
        for (const auto& e : fs::recursive_directory_iterator(root, ec))
            if (e.is_regular_file() && !made.count(e.path().lexically_normal())) fs::remove(e.path(), ec);
    for (const GeneratedFile& f : files) {
        const fs::path p = root / f.path;
        fs::create_directories(p.parent_path(), ec);
        std::ofstream out(p, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(f.bytes.data()),
                  static_cast<std::streamsize>(f.bytes.size()));
        // Closing flushes buffered bytes, so a late failure such as a full disk shows in the check
        // below, as does a failed open.
        out.close();
        if (!out) {
            error = "could not write " + p.string();
            return false;
        }
    }
    return true;
}

}  // namespace citygen
