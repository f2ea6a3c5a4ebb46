#pragma once
#include "engine/physics/Collider.h"

namespace engine {

/// A box in the object's local frame.
class BoxCollider : public Collider {
public:
    BoxCollider();

    Vector3 center;                 ///< local offset of the box centre, metres (scaled with the object)
    Vector3 size = Vector3::one();  ///< local edge lengths, metres (scaled with the object)

    Bounds bounds() const override;
    void GetWorldTriangles(std::vector<Vector3>& vertices, std::vector<int>& indices) const override;
    Vector3 ClosestPoint(Vector3 position) const override;
};

}  // namespace engine
