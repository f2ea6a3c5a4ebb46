/*
 * Builds, edits, checks and loads triangle meshes. Meshes come from three routes: primitives
 * generated on first request and kept in a shared store, data assets whose arrays are checked in
 * OnLoaded, and OBJ text turned into arrays by ParseObj. The routes end in MarkModified, which
 * refreshes the bounds and raises the version that tells users of the mesh to fetch it again. Code
 * that edits the public arrays directly must call it too. Generated primitives also pass through
 * FixWinding, which needs their normals to be in place.
 */
#include "engine/render/Mesh.h"

#include <charconv>
#include <cmath>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <tuple>
#include <unordered_map>

#include "engine/core/FileText.h"
#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/core/Resources.h"
#include "engine/render/detail/BuiltinMeshes.h"

namespace engine {

Mesh::Mesh() { detail::SetObjectType(this, &TypeOf<Mesh>()); }

// ---------------------------------------------------------------------------------------------
// Editing
// ---------------------------------------------------------------------------------------------
void Mesh::MarkModified() {
    // The box depends on vertices alone, which is why the setters for the other arrays raise the
    // version without recomputing it.
    RecalculateBounds();
    ++version_;
}
// The other arrays stay as they are, so a change in vertex count calls for new normals, UVs,
// colours and triangles to match.
void Mesh::SetVertices(std::vector<Vector3> v) {
    vertices = std::move(v);
    MarkModified();
}
void Mesh::SetNormals(std::vector<Vector3> n) {
    normals = std::move(n);
    ++version_;
}
void Mesh::SetUVs(std::vector<Vector2> t) {
    uv = std::move(t);
    ++version_;
}
void Mesh::SetColors(std::vector<Color> c) {
    colors = std::move(c);
    ++version_;
}
void Mesh::SetTangents(std::vector<Vector4> t) {
    tangents = std::move(t);
    ++version_;
}
void Mesh::SetTriangles(std::vector<int> t) {
    triangles = std::move(t);
    ++version_;
}
void Mesh::Clear() {
    vertices.clear();
    normals.clear();
    uv.clear();
    colors.clear();
    tangents.clear();
    triangles.clear();
    MarkModified();
}

void Mesh::RecalculateBounds() {
    if (vertices.empty()) {
        bounds_ = Bounds();
        return;
    }
    // Starting from the first vertex rather than zero keeps the origin out of the box: vertices
    // with x from 5 to 7 give 5..7, not 0..7.
    Vector3 mn = vertices[0], mx = vertices[0];
    for (const Vector3& v : vertices) {
        mn = Vector3::Min(mn, v);
        mx = Vector3::Max(mx, v);
    }
    bounds_.SetMinMax(mn, mx);
}

void Mesh::RecalculateNormals() {
    // Sums start at zero for every vertex, so earlier normals have no influence on the result.
    normals.assign(vertices.size(), Vector3());
    const int n = static_cast<int>(vertices.size());
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
        int a = triangles[i], b = triangles[i + 1], c = triangles[i + 2];
        // Triangles with an index outside the vertex array are skipped, since this can run on
        // arrays that Validate has not checked.
        if (a < 0 || b < 0 || c < 0 || a >= n || b >= n || c >= n) continue;
        // The cross product's length is twice the triangle's area, so large triangles pull a
        // shared vertex's normal more than small ones.
        Vector3 f = Vector3::Cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);  // area-weighted
        normals[a] += f;
        normals[b] += f;
        normals[c] += f;
    }
    // A vertex used by no triangle, or whose face normals cancel out, has no direction to
    // normalize and gets up instead.
    for (Vector3& v : normals) v = v.sqrMagnitude() > 0.0f ? v.normalized() : Vector3::up();
    ++version_;
}

// Returns the first problem found. The optional arrays may be empty, but otherwise must match the
// vertex count. With 3 vertices, an index of 3 is reported as outside 0..2.
std::string Mesh::Validate() const {
    const size_t n = vertices.size();
    if (triangles.size() % 3 != 0)
        return "\"triangles\" holds " + std::to_string(triangles.size()) + " indices, not a multiple of 3";
    for (size_t i = 0; i < triangles.size(); ++i)
        if (triangles[i] < 0 || static_cast<size_t>(triangles[i]) >= n)
            return "\"triangles\"[" + std::to_string(i) + "] is " + std::to_string(triangles[i]) +
                   ", outside 0.." + std::to_string(n == 0 ? 0 : n - 1);
    if (!normals.empty() && normals.size() != n)
        return "\"normals\" needs one entry per vertex (" + std::to_string(n) + ")";
    if (!uv.empty() && uv.size() != n) return "\"uv\" needs one entry per vertex (" + std::to_string(n) + ")";
    if (!colors.empty() && colors.size() != n)
        return "\"colors\" needs one entry per vertex (" + std::to_string(n) + ")";
    if (!tangents.empty() && tangents.size() != n)
        return "\"tangents\" needs one entry per vertex (" + std::to_string(n) + ")";
    return {};
}

void Mesh::OnLoaded() {
    // Checking comes before any use of the arrays, and a bad mesh is emptied as a whole so that no
    // mismatched array survives.
    std::string problem = Validate();
    if (!problem.empty()) {
        Log::Error("mesh \"{}\": {}; the mesh is left empty", name, problem);
        vertices.clear();
        normals.clear();
        uv.clear();
        colors.clear();
        tangents.clear();
        triangles.clear();
    }
    // Missing normals are filled in here. After a rejected load both sizes are 0, so this is
    // skipped and MarkModified resets the bounds.
    if (normals.size() != vertices.size()) RecalculateNormals();
    MarkModified();
}

// ---------------------------------------------------------------------------------------------
// Built-in primitives
// ---------------------------------------------------------------------------------------------
namespace {

/// Orients every triangle so it faces along its vertices' normals.
void FixWinding(Mesh& m) {
    // A triangle whose cross product points against the sum of its corner normals gets its last
    // two corners swapped, which reverses its facing. The shape builders can therefore list
    // corners in either direction, but must supply a normal for each vertex.
    for (size_t i = 0; i + 2 < m.triangles.size(); i += 3) {
        int a = m.triangles[i], b = m.triangles[i + 1], c = m.triangles[i + 2];
        Vector3 f = Vector3::Cross(m.vertices[b] - m.vertices[a], m.vertices[c] - m.vertices[a]);
        Vector3 n = m.normals[a] + m.normals[b] + m.normals[c];
        if (Vector3::Dot(f, n) < 0.0f) std::swap(m.triangles[i + 1], m.triangles[i + 2]);
    }
}

// Corners go around the edge in order; the quad is split along the diagonal from a to c.
void AddQuad(Mesh& m, int a, int b, int c, int d) {
    m.triangles.insert(m.triangles.end(), {a, b, c, a, c, d});
}

std::unique_ptr<Mesh> MakeCube() {
    auto m = std::make_unique<Mesh>();
    const Vector3 dirs[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    // Each face gets four vertices of its own, 24 in all, because a corner shared between faces
    // could hold just one normal and would shade as rounded.
    for (const Vector3& n : dirs) {
        // The helper axis must not be parallel to the normal, or the cross product would be zero;
        // the top and bottom faces therefore use x instead of y.
        Vector3 u = std::fabs(n.y) > 0.5f ? Vector3(1, 0, 0) : Vector3(0, 1, 0);
        Vector3 v = Vector3::Cross(n, u);
        int base = m->vertexCount();
        const float s[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
        for (auto& k : s) {
            // For n = (1, 0, 0), u is (0, 1, 0) and v is (0, 0, 1), so the first corner lands at
            // (0.5, -0.5, -0.5).
            m->vertices.push_back((n + u * k[0] + v * k[1]) * 0.5f);
            m->normals.push_back(n);
            m->uv.push_back({(k[0] + 1) * 0.5f, (k[1] + 1) * 0.5f});
        }
        AddQuad(*m, base, base + 1, base + 2, base + 3);
    }
    return m;
}

/// Latitude rings from the top pole down; `split` moves the upper half up and the lower half down by it
/// (a capsule), duplicating the equator ring.
std::unique_ptr<Mesh> MakeRoundBody(float radius, float split, int segments, int rings) {
    auto m = std::make_unique<Mesh>();
    std::vector<float> thetas;
    std::vector<float> offsets;
    for (int r = 0; r <= rings; ++r) {
        float th = Mathf::PI * r / rings;
        // The equator is entered twice with the same angle, once raised and once lowered, and the
        // band between the two copies forms the capsule's straight wall. This needs an even ring
        // count: with 16, r = 8 is exactly the equator and 18 rings result.
        if (split > 0.0f && r == rings / 2) {
            thetas.push_back(th);
            offsets.push_back(split);
            thetas.push_back(th);
            offsets.push_back(-split);
            continue;
        }
        thetas.push_back(th);
        offsets.push_back(th <= Mathf::PI * 0.5f ? split : -split);
    }
    // Full height including the split, so v runs from 0 at the bottom to 1 at the top: a capsule
    // of radius 0.5 and split 0.5 is 2 high, and y = -1 gives v = 0.
    const float height = 2.0f * (radius + split);
    const int ringCount = static_cast<int>(thetas.size());
    for (int r = 0; r < ringCount; ++r) {
        // The first column is repeated at the end, so u can reach 1 at the seam instead of running
        // backwards to 0 across the last segment.
        for (int s = 0; s <= segments; ++s) {
            float ph = 2.0f * Mathf::PI * s / segments;
            Vector3 n(std::sin(thetas[r]) * std::cos(ph), std::cos(thetas[r]),
                      std::sin(thetas[r]) * std::sin(ph));
            Vector3 p = n * radius + Vector3(0, offsets[r], 0);
            m->vertices.push_back(p);
            m->normals.push_back(n);
            m->uv.push_back({static_cast<float>(s) / segments, 0.5f + p.y / height});
        }
    }
    for (int r = 0; r + 1 < ringCount; ++r)
        for (int s = 0; s < segments; ++s) {
            // a and b are neighbours on one ring, c and d lie below them on the next. With 24
            // segments a ring takes 25 vertices, so r = 1, s = 0 gives 25, 26, 50, 51.
            int a = r * (segments + 1) + s, b = a + 1, c = a + segments + 1, d = c + 1;
            // At a pole the whole ring sits on one point, so one triangle of each quad would have
            // no area. The top band drops the one using a and b, the bottom band the one using c
            // and d, leaving a 24 by 16 sphere with 720 triangles.
            if (r > 0) m->triangles.insert(m->triangles.end(), {a, b, d});
            if (r + 2 < ringCount) m->triangles.insert(m->triangles.end(), {a, d, c});
        }
    return m;
}

std::unique_ptr<Mesh> MakeCylinder() {
    auto m = std::make_unique<Mesh>();
    const int seg = 24;
    const float r = 0.5f;
    for (int s = 0; s <= seg; ++s) {
        float ph = 2.0f * Mathf::PI * s / seg;
        Vector3 n(std::cos(ph), 0, std::sin(ph));
        // Vertices are laid down in bottom and top pairs, so in the quads below even offsets are
        // the lower rim and odd ones the upper.
        for (float y : {-1.0f, 1.0f}) {
            m->vertices.push_back(n * r + Vector3(0, y, 0));
            m->normals.push_back(n);
            m->uv.push_back({static_cast<float>(s) / seg, (y + 1) * 0.5f});
        }
    }
    for (int s = 0; s < seg; ++s) {
        int a = s * 2, b = a + 1, c = a + 2, d = a + 3;
        AddQuad(*m, a, c, d, b);
    }
    // The caps repeat the rim with vertical normals; sharing the side's vertices would smooth over
    // the sharp edge.
    for (float y : {-1.0f, 1.0f}) {
        int centre = m->vertexCount();
        m->vertices.push_back({0, y, 0});
        m->normals.push_back({0, y, 0});
        m->uv.push_back({0.5f, 0.5f});
        for (int s = 0; s <= seg; ++s) {
            float ph = 2.0f * Mathf::PI * s / seg;
            m->vertices.push_back({std::cos(ph) * r, y, std::sin(ph) * r});
            m->normals.push_back({0, y, 0});
            m->uv.push_back({0.5f + std::cos(ph) * 0.5f, 0.5f + std::sin(ph) * 0.5f});
        }
        // The rim has 25 vertices after the centre, so the last step, s = 23, ends at centre + 25,
        // the repeated seam vertex.
        for (int s = 0; s < seg; ++s)
            m->triangles.insert(m->triangles.end(), {centre, centre + 1 + s, centre + 2 + s});
    }
    return m;
}

std::unique_ptr<Mesh> MakePlane() {
    auto m = std::make_unique<Mesh>();
    const int n = 10;
    for (int z = 0; z <= n; ++z)
        for (int x = 0; x <= n; ++x) {
            // An 11 by 11 grid of points covers 10 by 10 units centred on the origin, with UVs
            // spanning 0 to 1 once over the whole plane.
            m->vertices.push_back({-5.0f + x, 0.0f, -5.0f + z});
            m->normals.push_back({0, 1, 0});
            m->uv.push_back({static_cast<float>(x) / n, static_cast<float>(z) / n});
        }
    for (int z = 0; z < n; ++z)
        for (int x = 0; x < n; ++x) {
            // Rows are n + 1 = 11 vertices apart, so the first cell uses corners 0, 1, 12 and 11.
            int a = z * (n + 1) + x;
            AddQuad(*m, a, a + 1, a + n + 2, a + n + 1);
        }
    return m;
}

std::unique_ptr<Mesh> MakeQuad() {
    auto m = std::make_unique<Mesh>();
    m->vertices = {{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}};
    // The quad faces -z. Its corners as listed face +z, so FixWinding swaps both triangles.
    m->normals.assign(4, Vector3(0, 0, -1));
    m->uv = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    AddQuad(*m, 0, 1, 2, 3);
    return m;
}

std::unique_ptr<Mesh> MakeBuiltin(std::string_view name) {
    std::unique_ptr<Mesh> m;
    if (name == "Cube")
        m = MakeCube();
    else if (name == "Sphere")
        m = MakeRoundBody(0.5f, 0.0f, 24, 16);
    else if (name == "Capsule")
        m = MakeRoundBody(0.5f, 0.5f, 24, 16);
    else if (name == "Cylinder")
        m = MakeCylinder();
    else if (name == "Plane")
        m = MakePlane();
    else if (name == "Quad")
        m = MakeQuad();
    // An unknown name ends here with null, which Find takes as the cue to look in resources.
    if (!m) return nullptr;
    FixWinding(*m);
    m->name = std::string(name);
    m->MarkModified();
    return m;
}

// Owns the primitives and their low-detail versions. std::less<> allows a lookup by string_view
// without building a string first.
std::map<std::string, std::unique_ptr<Mesh>, std::less<>>& Store() {
    static std::map<std::string, std::unique_ptr<Mesh>, std::less<>> s;
    return s;
}

}  // namespace

namespace detail {
// Destroys the stored meshes, so pointers obtained from Builtin or LowDetailBuiltin before this
// call must not be used afterwards. Later requests build them anew.
void ResetBuiltinMeshes() { Store().clear(); }

const Mesh* LowDetailBuiltin(const Mesh* m) {
    if (!m) return nullptr;
    const char* low = nullptr;
    float split = 0.0f;
    // Matching is by address, not by name or shape, so a separate mesh that merely looks like a
    // sphere gets null.
    if (m == Mesh::Builtin("Sphere"))
        low = "Sphere (low detail)";
    else if (m == Mesh::Builtin("Capsule")) {
        low = "Capsule (low detail)";
        split = 0.5f;
    }
    if (!low) return nullptr;
    auto& s = Store();
    if (auto it = s.find(std::string_view(low)); it != s.end()) return it->second.get();
    // Same shape with half the segments and rings: 168 triangles for the sphere instead of 720.
    auto mesh = MakeRoundBody(0.5f, split, 12, 8);
    FixWinding(*mesh);
    mesh->name = low;
    mesh->MarkModified();
    // The address is taken before ownership moves into the map; moving a unique_ptr does not move
    // the mesh itself.
    const Mesh* p = mesh.get();
    s.emplace(low, std::move(mesh));
    return p;
}
}  // namespace detail

Mesh* Mesh::Builtin(std::string_view name) {
    auto& s = Store();
    // Callers asking for the same name share one mesh, so an edit made through the returned
    // pointer shows for all of them.
    if (auto it = s.find(name); it != s.end()) return it->second.get();
    auto m = MakeBuiltin(name);
    if (!m) return nullptr;
    Mesh* p = m.get();
    s.emplace(std::string(name), std::move(m));
    return p;
}

Mesh* Mesh::Find(std::string_view name) {
    // Built-in names win, so a resource called "Cube" cannot be reached through here.
    if (Mesh* m = Builtin(name)) return m;
    return Resources::Load<Mesh>(name);
}

// ---------------------------------------------------------------------------------------------
// OBJ
// ---------------------------------------------------------------------------------------------
namespace {
bool ParseFloats(std::istringstream& in, float* out, int need, int maxCount) {
    int got = 0;
    std::string tok;
    // Reading stops at maxCount and leaves further tokens unread. A "vt" line asks for 2 and
    // allows 3, so its optional third number is parsed but not used.
    while (got < maxCount && in >> tok) {
        float v = 0.0f;
        auto res = std::from_chars(tok.data(), tok.data() + tok.size(), v);
        if (res.ec != std::errc()) return false;
        out[got++] = v;
    }
    return got >= need;
}
}  // namespace

bool Mesh::ParseObj(std::string_view text, Mesh& out, std::string& error) {
    std::vector<Vector3> pos, nrm;
    std::vector<Vector2> tex;
    // Maps a corner's position, UV and normal indices to the output vertex made for them. OBJ
    // indices start at 1, which leaves 0 free to mean absent.
    std::map<std::tuple<int, int, int>, int> unique;
    out.vertices.clear();
    out.normals.clear();
    out.uv.clear();
    out.colors.clear();
    out.triangles.clear();
    bool anyNormals = false, anyUv = false;
    std::istringstream all{std::string(text)};
    std::string line;
    int lineNo = 0;
    auto fail = [&](const std::string& what) {
        error = "line " + std::to_string(lineNo) + ": " + what;
        return false;
    };
    while (std::getline(all, line)) {
        ++lineNo;
        // getline leaves the carriage return of Windows line endings in place.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::istringstream in(line);
        std::string kind;
        if (!(in >> kind) || kind[0] == '#') continue;
        float f[3] = {0, 0, 0};
        if (kind == "v") {
            if (!ParseFloats(in, f, 3, 3)) return fail("expected \"v x y z\"");
            pos.push_back({-f[0], f[1], f[2]});  // right-handed file into our left-handed space
        } else if (kind == "vn") {
            if (!ParseFloats(in, f, 3, 3)) return fail("expected \"vn x y z\"");
            nrm.push_back(Vector3(-f[0], f[1], f[2]).normalized());
        } else if (kind == "vt") {
            if (!ParseFloats(in, f, 2, 3)) return fail("expected \"vt u v\"");
            tex.push_back({f[0], f[1]});
        } else if (kind == "f") {
            std::vector<int> face;
            std::string tok;
            while (in >> tok) {
                int idx[3] = {0, 0, 0};
                size_t start = 0;
                // Splits a corner at its slashes; an empty part keeps 0. "7//3" gives position 7,
                // no UV and normal 3, and a plain "7" stops after the first part.
                for (int k = 0; k < 3 && start <= tok.size(); ++k) {
                    size_t slash = tok.find('/', start);
                    std::string part =
                        tok.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
                    if (!part.empty()) {
                        int v = 0;
                        auto res = std::from_chars(part.data(), part.data() + part.size(), v);
                        if (res.ec != std::errc() || v == 0) return fail("bad face index \"" + tok + "\"");
                        const int count = k == 0   ? static_cast<int>(pos.size())
                                          : k == 1 ? static_cast<int>(tex.size())
                                                   : static_cast<int>(nrm.size());
                        // Negative indices count back from the newest entry: with 8 positions
                        // read, -1 becomes 8 and -8 becomes 1, while -9 becomes 0 and is refused
                        // below.
                        v = v < 0 ? count + v + 1 : v;
                        if (v < 1 || v > count)
                            return fail("face index \"" + tok + "\" refers past the data read so far");
                        idx[k] = v;
                    }
                    if (slash == std::string::npos) break;
                    start = slash + 1;
                }
                if (idx[0] == 0) return fail("face corner \"" + tok + "\" has no position");
                auto key = std::make_tuple(idx[0], idx[1], idx[2]);
                auto it = unique.find(key);
                // Corners with the same three indices share a vertex. A position used with three
                // different normals, as at a cube's corner, becomes three vertices.
                if (it == unique.end()) {
                    int vi = static_cast<int>(out.vertices.size());
                    out.vertices.push_back(pos[idx[0] - 1]);
                    // Absent UVs and normals get placeholders so that these arrays stay the same
                    // length as vertices.
                    out.uv.push_back(idx[1] ? tex[idx[1] - 1] : Vector2());
                    out.normals.push_back(idx[2] ? nrm[idx[2] - 1] : Vector3());
                    anyUv = anyUv || idx[1];
                    anyNormals = anyNormals || idx[2];
                    it = unique.emplace(key, vi).first;
                }
                face.push_back(it->second);
            }
            // Three corners are the least that the fan around the first corner can use. Four
            // corners give the triangles 0, 2, 1 and 0, 3, 2.
            if (face.size() < 3) return fail("a face needs at least 3 corners");
            // Mirroring turned the winding around: reverse it so front faces stay front faces.
            for (size_t i = 1; i + 1 < face.size(); ++i)
                out.triangles.insert(out.triangles.end(), {face[0], face[i + 1], face[i]});
        }
        // Other statements (o, g, s, usemtl, mtllib) do not change the geometry.
    }
    // Vertices are created by face corners alone, so a file with just "v" lines also ends here.
    if (out.vertices.empty()) {
        error = "no faces";
        return false;
    }
    // If no corner named a UV, the array holds nothing but placeholders and is emptied; likewise,
    // normals are computed from the triangles when the file gave none.
    if (!anyUv) out.uv.clear();
    if (!anyNormals) out.RecalculateNormals();
    out.MarkModified();
    return true;
}

static Registrar reg([] {
    Class<Mesh, ScriptableObject>("Mesh")
        .Field("vertices", &Mesh::vertices)
        .Field("normals", &Mesh::normals)
        .Field("uv", &Mesh::uv)
        .Field("colors", &Mesh::colors)
        .Field("triangles", &Mesh::triangles);
    Resources::RegisterLoader(
        ".obj", &TypeOf<Mesh>(),
        [](const std::string& path, const std::string& name) -> std::unique_ptr<Object> {
            std::string text, error;
            if (!ReadFileText(path, text, error)) {
                Log::Error("{}", error);
                return nullptr;
            }
            auto m = std::make_unique<Mesh>();
            // On failure the mesh may be partly filled; returning null discards it along with its
            // owner.
            if (!Mesh::ParseObj(text, *m, error)) {
                Log::Error("{}: {} (expected Wavefront OBJ with v, vt, vn and f lines)", path, error);
                return nullptr;
            }
            m->name = name;
            return m;
        });
});

}  // namespace engine
