#pragma once
// Triangle meshes: the built-in primitives ("Cube", "Sphere", "Capsule", "Cylinder", "Plane", "Quad"),
// data assets in resources ({"type": "Mesh", "vertices": [[x, y, z], ...], "triangles": [...]}) and
// Wavefront OBJ files (name.obj), or built in code (skid marks, ropes). Front faces wind clockwise seen
// from outside: a triangle a, b, c faces along Cross(b - a, c - a).
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/ScriptableObject.h"
#include "engine/math/Bounds.h"
#include "engine/math/Color.h"

namespace engine {

class Mesh : public ScriptableObject {
public:
    Mesh();
    std::vector<Vector3> vertices;  ///< object space, metres
    std::vector<Vector3> normals;   ///< per vertex; computed from the triangles when missing
    std::vector<Vector2> uv;        ///< per vertex, or empty
    std::vector<Color> colors;      ///< per vertex, or empty (white)
    std::vector<Vector4> tangents;  ///< per vertex (xyz direction, w sign), or empty; kept for materials
    std::vector<int> triangles;     ///< three vertex indices per triangle

    /// After editing the arrays in place: recomputes bounds and has the renderer upload them again.
    void MarkModified();
    void SetVertices(std::vector<Vector3> v);
    void SetNormals(std::vector<Vector3> n);
    void SetUVs(std::vector<Vector2> t);
    void SetColors(std::vector<Color> c);
    void SetTangents(std::vector<Vector4> t);
    void SetTriangles(std::vector<int> t);
    void Clear();
    void RecalculateNormals();
    void RecalculateBounds();
    /// Object-space box of the vertices.
    const Bounds& bounds() const { return bounds_; }
    int vertexCount() const { return static_cast<int>(vertices.size()); }
    /// Bumped on every change (the GPU copy follows it).
    uint32_t version() const { return version_; }

    /// A built-in primitive by name; null for any other name.
    static Mesh* Builtin(std::string_view name);
    /// A built-in primitive, else a mesh asset from resources (JSON or OBJ); null (logged) when missing.
    static Mesh* Find(std::string_view name);
    /// Parses OBJ text (v, vt, vn, f; polygons become fans); false with `error` set on bad input.
    /// Right-handed files are mirrored on X into this engine's left-handed space, as exporters expect.
    static bool ParseObj(std::string_view text, Mesh& out, std::string& error);

    /// Checks indices and array lengths after loading; fills in normals and bounds.
    void OnLoaded() override;
    /// Problems with the arrays ("" when the mesh is well formed).
    std::string Validate() const;

private:
    Bounds bounds_;
    uint32_t version_ = 1;
};

}  // namespace engine
