#pragma once
// Engine-private: the Detour mesh behind a NavMeshData.
#include <DetourNavMesh.h>

#include <memory>

#include "engine/math/Bounds.h"
#include "engine/nav/NavMeshBuildSettings.h"
#include "engine/nav/detail/NavGraph.h"

namespace engine::detail {

struct NavMeshDataImpl {
    NavMeshBuildSettings settings;
    Bounds bounds;
    dtNavMesh* mesh = nullptr;  ///< owns its tiles' data
    int tileCount = 0;
    int polygonCount = 0;
    std::unique_ptr<NavGraph> graph;  ///< made on the first path query

    NavGraph& Graph() {
        if (!graph) graph = std::make_unique<NavGraph>(*mesh);
        return *graph;
    }

    NavMeshDataImpl() = default;
    NavMeshDataImpl(const NavMeshDataImpl&) = delete;
    NavMeshDataImpl& operator=(const NavMeshDataImpl&) = delete;
    ~NavMeshDataImpl() {
        graph.reset();
        dtFreeNavMesh(mesh);
    }
};

}  // namespace engine::detail
