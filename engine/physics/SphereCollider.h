#pragma once
#include "engine/physics/Collider.h"

namespace engine {

/// A sphere; a non-uniform scale uses its largest axis.
class SphereCollider : public Collider {
public:
    SphereCollider();

    Vector3 center;       ///< local offset, metres
    float radius = 0.5f;  ///< metres, before scale

    /// The world-space radius (scale applied).
    float worldRadius() const;

    Bounds bounds() const override;
    void GetWorldTriangles(std::vector<Vector3>& vertices, std::vector<int>& indices) const override;
    Vector3 ClosestPoint(Vector3 position) const override;
};

}  // namespace engine
