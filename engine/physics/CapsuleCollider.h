#pragma once
#include "engine/physics/Collider.h"

namespace engine {

/// A capsule along one local axis: `height` is end to end, caps included.
class CapsuleCollider : public Collider {
public:
    CapsuleCollider();

    Vector3 center;       ///< local offset, metres
    float radius = 0.5f;  ///< metres, before scale (largest of the two cross axes' scale)
    float height = 2.0f;  ///< total length, metres, before scale; never less than 2 * radius in effect
    int direction = 1;    ///< axis: 0 = X, 1 = Y, 2 = Z

    /// World-space centres of the two end spheres and the world radius.
    void GetWorldSegment(Vector3& point0, Vector3& point1, float& worldRadius) const;

    Bounds bounds() const override;
    void GetWorldTriangles(std::vector<Vector3>& vertices, std::vector<int>& indices) const override;
    Vector3 ClosestPoint(Vector3 position) const override;
};

}  // namespace engine
