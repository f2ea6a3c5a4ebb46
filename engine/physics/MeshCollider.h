#pragma once
#include <cstdint>

#include "engine/physics/Collider.h"

namespace engine {

/// A triangle mesh (static colliders and kinematic bodies) or, with `convex`, the convex hull of the
/// vertices (any body). On a body a mesh is always used as its hull. Data comes from JSON fields
/// "vertices"/"indices" or from code through SetMesh.
class MeshCollider : public Collider {
public:
    MeshCollider();

    std::vector<Vector3> vertices;  ///< local positions, metres (scaled with the object)
    std::vector<int> indices;       ///< three per triangle; (b - a) x (c - a) is the outward side
    bool convex = false;            ///< use the convex hull of the vertices

    /// Replaces the mesh; the collider rebuilds at the next step or query.
    void SetMesh(std::vector<Vector3> newVertices, std::vector<int> newIndices);

    Bounds bounds() const override;
    void GetWorldTriangles(std::vector<Vector3>& outVertices, std::vector<int>& outIndices) const override;

private:
    friend struct detail::PhysicsAccess;
    uint64_t meshGeneration_ = 0;
};

}  // namespace engine
