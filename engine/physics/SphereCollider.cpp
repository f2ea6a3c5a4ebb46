/*
 * Derives the bounds, the surface triangles and the closest point from the same transformed centre
 * and worldRadius(), so the three agree.
 */
#include "engine/physics/SphereCollider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/physics/detail/PhysicsModule.h"
#include "engine/physics/detail/Surface.h"

namespace engine {

namespace {
const Registrar registration([] {
    Class<SphereCollider, Collider>("SphereCollider")
        .Field("center", &SphereCollider::center)
        .Field("radius", &SphereCollider::radius);
});
}  // namespace

SphereCollider::SphereCollider() : Collider(detail::ShapeKind::Sphere) {}

float SphereCollider::worldRadius() const {
    const Vector3 s = transform()->lossyScale();
    // The absolute values keep the radius positive under a mirrored scale: radius 0.5 with scale
    // (1, -3, 2) gives 1.5.
    return Mathf::Abs(radius) * Mathf::Max(Mathf::Abs(s.x), Mathf::Max(Mathf::Abs(s.y), Mathf::Abs(s.z)));
}

Bounds SphereCollider::bounds() const {
    const float r = worldRadius();
    return Bounds(transform()->TransformPoint(center), Vector3(2 * r, 2 * r, 2 * r));
}

void SphereCollider::GetWorldTriangles(std::vector<Vector3>& vertices, std::vector<int>& indices) const {
    const Vector3 c = transform()->TransformPoint(center);
    detail::AppendRoundSurface(vertices, indices, c, c, transform()->up(), worldRadius());
}

Vector3 SphereCollider::ClosestPoint(Vector3 position) const {
    const Vector3 c = transform()->TransformPoint(center);
    const Vector3 d = position - c;
    const float r = worldRadius();
    // A point inside or on the sphere is its own closest point. This also catches the centre
    // itself, where d has no direction to normalize.
    if (d.sqrMagnitude() <= r * r) return position;
    return c + d.normalized() * r;
}

}  // namespace engine
