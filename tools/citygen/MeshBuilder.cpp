#include "tools/citygen/MeshBuilder.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "tools/citygen/Geometry.h"
#include "tools/citygen/Layout.h"

namespace citygen {

using namespace layout;

namespace {

constexpr int kChunks = 4;  ///< chunks per side of the city square
constexpr double kChunkSize = 2 * kCityHalf / kChunks;
constexpr double kWindowWidth = 3.0;   ///< metres per window column of the facade texture
constexpr double kFloorHeight = 3.2;   ///< metres per floor
constexpr double kDashPeriod = 6.0;    ///< road texture repeat along the road, metres
constexpr double kStripePeriod = 1.0;  ///< crosswalk stripes, metres

// Faces of a box by corner index (bit 0 x, bit 1 y, bit 2 z), each round its edge.
constexpr int kFaces[6][4] = {{0, 4, 6, 2}, {1, 3, 7, 5}, {0, 1, 5, 4},
                              {2, 6, 7, 3}, {0, 2, 3, 1}, {4, 5, 7, 6}};
enum Face { kMinX, kMaxX, kMinY, kMaxY, kMinZ, kMaxZ };

/// The chunk a point falls in: 0..15 inside the city square, 16 outside.
int ChunkOf(double x, double z) {
    if (std::fabs(x) > kCityHalf || std::fabs(z) > kCityHalf) return kChunks * kChunks;
    const int cx = std::clamp(static_cast<int>(std::floor((x + kCityHalf) / kChunkSize)), 0, kChunks - 1);
    const int cz = std::clamp(static_cast<int>(std::floor((z + kCityHalf) / kChunkSize)), 0, kChunks - 1);
    return cz * kChunks + cx;
}

Vec3 FaceNormal(const std::array<Vec3, 8>& c, int f) {
    Vec3 center{}, faceCenter{};
    for (const Vec3& p : c) center = center + p * 0.125;
    for (int k : kFaces[f]) faceCenter = faceCenter + c[k] * 0.25;
    return faceCenter - center;
}

/// A box's faces: the top, the sides from `from` up (axis-aligned boxes only; turned boxes draw whole
/// sides when `sides`), the bottom when asked.
void AddBox(MeshData& m, const Vec3& center, const Vec3& size, double pitch, double yaw, bool top, bool sides,
            double from, bool bottom, Rgb color) {
    std::array<Vec3, 8> c = Corners(center, size, pitch, yaw);
    const bool turned = pitch != 0 || yaw != 0;
    const double topY = center.y + 0.5 * size.y;
    if (!turned && sides) {
        if (from >= topY - 1e-6)
            sides = false;
        else
            for (int k = 0; k < 8; ++k)
                if (!(k & 2)) c[k].y = std::max(c[k].y, from);
    }
    for (int f = 0; f < 6; ++f) {
        const bool want = f == kMaxY ? top : f == kMinY ? bottom : sides;
        if (!want) continue;
        const Vec3 q[4] = {c[kFaces[f][0]], c[kFaces[f][1]], c[kFaces[f][2]], c[kFaces[f][3]]};
        MeshBuilder::AddQuad(m, q, FaceNormal(c, f), color);
    }
}

void AddBuilding(MeshData& facade, MeshData& ground, const Building& b) {
    const Rect& f = b.footprint;
    const double y0 = b.base, y1 = b.base + b.height;
    const double floors = std::max(1.0, std::round(b.height / kFloorHeight));
    // Four walls, windows in whole columns and floors.
    struct Wall {
        Vec3 a, b;
        Vec3 n;
    };
    const Wall walls[4] = {{{f.x0, 0, f.z0}, {f.x1, 0, f.z0}, {0, 0, -1}},
                           {{f.x1, 0, f.z0}, {f.x1, 0, f.z1}, {1, 0, 0}},
                           {{f.x1, 0, f.z1}, {f.x0, 0, f.z1}, {0, 0, 1}},
                           {{f.x0, 0, f.z1}, {f.x0, 0, f.z0}, {-1, 0, 0}}};
    for (const Wall& w : walls) {
        const double len = std::hypot(w.b.x - w.a.x, w.b.z - w.a.z);
        const double cols = std::max(1.0, std::round(len / kWindowWidth));
        const Vec3 q[4] = {{w.a.x, y0, w.a.z}, {w.b.x, y0, w.b.z}, {w.b.x, y1, w.b.z}, {w.a.x, y1, w.a.z}};
        const double uv[8] = {0, 0, cols, 0, cols, floors, 0, floors};
        MeshBuilder::AddQuad(facade, q, w.n, b.wall, uv);
    }
    // The roof is ground-like: the ground material's grain, tiled in metres, tinted with the roof colour.
    const Vec3 r[4] = {{f.x0, y1, f.z0}, {f.x1, y1, f.z0}, {f.x1, y1, f.z1}, {f.x0, y1, f.z1}};
    MeshBuilder::AddQuad(ground, r, {0, 1, 0}, b.roof);
}

void AddRoadQuad(MeshData& m, const City::RoadQuad& q) {
    const Rect& r = q.rect;
    const double y = q.y;
    const Vec3 p[4] = {{r.x0, y, r.z0}, {r.x1, y, r.z0}, {r.x1, y, r.z1}, {r.x0, y, r.z1}};
    double uv[8];
    for (int k = 0; k < 4; ++k) {
        const double x = p[k].x, z = p[k].z;
        const double fx = (x - r.x0) / r.width(), fz = (z - r.z0) / r.depth();
        double u = 0, v = 0;
        switch (q.kind) {
            case City::RoadQuad::Segment:  // u across the road's cross-section, v along it
                u = 0.02 + 0.46 * (q.alongX ? fz : fx);
                v = (q.alongX ? x : z) / kDashPeriod;
                break;
            case City::RoadQuad::Junction:  // plain asphalt inside a lane
                u = 0.1;
                v = 0.25;
                break;
            case City::RoadQuad::Crosswalk:  // stripes along the walking direction
                u = 0.56 + 0.38 * (q.alongX ? fz : fx);
                v = ((q.alongX ? x - r.x0 : z - r.z0)) / kStripePeriod;
                break;
        }
        uv[2 * k] = u;
        uv[2 * k + 1] = v;
    }
    MeshBuilder::AddQuad(m, p, {0, 1, 0}, {255, 255, 255}, uv);
}

}  // namespace

const char* MaterialName(MaterialKind k) {
    switch (k) {
        case MaterialKind::Ground:
            return "Ground";
        case MaterialKind::Road:
            return "Road";
        case MaterialKind::Building:
            return "Building";
        case MaterialKind::Water:
            return "Water";
    }
    return "";
}

void MeshBuilder::AddQuad(MeshData& m, const Vec3 (&p)[4], Vec3 normal, Rgb color, const double* uv) {
    const int base = static_cast<int>(m.vertices.size());
    for (int k = 0; k < 4; ++k) {
        m.vertices.push_back(p[k]);
        m.colors.push_back(color);
        if (uv) {
            m.uv.push_back(uv[2 * k]);
            m.uv.push_back(uv[2 * k + 1]);
        }
    }
    // A triangle a, b, c faces along Cross(b - a, c - a); turn the pair to face along `normal`.
    const bool flip = Dot(Cross(p[1] - p[0], p[2] - p[0]), normal) < 0;
    if (flip)
        m.triangles.insert(m.triangles.end(), {base, base + 2, base + 1, base, base + 3, base + 2});
    else
        m.triangles.insert(m.triangles.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

std::vector<RenderChunk> MeshBuilder::Build(const City& city) {
    constexpr int kFields = kChunks * kChunks, kWater = kFields + 1;
    std::vector<RenderChunk> chunks(kWater + 1);
    for (int cz = 0; cz < kChunks; ++cz)
        for (int cx = 0; cx < kChunks; ++cx)
            chunks[cz * kChunks + cx].name = "Chunk_" + std::to_string(cx) + "_" + std::to_string(cz);
    chunks[kFields].name = "Fields";
    chunks[kWater].name = "Water";
    auto mesh = [&](int chunk, MaterialKind k) -> MeshData& {
        return chunks[chunk].meshes[static_cast<int>(k)];
    };

    for (const Solid& s : city.solids) {
        if (s.hidden) continue;
        const Rect f = FootprintOf(s);
        const bool sides = s.drawFrom < 1e8;
        AddBox(mesh(ChunkOf(f.cx(), f.cz()), MaterialKind::Ground), s.center, s.size, s.pitch, s.yaw,
               s.drawTop, sides, s.drawFrom, s.drawBottom, s.color);
    }
    for (const Building& b : city.buildings) {
        const int chunk = ChunkOf(b.footprint.cx(), b.footprint.cz());
        AddBuilding(mesh(chunk, MaterialKind::Building), mesh(chunk, MaterialKind::Ground), b);
    }
    for (const Decal& d : city.decals) {
        const Rect& r = d.rect;
        const Vec3 q[4] = {{r.x0, d.y, r.z0}, {r.x1, d.y, r.z0}, {r.x1, d.y, r.z1}, {r.x0, d.y, r.z1}};
        AddQuad(mesh(ChunkOf(r.cx(), r.cz()), MaterialKind::Ground), q, {0, 1, 0}, d.color);
    }
    for (const Prop& p : city.props)
        AddBox(mesh(ChunkOf(p.center.x, p.center.z), MaterialKind::Ground), p.center, p.size, 0, 0, true,
               true, -1e9, false, p.color);
    for (const City::RoadQuad& q : city.roadQuads)
        AddRoadQuad(mesh(ChunkOf(q.rect.cx(), q.rect.cz()), MaterialKind::Road), q);
    for (const WaterVolume& w : city.water) {
        if (w.deadly) continue;  // the swimming volume around it draws the surface
        const double y = w.center.y + 0.5 * w.size.y;
        const double x0 = w.center.x - 0.5 * w.size.x, x1 = w.center.x + 0.5 * w.size.x;
        const double z0 = w.center.z - 0.5 * w.size.z, z1 = w.center.z + 0.5 * w.size.z;
        const Vec3 q[4] = {{x0, y, z0}, {x1, y, z0}, {x1, y, z1}, {x0, y, z1}};
        AddQuad(mesh(kWater, MaterialKind::Water), q, {0, 1, 0}, {255, 255, 255});
    }
    // Drop what has nothing to draw; water and roads need no per-vertex colour.
    std::vector<RenderChunk> out;
    for (RenderChunk& c : chunks) {
        bool any = false;
        for (MeshData& m : c.meshes) any = any || !m.empty();
        for (MaterialKind k : {MaterialKind::Road, MaterialKind::Water})
            c.meshes[static_cast<int>(k)].colors.clear();
        if (any) out.push_back(std::move(c));
    }
    return out;
}

}  // namespace citygen
