/*
 * Turns the city's solids and buildings into box sources, has the engine build one agent type's
 * mesh from them, and returns the saved file's bytes. The data reaches memory through a temporary
 * file, written by Save, read back and then deleted. A failed build or save fills `error` and
 * returns no bytes.
 */
#include "tools/citygen/NavBake.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/math/Quaternion.h"
#include "engine/nav/NavMeshBuildSettings.h"
#include "engine/nav/NavMeshBuildSource.h"
#include "engine/nav/NavMeshBuilder.h"
#include "engine/nav/NavMeshData.h"

namespace citygen {

std::vector<uint8_t> BakeNavMesh(const City& city, int agentType, std::string& error) {
    std::vector<engine::NavMeshBuildSource> sources;
    auto v3 = [](Vec3 v) {
        return engine::Vector3(static_cast<float>(v.x), static_cast<float>(v.y), static_cast<float>(v.z));
    };
    for (const Solid& s : city.solids) {
        if (s.area == NavArea::Ignored) continue;
        sources.push_back(engine::NavMeshBuildSource::Box(
            v3(s.center), v3(s.size),
            engine::Quaternion::Euler(static_cast<float>(s.pitch), static_cast<float>(s.yaw), 0.0f),
            static_cast<int>(s.area)));
    }
    for (const Building& b : city.buildings) {
        const Rect& f = b.footprint;
        // The box is centred half the building's height above its base, so it spans from base to
        // roof.
        sources.push_back(engine::NavMeshBuildSource::Box(
            v3({f.cx(), b.base + 0.5 * b.height, f.cz()}), v3({f.width(), b.height, f.depth()}),
            engine::Quaternion::identity(), static_cast<int>(NavArea::NotWalkable)));
    }
    const auto settings = engine::NavMeshBuildSettings::ForAgentType(agentType);
    auto data = engine::NavMeshBuilder::BuildNavMeshData(settings, sources);
    if (!data) {
        error = std::string("the ") + engine::NavMeshBuildSettings::AgentTypeName(agentType) +
                " navigation bake failed";
        return {};
    }
    // The process id and agent type in the name keep simultaneous runs, and the bakes of different
    // agents, from overwriting each other's file.
    const auto path = std::filesystem::temp_directory_path() / ("citygen-" + std::to_string(::getpid()) +
                                                                "-" + std::to_string(agentType) + ".navmesh");
    if (!data->Save(path.string())) {
        error = "could not write " + path.string();
        return {};
    }
    std::ifstream in(path, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    in.close();
    std::error_code ec;
    // The bytes are already in memory, so a failed delete is ignored; the error_code overload
    // reports it without throwing.
    std::filesystem::remove(path, ec);
    return bytes;
}

}  // namespace citygen
