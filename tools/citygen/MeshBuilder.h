#pragma once
// Merges the city's drawn geometry into a few meshes per chunk of the city (one per material), so the
// renderer draws the whole city in a few dozen calls and culls it by chunk. Faces carry their own
// vertices (flat shading; the engine derives the normals), colours per vertex and, where a texture is
// used, UVs in world units of its pattern.
#include <string>
#include <vector>

#include "tools/citygen/CityModel.h"

namespace citygen {

enum class MaterialKind { Ground, Road, Building, Water };
constexpr int kMaterialKinds = 4;
const char* MaterialName(MaterialKind k);  ///< "Ground", "Road", "Building", "Water"

struct MeshData {
    std::vector<Vec3> vertices;
    std::vector<double> uv;   ///< two per vertex, or empty
    std::vector<Rgb> colors;  ///< one per vertex, or empty (white)
    std::vector<int> triangles;
    bool empty() const { return vertices.empty(); }
};

struct RenderChunk {
    std::string name;  ///< "Chunk_<x>_<z>", "Fields", "Water"
    MeshData meshes[kMaterialKinds];
};

class MeshBuilder {
public:
    /// The chunks that have anything to draw, in a fixed order.
    static std::vector<RenderChunk> Build(const City& city);

    /// Appends a quad a-b-c-d (in order round its edge) facing along `normal`, with UVs (8 numbers) or none.
    static void AddQuad(MeshData& m, const Vec3 (&p)[4], Vec3 normal, Rgb color, const double* uv = nullptr);
};

}  // namespace citygen
