/*
 * Turns single slide points into ribbons of quads. AddSkidMark writes a section into the ring,
 * computes its edges from the section it is joined to and raises `updated`; RebuildIfUpdated later
 * clears that flag and has BuildMesh regenerate the whole mesh. Callers keep a trail going by
 * handing back the index they got from the previous add. Indices keep counting up while slots are
 * reused, so an index must pass through Slot before it is used on `skidmarks`.
 */
#include "game/vehicles/skidmarks/SkidmarkMesh.h"

#include <algorithm>

#include "engine/core/Reflect.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"

namespace game {

namespace {

// The second modulo keeps the result in 0..ringSize-1 for a negative index too: with 4 slots, -1
// gives (-1 + 4) % 4 = 3, and 6 gives 2.
int Slot(int index, int ringSize) { return ((index % ringSize) + ringSize) % ringSize; }

}  // namespace

void SkidmarkMesh::Awake() {
    maxMarks = std::max(1, maxMarks);
    skidmarks.assign(static_cast<size_t>(maxMarks), markSection{});
    auto* filter = GetComponent<engine::MeshFilter>();
    if (!filter) filter = gameObject()->AddComponent<engine::MeshFilter>();
    filter->mesh();  // an own, empty mesh to fill
}

void SkidmarkMesh::Start() {
    // The sections are in world coordinates, so the mesh must be drawn from the origin.
    if (transform()->position().sqrMagnitude() >= 1e-10f) transform()->SetPosition(Vector3::zero());
}

int SkidmarkMesh::AddSkidMark(Vector3 pos, Vector3 normal, float intensity, int lastIndex) {
    if (intensity < 0.0f) return -1;
    // Catches an add made before Awake and a `maxMarks` changed since the ring was allocated; the
    // stored sections are dropped, but `numMarks` counts on.
    if (skidmarks.size() != static_cast<size_t>(maxMarks)) {
        maxMarks = std::max(1, maxMarks);
        skidmarks.assign(static_cast<size_t>(maxMarks), markSection{});
    }
    intensity = std::min(intensity, 1.0f);
    markSection& cur = skidmarks[static_cast<size_t>(Slot(numMarks, maxMarks))];
    cur.intensity = intensity;
    cur.normal = normal;
    cur.pos = pos + normal * groundOffset;
    cur.lastIndex = lastIndex;
    if (lastIndex != -1) {
        markSection& prev = skidmarks[static_cast<size_t>(Slot(lastIndex, maxMarks))];
        // The cross product of travel direction and surface normal points across the trail, so the
        // edges lie half a width to either side: 0.1375 m at the default 0.275. When both points
        // coincide there is no direction, and the edges collapse onto the centre.
        Vector3 x = Vector3::Cross(cur.pos - prev.pos, normal);
        x = x.magnitude() > 1e-5f ? x.normalized() : Vector3::zero();
        cur.posl = cur.pos + x * (markWidth * 0.5f);
        cur.posr = cur.pos - x * (markWidth * 0.5f);
        cur.tangent = Vector4{x.x, x.y, x.z, 1.0f};
        // A trail's first section takes the second's edges, so its first quad has no length.
        if (prev.lastIndex == -1) {
            prev.tangent = cur.tangent;
            prev.posl = cur.posl;
            prev.posr = cur.posr;
        }
    }
    updated = true;
    // Yields the index before the increment, which is the section just written and the next call's
    // `lastIndex`.
    return numMarks++;
}

void SkidmarkMesh::BuildMesh(engine::Mesh& mesh) const {
    std::vector<Vector3> vertices, normals;
    std::vector<Vector4> tangents;
    std::vector<Color> colors;
    std::vector<Vector2> uvs;
    std::vector<int> triangles;
    // Until the ring has filled once, the slots from `numMarks` on hold no section yet.
    const int count = std::min({numMarks, maxMarks, static_cast<int>(skidmarks.size())});
    for (int i = 0; i < count; ++i) {
        // Slots are visited in storage order, not by age; the quads come out right because each
        // section names its own predecessor.
        const markSection& cur = skidmarks[static_cast<size_t>(i)];
        // The previous section must still be in the ring (not yet overwritten by a newer one).
        if (cur.lastIndex == -1 || cur.lastIndex <= numMarks - maxMarks) continue;
        const markSection& prev = skidmarks[static_cast<size_t>(Slot(cur.lastIndex, maxMarks))];
        // Each quad brings four vertices of its own, so its triangles count from here: the second
        // quad has base 4 and uses 4, 6, 5 and 6, 7, 5.
        const int base = static_cast<int>(vertices.size());
        vertices.insert(vertices.end(), {prev.posl, prev.posr, cur.posl, cur.posr});
        normals.insert(normals.end(), {prev.normal, prev.normal, cur.normal, cur.normal});
        tangents.insert(tangents.end(), {prev.tangent, prev.tangent, cur.tangent, cur.tangent});
        // The intensity travels as the alpha of a black vertex colour, so a mark fades between
        // sections of different strength.
        colors.insert(colors.end(), {Color{0, 0, 0, prev.intensity}, Color{0, 0, 0, prev.intensity},
                                     Color{0, 0, 0, cur.intensity}, Color{0, 0, 0, cur.intensity}});
        uvs.insert(uvs.end(), {Vector2{0, 0}, Vector2{1, 0}, Vector2{0, 1}, Vector2{1, 1}});
        triangles.insert(triangles.end(), {base, base + 2, base + 1, base + 2, base + 3, base + 1});
    }
    mesh.Clear();
    mesh.SetVertices(std::move(vertices));
    mesh.SetNormals(std::move(normals));
    mesh.SetTangents(std::move(tangents));
    mesh.SetTriangles(std::move(triangles));
    mesh.SetColors(std::move(colors));
    mesh.SetUVs(std::move(uvs));
    mesh.RecalculateBounds();
}

void SkidmarkMesh::RebuildIfUpdated() {
    // However many wheels and physics steps added marks since the last call, they cost one
    // rebuild.
    if (!updated) return;
    updated = false;
    if (auto* filter = GetComponent<engine::MeshFilter>()) BuildMesh(*filter->mesh());
}

static Registrar reg([] {
    using S = SkidmarkMesh;
    Class<S, Behaviour>("SkidmarkMesh")
        .Field("maxMarks", &S::maxMarks)
        .Field("markWidth", &S::markWidth)
        .Field("groundOffset", &S::groundOffset)
        .Field("minDistance", &S::minDistance)
        .Field("indexShift", &S::indexShift)
        .Field("waitTime", &S::waitTime);
    Class<Skidmarks, S>("Skidmarks");
});

}  // namespace game
