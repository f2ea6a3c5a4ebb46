// Bullet shapes from collider fields, and the triangle helpers every collider type shares.
#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/detail/BulletConvert.h"
#include "engine/physics/detail/PhysicsModule.h"
#include "engine/physics/detail/Surface.h"

namespace engine::detail {

namespace {

// Floor for half extents, radii and the edges of a mesh's bounding box, so that a zero size or
// scale still gives a positive volume.
constexpr float kMinExtent = 1e-4f;
// Upper limit only: a box whose smallest half extent is under 0.2 gets a fifth of that extent, so
// 0.05 gives a margin of 0.01.
constexpr float kBoxMargin = 0.04f;
constexpr float kHullMargin = 0.01f;

Vector3 Abs(Vector3 v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }

}  // namespace

// Gathers the fields that determine a collider's shape; those its kind does not use keep their
// defaults. The casts rely on `kind` matching the owner's real type, which each collider's
// constructor settles.
ShapeFields ReadShapeFields(const ColliderImpl& c) {
    ShapeFields f;
    switch (c.kind) {
        case ShapeKind::Box: {
            auto* b = static_cast<const BoxCollider*>(c.owner);
            f.center = b->center;
            f.size = b->size;
            break;
        }
        case ShapeKind::Sphere: {
            auto* s = static_cast<const SphereCollider*>(c.owner);
            f.center = s->center;
            f.radius = s->radius;
            break;
        }
        case ShapeKind::Capsule: {
            auto* s = static_cast<const CapsuleCollider*>(c.owner);
            f.center = s->center;
            f.radius = s->radius;
            f.height = s->height;
            f.direction = s->direction;
            break;
        }
        case ShapeKind::Mesh: {
            auto* m = static_cast<const MeshCollider*>(c.owner);
            f.meshGeneration = PhysicsAccess::MeshGeneration(*m);
            // Only the address and the counts are taken, not the contents: a vertex edited in
            // place leaves both the same.
            f.meshData = m->vertices.data();
            // Packs two counts into one number, vertices in the low 32 bits and indices above: 8
            // vertices and 36 indices give 36 * 2^32 + 8.
            f.meshCount = m->vertices.size() | (m->indices.size() << 32);
            f.convex = m->convex;
            break;
        }
        case ShapeKind::Wheel: {
            auto* w = static_cast<const WheelCollider*>(c.owner);
            f.center = w->center;
            f.radius = w->radius;
            break;
        }
    }
    return f;
}

Vector3 ShapeWorldCenter(const ColliderImpl& c) {
    const Transform* t = c.owner->transform();
    switch (c.kind) {
        case ShapeKind::Box:
            return t->TransformPoint(static_cast<const BoxCollider*>(c.owner)->center);
        case ShapeKind::Sphere:
            return t->TransformPoint(static_cast<const SphereCollider*>(c.owner)->center);
        case ShapeKind::Capsule:
            return t->TransformPoint(static_cast<const CapsuleCollider*>(c.owner)->center);
        case ShapeKind::Wheel:
            return t->TransformPoint(static_cast<const WheelCollider*>(c.owner)->center);
        case ShapeKind::Mesh:
            // A mesh has no centre field, so the object's origin stands for it.
            return t->position();
    }
    return t->position();
}

// Rebuilds shape and volume from the collider's fields with the scale worked into the dimensions,
// so the Bullet shape needs no scaling of its own. False means there is no shape: a wheel, or a
// mesh with no vertices or no valid triangles. `asHull` turns a triangle mesh into its convex
// hull.
bool BuildShape(ColliderImpl& c, Vector3 scale, bool asHull) {
    // Order matters: a triangle mesh shape points to the interface, which points into the two
    // arrays, so the user goes before what it uses.
    c.shape.reset();
    c.meshInterface.reset();
    c.meshVertices.clear();
    c.meshIndices.clear();
    c.volume = 0.0f;
    // Boxes, spheres and capsules look the same mirrored, so the sign is dropped for them. The
    // mesh case uses the signed `scale`, since mirroring moves its vertices.
    const Vector3 s = Abs(scale);
    switch (c.kind) {
        case ShapeKind::Box: {
            auto* b = static_cast<const BoxCollider*>(c.owner);
            Vector3 half = Abs(Vector3::Scale(b->size, s)) * 0.5f;
            half = Vector3::Max(half, Vector3(kMinExtent, kMinExtent, kMinExtent));
            auto box = std::make_unique<btBoxShape>(ToBt(half));
            // A margin larger than a thin box would turn it inside out.
            box->setMargin(std::min(kBoxMargin, 0.2f * std::min({half.x, half.y, half.z})));
            // Eight times the half extents: (1, 2, 0.5) is a box of 2 x 4 x 1, volume 8.
            c.volume = 8.0f * half.x * half.y * half.z;
            c.shape = std::move(box);
            return true;
        }
        case ShapeKind::Sphere: {
            auto* sp = static_cast<const SphereCollider*>(c.owner);
            // A sphere stays round under uneven scale by taking the largest: radius 0.5 at scale
            // (1, 2, 3) becomes 1.5.
            float r = std::max(kMinExtent, std::fabs(sp->radius) * std::max({s.x, s.y, s.z}));
            c.shape = std::make_unique<btSphereShape>(r);
            c.volume = 4.0f / 3.0f * Mathf::PI * r * r * r;
            return true;
        }
        case ShapeKind::Capsule: {
            auto* cp = static_cast<const CapsuleCollider*>(c.owner);
            // Follows the same rules as CapsuleCollider::GetWorldSegment; change both together, or
            // the simulated capsule will differ from the one that bounds and triangles describe.
            int dir = std::clamp(cp->direction, 0, 2);
            float across = dir == 0 ? std::max(s.y, s.z) : dir == 1 ? std::max(s.x, s.z) : std::max(s.x, s.y);
            float r = std::max(kMinExtent, std::fabs(cp->radius) * across);
            float h = std::max(std::fabs(cp->height) * s[dir], 2.0f * r);
            // Bullet wants the distance between the sphere centres, not the full height: height 2
            // with radius 0.5 gives 1, and 0 makes a sphere.
            float cylinder = h - 2.0f * r;
            if (dir == 0)
                c.shape = std::make_unique<btCapsuleShapeX>(r, cylinder);
            else if (dir == 1)
                c.shape = std::make_unique<btCapsuleShape>(r, cylinder);
            else
                c.shape = std::make_unique<btCapsuleShapeZ>(r, cylinder);
            c.volume = Mathf::PI * r * r * cylinder + 4.0f / 3.0f * Mathf::PI * r * r * r;
            return true;
        }
        case ShapeKind::Mesh: {
            auto* m = static_cast<const MeshCollider*>(c.owner);
            // Also protects the read of the first vertex below.
            if (m->vertices.empty()) {
                Log::Warning(m, "MeshCollider has no vertices; it collides with nothing");
                return false;
            }
            c.meshVertices.reserve(m->vertices.size() * 3);
            Vector3 mn = Vector3::Scale(m->vertices[0], scale), mx = mn;
            for (Vector3 v : m->vertices) {
                Vector3 w = Vector3::Scale(v, scale);
                c.meshVertices.insert(c.meshVertices.end(), {w.x, w.y, w.z});
                mn = Vector3::Min(mn, w);
                mx = Vector3::Max(mx, w);
            }
            Vector3 e = Vector3::Max(mx - mn, Vector3(kMinExtent, kMinExtent, kMinExtent));
            // The volume of the scaled bounding box stands in for the mesh's own, so a solid that
            // fills only part of its box counts as larger than it is. A flat mesh still gets a
            // small thickness.
            c.volume = e.x * e.y * e.z;
            if (m->convex || asHull) {
                if (!m->convex && asHull && !m->indices.empty())
                    Log::Warning(
                        m, "a MeshCollider on a Rigidbody is used as its convex hull; set \"convex\": true");
                auto hull = std::make_unique<btConvexHullShape>(c.meshVertices.data(),
                                                                static_cast<int>(m->vertices.size()),
                                                                static_cast<int>(3 * sizeof(btScalar)));
                hull->optimizeConvexHull();
                hull->setMargin(kHullMargin);
                c.shape = std::move(hull);
                // The hull shape has copied the points, so the buffer can go. The triangle path
                // below must keep its arrays.
                c.meshVertices.clear();
                return true;
            }
            // Mirroring reverses the winding, which swapping two indices restores: scale (-1, 1,
            // 1) flips, (-1, -1, 1) does not.
            const bool flip = scale.x * scale.y * scale.z < 0.0f;
            const int count = static_cast<int>(m->vertices.size());
            bool reported = false;
            // Written as `i + 2 < size` because the size is unsigned and subtracting from a short
            // list would wrap. Seven indices give two triangles and leave the last index unused.
            for (size_t i = 0; i + 2 < m->indices.size(); i += 3) {
                int a = m->indices[i], b = m->indices[i + 1], d = m->indices[i + 2];
                // An index outside the array would make Bullet read foreign memory. The triangle
                // is dropped and the rest kept; only the first such triangle is logged.
                if (a < 0 || b < 0 || d < 0 || a >= count || b >= count || d >= count) {
                    if (!reported)
                        Log::Warning(m, "MeshCollider: triangle {} names a vertex out of range; skipped",
                                     i / 3);
                    reported = true;
                    continue;
                }
                c.meshIndices.insert(c.meshIndices.end(), {a, flip ? d : b, flip ? b : d});
            }
            if (m->indices.size() % 3 != 0)
                Log::Warning(m, "MeshCollider: indices are not a multiple of 3; the rest is ignored");
            // Tested after the filter, so a mesh whose triangles were all dropped ends here too.
            if (c.meshIndices.empty()) {
                Log::Warning(
                    m, "MeshCollider has no triangles; it collides with nothing (or set \"convex\": true)");
                c.meshVertices.clear();
                return false;
            }
            // Bullet keeps these pointers and copies nothing, so `meshVertices` and `meshIndices`
            // must stay untouched for as long as the shape lives.
            c.meshInterface = std::make_unique<btTriangleIndexVertexArray>(
                static_cast<int>(c.meshIndices.size() / 3), c.meshIndices.data(),
                static_cast<int>(3 * sizeof(int)), count, c.meshVertices.data(),
                static_cast<int>(3 * sizeof(btScalar)));
            c.shape = std::make_unique<btBvhTriangleMeshShape>(c.meshInterface.get(), true);
            return true;
        }
        case ShapeKind::Wheel:
            return false;
    }
    return false;
}

// Appends one triangle wound so that its normal points away from `inside`; callers may pass the
// corners in either order. It adds three vertices of its own and shares none with its neighbours.
void AppendOutward(std::vector<Vector3>& vertices, std::vector<int>& indices, Vector3 a, Vector3 b, Vector3 c,
                   Vector3 inside) {
    Vector3 n = Vector3::Cross(b - a, c - a);
    // The normal's length is twice the area. Triangles that collapse to a line or point, as at the
    // poles of a round surface, have no usable direction and are left out.
    if (n.sqrMagnitude() < 1e-14f) return;
    // With a, b, c at (0,0,0), (1,0,0), (0,1,0) the normal is +Z; if `inside` is (0,0,1) the dot
    // product is -1, so b and c change places.
    if (Vector3::Dot(n, (a + b + c) / 3.0f - inside) < 0.0f) std::swap(b, c);
    int base = static_cast<int>(vertices.size());
    vertices.insert(vertices.end(), {a, b, c});
    indices.insert(indices.end(), {base, base + 1, base + 2});
}

void AppendRoundSurface(std::vector<Vector3>& vertices, std::vector<int>& indices, Vector3 bottom,
                        Vector3 top, Vector3 axis, float radius, int rings, int segments) {
    axis = axis.normalized();
    // An axis too short to normalize falls back to up.
    if (axis.sqrMagnitude() < 0.5f) axis = Vector3::up();
    // Crossing with up gives nothing for an axis parallel to it, so a nearly vertical axis is
    // crossed with right instead.
    Vector3 side =
        Vector3::Cross(axis, std::fabs(axis.y) < 0.9f ? Vector3::up() : Vector3::right()).normalized();
    Vector3 other = Vector3::Cross(axis, side);
    // Rows from the bottom pole to the top one; the equator appears twice (at bottom, then top) so a
    // capsule gets its cylinder between them.
    const int half = std::max(1, rings / 2);
    std::vector<std::vector<Vector3>> rows;
    std::vector<Vector3> insides;
    // With `half` = 4 there are 10 rows: i = 4 and i = 5 both map to k = 4, the equator, first
    // around `bottom` and then around `top`.
    for (int i = 0; i <= 2 * half + 1; ++i) {
        const bool upper = i > half;
        const int k = upper ? i - 1 : i;  // 0..2*half
        // Latitude goes from -90 degrees at k = 0 through 0 at k = `half` to +90 at the last row.
        const float lat = (static_cast<float>(k) / static_cast<float>(2 * half) - 0.5f) * Mathf::PI;
        const Vector3 base = upper ? top : bottom;
        std::vector<Vector3> row;
        for (int j = 0; j < segments; ++j) {
            const float lon = static_cast<float>(j) / static_cast<float>(segments) * 2.0f * Mathf::PI;
            Vector3 d = (side * std::cos(lon) + other * std::sin(lon)) * std::cos(lat) + axis * std::sin(lat);
            row.push_back(base + d * radius);
        }
        rows.push_back(std::move(row));
        insides.push_back(base);
    }
    for (size_t i = 0; i + 1 < rows.size(); ++i) {
        // Within a cap both centres are the same; for the band between the equators this is the
        // middle of the cylinder. Either way the point lies inside the shape, as AppendOutward
        // needs.
        const Vector3 inside = (insides[i] + insides[i + 1]) * 0.5f;
        for (int j = 0; j < segments; ++j) {
            // Wraps the last column to the first, closing the surface without a repeated column.
            int jn = (j + 1) % segments;
            // Each patch between two rows is split along one diagonal. At a pole one of the two
            // triangles collapses and is dropped.
            AppendOutward(vertices, indices, rows[i][j], rows[i][jn], rows[i + 1][jn], inside);
            AppendOutward(vertices, indices, rows[i][j], rows[i + 1][jn], rows[i + 1][j], inside);
        }
    }
}

}  // namespace engine::detail
