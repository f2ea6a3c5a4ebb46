/*
 * Places the box in the world through its transform at each call, so moved objects and edited
 * fields count at once. Bounds and triangles share the same eight corners; the nearest point is
 * found by clamping in the local frame.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/physics/detail/PhysicsModule.h"

namespace engine {

namespace {
const Registrar registration([] {
    Class<BoxCollider, Collider>("BoxCollider")
        .Field("center", &BoxCollider::center)
        .Field("size", &BoxCollider::size);
});

// Corner i has x, y, z at +half when bit 0, 1, 2 is set.
void Corners(const BoxCollider& b, Vector3 out[8]) {
    // For size (2, 4, 6), corner 5 (bits 0 and 2) lies at center + (1, -2, 3) before the
    // transform.
    const Transform* t = b.transform();
    const Vector3 h = b.size * 0.5f;
    for (int i = 0; i < 8; ++i)
        out[i] =
            t->TransformPoint(b.center + Vector3(i & 1 ? h.x : -h.x, i & 2 ? h.y : -h.y, i & 4 ? h.z : -h.z));
}
}  // namespace

BoxCollider::BoxCollider() : Collider(detail::ShapeKind::Box) {}

Bounds BoxCollider::bounds() const {
    Vector3 c[8];
    Corners(*this, c);
    // Starts as a point on a corner, so that nothing outside the box is taken in.
    Bounds b(c[0], Vector3());
    for (const Vector3& p : c) b.Encapsulate(p);
    return b;
}

void BoxCollider::GetWorldTriangles(std::vector<Vector3>& vertices, std::vector<int>& indices) const {
    // Two triangles per face, wound outward.
    static const int kFaces[12][3] = {{1, 3, 7}, {1, 7, 5}, {0, 6, 2}, {0, 4, 6}, {2, 6, 7}, {2, 7, 3},
                                      {0, 1, 5}, {0, 5, 4}, {4, 5, 7}, {4, 7, 6}, {0, 2, 3}, {0, 3, 1}};
    Vector3 c[8];
    Corners(*this, c);
    const Vector3 s = transform()->lossyScale();
    // An odd number of negative factors mirrors the box and would turn its faces inward, so two
    // indices of each triangle are swapped. Two negatives cancel.
    const bool mirrored = s.x * s.y * s.z * size.x * size.y * size.z < 0.0f;
    // Taken before the corners are appended, as the lists may already hold other shapes.
    const int base = static_cast<int>(vertices.size());
    vertices.insert(vertices.end(), c, c + 8);
    for (const auto& f : kFaces)
        indices.insert(indices.end(),
                       {base + f[0], base + (mirrored ? f[2] : f[1]), base + (mirrored ? f[1] : f[2])});
}

Vector3 BoxCollider::ClosestPoint(Vector3 position) const {
    const Transform* t = transform();
    // A negative size would put the lower clamp limit above the upper one.
    const Vector3 h = Vector3(Mathf::Abs(size.x), Mathf::Abs(size.y), Mathf::Abs(size.z)) * 0.5f;
    const Vector3 local = t->InverseTransformPoint(position) - center;
    const Vector3 clamped(Mathf::Clamp(local.x, -h.x, h.x), Mathf::Clamp(local.y, -h.y, h.y),
                          Mathf::Clamp(local.z, -h.z, h.z));
    // Inside or on the surface: the input is returned as it came, without rounding from two
    // transforms.
    if (clamped == local) return position;
    return t->TransformPoint(center + clamped);
}

}  // namespace engine
