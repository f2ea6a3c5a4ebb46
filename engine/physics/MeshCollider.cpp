/*
 * Checks mesh data, replaces it at run time, and derives world-space bounds and triangles from the
 * local vertices through the object's transform. Bounds and triangles are computed afresh on each
 * call, so they follow the current fields and pose.
 */
#include "engine/physics/MeshCollider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/physics/detail/PhysicsModule.h"

namespace engine {

namespace {
const Registrar registration([] {
    Class<MeshCollider, Collider>("MeshCollider")
        .Field("vertices", &MeshCollider::vertices)
        .Field("indices", &MeshCollider::indices)
        .Field("convex", &MeshCollider::convex)
        .Validate([](const Object* o, std::vector<std::string>& problems) {
            auto* m = static_cast<const MeshCollider*>(o);
            if (m->vertices.empty()) problems.push_back("MeshCollider has no \"vertices\"");
            // The hull is made from vertices alone, so the count is not checked when convex is
            // set; the range check below still applies.
            if (!m->convex && m->indices.size() % 3 != 0)
                problems.push_back("MeshCollider \"indices\" must come in threes (one triangle each)");
            for (int i : m->indices)
                if (i < 0 || i >= static_cast<int>(m->vertices.size())) {
                    problems.push_back("MeshCollider \"indices\" names vertex " + std::to_string(i) + " of " +
                                       std::to_string(m->vertices.size()));
                    // One report is enough: with 8 vertices, the first index of 8 or more, or
                    // below 0, ends the scan.
                    break;
                }
        });
});
}  // namespace

MeshCollider::MeshCollider() : Collider(detail::ShapeKind::Mesh) {}

// The counter marks the change; assigning the fields directly leaves it as it was.
void MeshCollider::SetMesh(std::vector<Vector3> newVertices, std::vector<int> newIndices) {
    vertices = std::move(newVertices);
    indices = std::move(newIndices);
    ++meshGeneration_;
}

Bounds MeshCollider::bounds() const {
    const Transform* t = transform();
    // An empty mesh gives a zero-size box at the object's position, which also keeps vertices[0]
    // valid below.
    if (vertices.empty()) return Bounds(t->position(), Vector3());
    Bounds b(t->TransformPoint(vertices[0]), Vector3());
    for (const Vector3& v : vertices) b.Encapsulate(t->TransformPoint(v));
    return b;
}

// Appends to both lists, so indices are offset by the vertices already there.
void MeshCollider::GetWorldTriangles(std::vector<Vector3>& outVertices, std::vector<int>& outIndices) const {
    const Transform* t = transform();
    const Vector3 s = t->lossyScale();
    // An odd number of negative scales mirrors the mesh: (-1, 1, 1) does, (-1, -1, 1) does not.
    const bool mirrored = s.x * s.y * s.z < 0.0f;
    const int base = static_cast<int>(outVertices.size());
    const int count = static_cast<int>(vertices.size());
    for (const Vector3& v : vertices) outVertices.push_back(t->TransformPoint(v));
    // One or two leftover indices are ignored: 7 indices give 2 triangles.
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        int a = indices[i], b = indices[i + 1], c = indices[i + 2];
        if (a < 0 || b < 0 || c < 0 || a >= count || b >= count || c >= count) continue;
        // Swapping two corners keeps the outward side outward after mirroring. With base 10,
        // triangle 0, 1, 2 becomes 10, 11, 12, or 10, 12, 11 when mirrored.
        outIndices.insert(outIndices.end(), {base + a, base + (mirrored ? c : b), base + (mirrored ? b : c)});
    }
}

}  // namespace engine
