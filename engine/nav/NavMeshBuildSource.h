#pragma once
// Walkable (or blocking) geometry handed to the baker: a triangle soup in world space.
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

struct NavMeshBuildSource {
    std::vector<Vector3> vertices;  ///< world space, metres
    std::vector<int> indices;       ///< three per triangle, into vertices; either winding
    int area = 0;                   ///< area type (NavMesh::GetAreaFromName); "Not Walkable" only blocks
    /// A closed convex volume (a box, a building): its inside is filled, so nothing inside it is walkable.
    /// Surfaces (ground, roads, open meshes) leave this off.
    bool solid = false;

    /// The 12 triangles of a solid box of `size` centred at `center`, turned by `rotation`.
    static NavMeshBuildSource Box(Vector3 center, Vector3 size, Quaternion rotation = Quaternion::identity(),
                                  int area = 0);
    /// A flat rectangle at height `center.y` (size.x by size.z), e.g. a ground plane or a road strip.
    static NavMeshBuildSource Quad(Vector3 center, Vector3 size, int area = 0);
};

}  // namespace engine
