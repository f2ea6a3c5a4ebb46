#pragma once
// Bakes navigation meshes (Recast): voxelises the walkable geometry tile by tile, on worker threads,
// and builds the polygons agents walk on.
#include <memory>
#include <vector>

#include "engine/nav/NavMeshBuildSettings.h"
#include "engine/nav/NavMeshBuildSource.h"

namespace engine {

class NavMeshData;
class Transform;

class NavMeshBuilder {
public:
    /// Bakes `sources` for one agent type on `workerThreads` threads (0: one per core). Null (logged)
    /// when nothing in them is walkable or the world is too large for the tile grid.
    static std::unique_ptr<NavMeshData> BuildNavMeshData(const NavMeshBuildSettings& settings,
                                                         const std::vector<NavMeshBuildSource>& sources,
                                                         int workerThreads = 0);
    /// Appends the loaded scenes' geometry by the collection rule (see NavMesh.h): colliders on the
    /// `layerMask` layers, `defaultArea` unless a NavMeshModifier overrides it, only under `root` when
    /// given.
    static void CollectSources(std::vector<NavMeshBuildSource>& sources, int layerMask, int defaultArea = 0,
                               const Transform* root = nullptr);
};

}  // namespace engine
