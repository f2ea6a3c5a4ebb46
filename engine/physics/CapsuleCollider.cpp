/*
 * Reduces the capsule to a world-space segment and a radius, from which bounds, triangles and
 * nearest point are all worked out, so they agree on scale and on clamped sizes. The segment is
 * computed anew from the fields and the transform at each call.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/physics/detail/PhysicsModule.h"
#include "engine/physics/detail/Surface.h"

namespace engine {

namespace {
const Registrar registration([] {
    Class<CapsuleCollider, Collider>("CapsuleCollider")
        .Field("center", &CapsuleCollider::center)
        .Field("radius", &CapsuleCollider::radius)
        .Field("height", &CapsuleCollider::height)
        .Field("direction", &CapsuleCollider::direction)
        .Validate([](const Object* o, std::vector<std::string>& problems) {
            auto* c = static_cast<const CapsuleCollider*>(o);
            // This only reports the problem; the geometry clamps the value, so a direction of 5
            // acts as Z.
            if (c->direction < 0 || c->direction > 2)
                problems.push_back("CapsuleCollider \"direction\" must be 0 (X), 1 (Y) or 2 (Z), not " +
                                   std::to_string(c->direction));
        });
});
}  // namespace

CapsuleCollider::CapsuleCollider() : Collider(detail::ShapeKind::Capsule) {}

void CapsuleCollider::GetWorldSegment(Vector3& point0, Vector3& point1, float& worldRadius) const {
    const Transform* t = transform();
    const Vector3 s = t->lossyScale();
    const Vector3 a(Mathf::Abs(s.x), Mathf::Abs(s.y), Mathf::Abs(s.z));
    const int dir = std::clamp(direction, 0, 2);
    // The cross-section stays round, so the larger cross scale wins. Radius 0.5 and height 2 along
    // Y at scale (1, 3, 2) give radius 1, height 6 and sphere centres 2 m either side of the
    // middle.
    const float across = dir == 0   ? Mathf::Max(a.y, a.z)
                         : dir == 1 ? Mathf::Max(a.x, a.z)
                                    : Mathf::Max(a.x, a.y);
    worldRadius = Mathf::Abs(radius) * across;
    // A height below two radii is raised to that, so `half` does not go negative; the capsule is
    // then a sphere and both points coincide.
    const float h = Mathf::Max(Mathf::Abs(height) * a[dir], 2.0f * worldRadius);
    Vector3 axis;
    axis[dir] = 1.0f;
    const Vector3 worldAxis = t->rotation() * axis;
    const Vector3 c = t->TransformPoint(center);
    const float half = 0.5f * h - worldRadius;
    point0 = c - worldAxis * half;
    point1 = c + worldAxis * half;
}

Bounds CapsuleCollider::bounds() const {
    Vector3 p0, p1;
    float r = 0.0f;
    GetWorldSegment(p0, p1, r);
    Bounds b;
    // Each end sphere reaches `r` along every world axis, so the box fits tightly at any rotation.
    b.SetMinMax(Vector3::Min(p0, p1) - Vector3(r, r, r), Vector3::Max(p0, p1) + Vector3(r, r, r));
    return b;
}

void CapsuleCollider::GetWorldTriangles(std::vector<Vector3>& vertices, std::vector<int>& indices) const {
    Vector3 p0, p1;
    float r = 0.0f;
    GetWorldSegment(p0, p1, r);
    Vector3 axis;
    axis[std::clamp(direction, 0, 2)] = 1.0f;
    detail::AppendRoundSurface(vertices, indices, p0, p1, transform()->rotation() * axis, r);
}

Vector3 CapsuleCollider::ClosestPoint(Vector3 position) const {
    Vector3 p0, p1;
    float r = 0.0f;
    GetWorldSegment(p0, p1, r);
    const Vector3 seg = p1 - p0;
    const float len2 = seg.sqrMagnitude();
    // When the capsule is a sphere the segment has no length; 0 picks its centre and avoids a
    // division by zero.
    const float t = len2 > 1e-12f ? Mathf::Clamp01(Vector3::Dot(position - p0, seg) / len2) : 0.0f;
    const Vector3 q = p0 + seg * t;
    const Vector3 d = position - q;
    // Past this test `d` is longer than the radius, so it has a direction to normalize.
    if (d.sqrMagnitude() <= r * r) return position;
    return q + d.normalized() * r;
}

}  // namespace engine
