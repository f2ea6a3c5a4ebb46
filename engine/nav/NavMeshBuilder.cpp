/*
 * Bakes source triangles into a tiled Detour mesh for one agent type. The sources are flattened
 * into one soup, and its triangles are sorted into the tiles they can affect. Worker threads then
 * run the Recast steps tile by tile, reading the shared soup and writing to a separate result slot
 * per tile. After they have joined, the calling thread checks the results and adds the tiles to
 * the mesh. A source with broken indices is logged and left out, while a failed tile build makes
 * the whole bake return null.
 */
#include "engine/nav/NavMeshBuilder.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <limits>
#include <string>
#include <thread>

#include "engine/core/Log.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshData.h"
#include "engine/nav/detail/NavMeshDataImpl.h"

namespace engine {

namespace {

// Recast area codes: walkable areas are our area number + 1 (0 is Recast's "nothing"); "Not Walkable"
// rasterises with the highest code so it wins where surfaces meet, then is cleared before the walkable
// surface is extracted.
constexpr unsigned char kBlockCode = RC_WALKABLE_AREA;
// Detour's own limit per polygon; dtCreateNavMeshData refuses tiles built with more.
constexpr int kVertsPerPoly = 6;

/// Every source's triangles in one array, with a Recast area code per triangle.
struct Soup {
    std::vector<float> verts;
    std::vector<int> tris;
    std::vector<unsigned char> areas;
    std::vector<float> solidFloor;  ///< per triangle: lowest y of its solid volume; NaN for surfaces
    float bmin[3] = {0, 0, 0}, bmax[3] = {0, 0, 0};
    // Triangles that are neither blocking nor too steep; at zero the bake stops before any grid is
    // set up.
    int walkableTris = 0;
};

void Flatten(const NavMeshBuildSettings& s, const std::vector<NavMeshBuildSource>& sources, Soup& soup) {
    // Smallest upward share of a unit normal that still counts as walkable. At 45 degrees it is
    // about 0.707: a 30 degree ramp (0.866) passes, a 60 degree one (0.5) does not.
    const float minUp = std::cos(s.agentSlope * Mathf::Deg2Rad);
    bool first = true;
    for (size_t si = 0; si < sources.size(); ++si) {
        const NavMeshBuildSource& src = sources[si];
        const int nv = static_cast<int>(src.vertices.size());
        // Both index checks come before anything is appended, so a rejected source adds no
        // vertices and does not stretch the bounds.
        if (src.indices.size() % 3 != 0) {
            Log::Error("navigation bake: source {} has {} indices, not a multiple of 3; left out", si,
                       src.indices.size());
            continue;
        }
        if (std::any_of(src.indices.begin(), src.indices.end(), [nv](int i) { return i < 0 || i >= nv; })) {
            Log::Error("navigation bake: source {} has an index outside its {} vertices; left out", si, nv);
            continue;
        }
        int area = src.area;
        if (area < 0 || area >= NavMesh::kMaxAreas) {
            Log::Error("navigation bake: source {} has area {}, expected 0..{}; baked as \"Walkable\"", si,
                       area, NavMesh::kMaxAreas - 1);
            area = NavMesh::kWalkableArea;
        }
        const unsigned char code =
            area == NavMesh::kNotWalkableArea ? kBlockCode : static_cast<unsigned char>(area + 1);
        // Source indices start at 0 for each source, so they are shifted by the vertices already
        // in the soup: after a box of 8 corners, the next source's index 2 becomes 10.
        const int base = static_cast<int>(soup.verts.size() / 3);
        float floorY = std::numeric_limits<float>::quiet_NaN();
        if (src.solid && !src.vertices.empty()) {
            floorY = src.vertices[0].y;
            for (const Vector3& v : src.vertices) floorY = std::min(floorY, v.y);
        }
        for (const Vector3& v : src.vertices) {
            soup.verts.insert(soup.verts.end(), {v.x, v.y, v.z});
            // The first vertex seeds the bounds. Starting from the zeros in Soup would pull the
            // origin into the box: geometry at x 100 to 120 would get a grid from 0 to 120.
            if (first) {
                soup.bmin[0] = soup.bmax[0] = v.x;
                soup.bmin[1] = soup.bmax[1] = v.y;
                soup.bmin[2] = soup.bmax[2] = v.z;
                first = false;
            }
            soup.bmin[0] = std::min(soup.bmin[0], v.x);
            soup.bmin[1] = std::min(soup.bmin[1], v.y);
            soup.bmin[2] = std::min(soup.bmin[2], v.z);
            soup.bmax[0] = std::max(soup.bmax[0], v.x);
            soup.bmax[1] = std::max(soup.bmax[1], v.y);
            soup.bmax[2] = std::max(soup.bmax[2], v.z);
        }
        for (size_t t = 0; t + 2 < src.indices.size(); t += 3) {
            const Vector3 a = src.vertices[src.indices[t]], b = src.vertices[src.indices[t + 1]],
                          c = src.vertices[src.indices[t + 2]];
            const Vector3 n = Vector3::Cross(b - a, c - a);
            const float len = n.magnitude();
            // Either winding: a surface faces up when its normal is near vertical one way or the other.
            const bool flat = len > 1e-12f && std::fabs(n.y) / len >= minUp;
            unsigned char triCode = code;
            // Steep and degenerate triangles stay in the soup with the null area, so they still
            // rasterise as obstacles. Blocking triangles keep their code at any slope.
            if (code != kBlockCode && !flat) triCode = RC_NULL_AREA;
            soup.tris.insert(soup.tris.end(),
                             {base + src.indices[t], base + src.indices[t + 1], base + src.indices[t + 2]});
            soup.areas.push_back(triCode);
            soup.solidFloor.push_back(floorY);
            if (triCode != RC_NULL_AREA && triCode != kBlockCode) ++soup.walkableTris;
        }
    }
}

// Collects Recast's error messages so that a failed step can be reported with its cause. Each
// worker has its own context, so the string needs no lock.
class BakeContext : public rcContext {
public:
    // Logging has to be on for doLog to be called; the timers, which the same argument switches
    // on, are not needed.
    BakeContext() : rcContext(true) { enableTimer(false); }
    std::string errors;

protected:
    void doLog(const rcLogCategory category, const char* msg, const int len) override {
        if (category != RC_LOG_ERROR) return;
        if (!errors.empty()) errors += "; ";
        errors.append(msg, static_cast<size_t>(len));
    }
};

// Outcome of one tile. Null data with an empty error means the tile holds nothing walkable, which
// is not a failure. The data comes from Detour's allocator and has to be released with dtFree
// until the mesh takes it over.
struct TileResult {
    unsigned char* data = nullptr;
    int size = 0;
    int polys = 0;
    std::string error;
};

/// Frees Recast's working structures of one tile however the build ends.
struct TileScratch {
    rcHeightfield* hf = nullptr;
    rcCompactHeightfield* chf = nullptr;
    rcContourSet* cset = nullptr;
    rcPolyMesh* pmesh = nullptr;
    rcPolyMeshDetail* dmesh = nullptr;
    // The rcFree functions accept null, so a build that stops early needs no special handling.
    ~TileScratch() {
        rcFreeHeightField(hf);
        rcFreeCompactHeightfield(chf);
        rcFreeContourSet(cset);
        rcFreePolyMesh(pmesh);
        rcFreePolyMeshDetail(dmesh);
    }
};

/// Fills solid volumes: a closed box rasterises as its faces only, which would leave a walkable floor
/// inside it; under every cell centre covered by one of its faces the column down to the volume's
/// lowest point is made solid.
void FillSolids(const Soup& soup, const std::vector<int>& tileTris, rcHeightfield& hf, int flagMergeThr,
                rcContext& ctx) {
    const float ics = 1.0f / hf.cs, ich = 1.0f / hf.ch;
    for (int t : tileTris) {
        const float floorY = soup.solidFloor[t];
        if (std::isnan(floorY)) continue;
        const float* a = &soup.verts[soup.tris[t * 3] * 3];
        const float* b = &soup.verts[soup.tris[t * 3 + 1] * 3];
        const float* c = &soup.verts[soup.tris[t * 3 + 2] * 3];
        // Barycentric weights on the xz plane; vertical faces cover no cell centre.
        const float det = (b[2] - c[2]) * (a[0] - c[0]) + (c[0] - b[0]) * (a[2] - c[2]);
        // det is twice the triangle's area seen from above; near zero the division below would
        // blow up.
        if (std::fabs(det) < 1e-8f) continue;
        const float invDet = 1.0f / det;
        // The cell range is cut to this tile's grid, since a large face may reach far beyond it.
        const int x0 =
            std::max(0, static_cast<int>(std::floor((std::min({a[0], b[0], c[0]}) - hf.bmin[0]) * ics)));
        const int x1 = std::min(
            hf.width - 1, static_cast<int>(std::floor((std::max({a[0], b[0], c[0]}) - hf.bmin[0]) * ics)));
        const int z0 =
            std::max(0, static_cast<int>(std::floor((std::min({a[2], b[2], c[2]}) - hf.bmin[2]) * ics)));
        const int z1 = std::min(
            hf.height - 1, static_cast<int>(std::floor((std::max({a[2], b[2], c[2]}) - hf.bmin[2]) * ics)));
        // A volume that starts below the grid is filled from cell 0.
        const int smin =
            std::clamp(static_cast<int>(std::floor((floorY - hf.bmin[1]) * ich)), 0, RC_SPAN_MAX_HEIGHT);
        for (int z = z0; z <= z1; ++z) {
            const float pz = hf.bmin[2] + (z + 0.5f) * hf.cs;
            for (int x = x0; x <= x1; ++x) {
                const float px = hf.bmin[0] + (x + 0.5f) * hf.cs;
                const float wa = ((b[2] - c[2]) * (px - c[0]) + (c[0] - b[0]) * (pz - c[2])) * invDet;
                const float wb = ((c[2] - a[2]) * (px - c[0]) + (a[0] - c[0]) * (pz - c[2])) * invDet;
                const float wc = 1.0f - wa - wb;
                // A cell centre on the edge shared by two triangles passes for both; the second
                // span merges with the first.
                if (wa < 0 || wb < 0 || wc < 0) continue;
                const float y = wa * a[1] + wb * b[1] + wc * c[1];
                const int smax =
                    std::clamp(static_cast<int>(std::floor((y - hf.bmin[1]) * ich)), 0, RC_SPAN_MAX_HEIGHT);
                // The bottom face lies at floorY itself, so its column is empty and is skipped.
                // For a box from y 0 to 3 with 0.1 m cells, the top face fills about 30 cells.
                if (smax <= smin) continue;
                // RC_NULL_AREA is the lowest code, and a merge keeps the higher code when the tops
                // are within flagMergeThr. The column therefore swallows surfaces deep inside the
                // volume while the roof just above it keeps its own area.
                rcAddSpan(&ctx, hf, x, z, static_cast<unsigned short>(smin),
                          static_cast<unsigned short>(smax), RC_NULL_AREA, flagMergeThr);
            }
        }
    }
}

/// Clears the "Not Walkable" spans once they have won their merges.
void ClearBlockedSpans(rcHeightfield& hf) {
    for (int i = 0; i < hf.width * hf.height; ++i)
        for (rcSpan* s = hf.spans[i]; s; s = s->next)
            if (s->area == kBlockCode) s->area = RC_NULL_AREA;
}

// Runs the Recast steps for one tile and leaves tile data, an error or neither in `out`. It reads
// the shared settings and soup and writes only to its own arguments, so several tiles can be built
// at once.
void BuildTile(const NavMeshBuildSettings& s, const rcConfig& base, const Soup& soup,
               const std::vector<int>& tileTris, int tx, int ty, BakeContext& ctx, TileResult& out) {
    if (tileTris.empty()) return;
    rcConfig cfg = base;
    const float tileWorld = cfg.tileSize * cfg.cs;
    // The tile's grid is widened by the border on each side. With 256 cells of 0.2 m and a border
    // of 5 cells, tile 1 covers 51.2 to 102.4 m from the origin and rasterises 50.2 to 103.4 m.
    cfg.bmin[0] = base.bmin[0] + tx * tileWorld - cfg.borderSize * cfg.cs;
    cfg.bmin[2] = base.bmin[2] + ty * tileWorld - cfg.borderSize * cfg.cs;
    cfg.bmax[0] = base.bmin[0] + (tx + 1) * tileWorld + cfg.borderSize * cfg.cs;
    cfg.bmax[2] = base.bmin[2] + (ty + 1) * tileWorld + cfg.borderSize * cfg.cs;

    std::vector<int> tris;
    std::vector<unsigned char> areas;
    tris.reserve(tileTris.size() * 3);
    areas.reserve(tileTris.size());
    for (int t : tileTris) {
        // Only the triangle list is cut down to the tile; the indices still point into the soup's
        // full vertex array, which is passed along whole.
        tris.insert(tris.end(), {soup.tris[t * 3], soup.tris[t * 3 + 1], soup.tris[t * 3 + 2]});
        areas.push_back(soup.areas[t]);
    }

    TileScratch w;
    auto fail = [&](const char* step) {
        out.error = std::string(step) + (ctx.errors.empty() ? "" : ": " + ctx.errors);
    };
    w.hf = rcAllocHeightfield();
    if (!w.hf || !rcCreateHeightfield(&ctx, *w.hf, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch))
        return fail("heightfield");
    if (!rcRasterizeTriangles(&ctx, soup.verts.data(), static_cast<int>(soup.verts.size() / 3), tris.data(),
                              areas.data(), static_cast<int>(areas.size()), *w.hf, cfg.walkableClimb))
        return fail("rasterise");
    FillSolids(soup, tileTris, *w.hf, cfg.walkableClimb, ctx);
    // Has to follow the last step that adds spans, so the blocking code can win its merges, and
    // precede the filters, which take any non-null area for walkable.
    ClearBlockedSpans(*w.hf);
    // Low obstacles such as kerbs are made walkable first, so the ledge and headroom filters then
    // judge those spans too.
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *w.hf);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *w.hf);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *w.hf);

    w.chf = rcAllocCompactHeightfield();
    if (!w.chf || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *w.hf, *w.chf))
        return fail("compact heightfield");
    // The compact form replaces the heightfield from here on. Freeing it now lowers peak memory
    // while several tiles are in work, and the null keeps TileScratch from freeing it twice.
    rcFreeHeightField(w.hf);
    w.hf = nullptr;
    // Shrinks the walkable area by the agent's radius, so that later path queries can treat the
    // agent as a point.
    if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *w.chf)) return fail("erode");
    if (!rcBuildDistanceField(&ctx, *w.chf)) return fail("distance field");
    // Regions are grown from the distance field, so that step has to come first. Cells within
    // borderSize of the edge are kept out of the walkable regions.
    if (!rcBuildRegions(&ctx, *w.chf, cfg.borderSize, cfg.minRegionArea, cfg.mergeRegionArea))
        return fail("regions");
    w.cset = rcAllocContourSet();
    if (!w.cset || !rcBuildContours(&ctx, *w.chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *w.cset))
        return fail("contours");
    // Nothing walkable is left after filtering and erosion; the tile stays empty without counting
    // as failed.
    if (w.cset->nconts == 0) return;
    w.pmesh = rcAllocPolyMesh();
    if (!w.pmesh || !rcBuildPolyMesh(&ctx, *w.cset, cfg.maxVertsPerPoly, *w.pmesh)) return fail("polygons");
    w.dmesh = rcAllocPolyMeshDetail();
    if (!w.dmesh || !rcBuildPolyMeshDetail(&ctx, *w.pmesh, *w.chf, cfg.detailSampleDist,
                                           cfg.detailSampleMaxError, *w.dmesh))
        return fail("detail mesh");
    rcPolyMesh& pm = *w.pmesh;
    if (pm.npolys == 0) return;
    // Detour indexes a tile's vertices with 16 bits and would refuse this tile anyway; checking
    // here gives a message that says what to change.
    if (pm.nverts >= 0xffff) return fail("too many vertices in one tile (lower tileSize)");
    for (int i = 0; i < pm.npolys; ++i) {
        // Undoes the + 1 from Flatten and sets one flag bit per area: code 4 becomes area 3 with
        // flag 8. A code outside the range becomes area 0.
        const int area = pm.areas[i] >= 1 && pm.areas[i] <= NavMesh::kMaxAreas ? pm.areas[i] - 1 : 0;
        pm.areas[i] = static_cast<unsigned char>(area);
        pm.flags[i] = static_cast<unsigned short>(1u << area);
    }

    dtNavMeshCreateParams p{};
    p.verts = pm.verts;
    p.vertCount = pm.nverts;
    p.polys = pm.polys;
    p.polyAreas = pm.areas;
    p.polyFlags = pm.flags;
    p.polyCount = pm.npolys;
    p.nvp = pm.nvp;
    p.detailMeshes = w.dmesh->meshes;
    p.detailVerts = w.dmesh->verts;
    p.detailVertsCount = w.dmesh->nverts;
    p.detailTris = w.dmesh->tris;
    p.detailTriCount = w.dmesh->ntris;
    // These three are in metres, unlike the cell counts of the same names in cfg.
    p.walkableHeight = s.agentHeight;
    p.walkableRadius = s.agentRadius;
    p.walkableClimb = s.agentClimb;
    p.tileX = tx;
    p.tileY = ty;
    p.tileLayer = 0;
    // The polygon mesh's bounds no longer include the border, while those in cfg do.
    rcVcopy(p.bmin, pm.bmin);
    rcVcopy(p.bmax, pm.bmax);
    p.cs = cfg.cs;
    p.ch = cfg.ch;
    p.buildBvTree = true;
    if (!dtCreateNavMeshData(&p, &out.data, &out.size)) return fail("tile data");
    out.polys = pm.npolys;
}

// Smallest number of bits that can number v items: 1 gives 0, 5 gives 3 and 8 gives 3.
int Log2Ceil(unsigned v) {
    int bits = 0;
    while ((1u << bits) < v) ++bits;
    return bits;
}

}  // namespace

// Returns null, after logging the reason, for unusable settings, nothing walkable, a failed tile
// or a mesh that does not fit its ids. The calling thread bakes too and returns only when all
// workers are done.
std::unique_ptr<NavMeshData> NavMeshBuilder::BuildNavMeshData(const NavMeshBuildSettings& settings,
                                                              const std::vector<NavMeshBuildSource>& sources,
                                                              int workerThreads) {
    const auto started = std::chrono::steady_clock::now();
    const char* typeName = NavMeshBuildSettings::AgentTypeName(settings.agentTypeID);
    NavMeshBuildSettings s = settings;
    if (s.voxelSize <= 0.01f || s.voxelHeight <= 0.01f || s.tileSize < 16 || s.agentHeight <= 0 ||
        s.agentRadius < 0) {
        Log::Error(
            "navigation bake for \"{}\": voxelSize and voxelHeight must be above 0.01 m, tileSize at "
            "least 16 and the agent's height above 0",
            typeName);
        return nullptr;
    }
    Soup soup;
    Flatten(s, sources, soup);
    if (soup.walkableTris == 0) {
        Log::Error("navigation bake for \"{}\": nothing walkable in {} sources", typeName, sources.size());
        return nullptr;
    }

    rcConfig cfg{};
    cfg.cs = s.voxelSize;
    cfg.ch = s.voxelHeight;
    cfg.walkableSlopeAngle = s.agentSlope;
    // Each rounding goes against the agent: height and radius up, climb down. The humanoid preset
    // gives 18 cells of height, 4 of climb and a radius of 2.
    cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / cfg.ch));
    cfg.walkableClimb = static_cast<int>(std::floor(s.agentClimb / cfg.ch));
    cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / cfg.cs));
    cfg.maxEdgeLen = static_cast<int>(s.maxEdgeLength / cfg.cs);
    cfg.maxSimplificationError = s.maxSimplificationError;
    // From square metres to cells: 2 m² at 0.2 m per cell is about 50 cells.
    cfg.minRegionArea = static_cast<int>(s.minRegionArea / (cfg.cs * cfg.cs));
    cfg.mergeRegionArea = static_cast<int>(20.0f / (cfg.cs * cfg.cs));
    cfg.maxVertsPerPoly = kVertsPerPoly;
    cfg.tileSize = s.tileSize;
    // Erosion also eats inward from the edge of the grid. A border wider than the radius keeps
    // that outside the tile proper, so neighbouring tiles meet without a gap.
    cfg.borderSize = cfg.walkableRadius + 3;
    cfg.width = cfg.tileSize + cfg.borderSize * 2;
    cfg.height = cfg.tileSize + cfg.borderSize * 2;
    cfg.detailSampleDist = cfg.cs * 6.0f;
    cfg.detailSampleMaxError = cfg.ch;
    rcVcopy(cfg.bmin, soup.bmin);
    rcVcopy(cfg.bmax, soup.bmax);
    // Surfaces rasterise up to the top of their cell; starting the grid just under the lowest one puts
    // that surface (and every one a whole number of cells above it) at its true height.
    cfg.bmin[1] -= 0.999f * cfg.ch;
    cfg.bmax[1] += s.agentHeight;

    int gw = 0, gh = 0;
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &gw, &gh);
    // Rounds up to whole tiles: 500 cells at 256 per tile give (500 + 255) / 256 = 2. At least one
    // tile is kept even if the geometry has no extent along an axis.
    const int tw = std::max(1, (gw + cfg.tileSize - 1) / cfg.tileSize);
    const int th = std::max(1, (gh + cfg.tileSize - 1) / cfg.tileSize);
    const float tileWorld = cfg.tileSize * cfg.cs;

    // Triangles per tile, by their boxes (with the tile border each tile rasterises around itself).
    std::vector<std::vector<int>> tileTris(static_cast<size_t>(tw) * th);
    const float margin = cfg.borderSize * cfg.cs;
    const int ntris = static_cast<int>(soup.areas.size());
    for (int t = 0; t < ntris; ++t) {
        float mnx = 1e30f, mnz = 1e30f, mxx = -1e30f, mxz = -1e30f;
        for (int k = 0; k < 3; ++k) {
            const float* v = &soup.verts[soup.tris[t * 3 + k] * 3];
            mnx = std::min(mnx, v[0]);
            mxx = std::max(mxx, v[0]);
            mnz = std::min(mnz, v[2]);
            mxz = std::max(mxz, v[2]);
        }
        // The margin also lists a triangle with neighbours whose border it touches. With 51.2 m
        // tiles and a 1 m margin, one from 50.5 to 51 m lands in tiles 0 and 1. The clamp handles
        // margins that reach past the outermost tiles.
        const int x0 =
            std::clamp(static_cast<int>(std::floor((mnx - margin - cfg.bmin[0]) / tileWorld)), 0, tw - 1);
        const int x1 =
            std::clamp(static_cast<int>(std::floor((mxx + margin - cfg.bmin[0]) / tileWorld)), 0, tw - 1);
        const int z0 =
            std::clamp(static_cast<int>(std::floor((mnz - margin - cfg.bmin[2]) / tileWorld)), 0, th - 1);
        const int z1 =
            std::clamp(static_cast<int>(std::floor((mxz + margin - cfg.bmin[2]) / tileWorld)), 0, th - 1);
        for (int z = z0; z <= z1; ++z)
            for (int x = x0; x <= x1; ++x) tileTris[static_cast<size_t>(z) * tw + x].push_back(t);
    }

    // Sized before the threads start and not resized while they run, so each worker can write to
    // its tile's slot without a lock.
    std::vector<TileResult> results(tileTris.size());
    std::atomic<int> next{0};
    auto worker = [&] {
        BakeContext ctx;
        // The shared counter hands each tile to exactly one worker, and a thread that drew cheap
        // tiles simply takes more. i % tw and i / tw reverse the row-by-row numbering used for
        // tileTris.
        for (int i = next++; i < static_cast<int>(results.size()); i = next++) {
            ctx.errors.clear();
            BuildTile(s, cfg, soup, tileTris[i], i % tw, i / tw, ctx, results[i]);
        }
    };
    int threads = workerThreads > 0 ? workerThreads : static_cast<int>(std::thread::hardware_concurrency());
    // hardware_concurrency() may return 0, which becomes 1 here; more threads than tiles would
    // have nothing to do.
    threads = std::clamp(threads, 1, static_cast<int>(results.size()));
    std::vector<std::thread> pool;
    // Counts from 1 because the calling thread is the first worker.
    for (int i = 1; i < threads; ++i) pool.emplace_back(worker);
    worker();
    // The results may be read only after every thread has joined.
    for (auto& t : pool) t.join();

    int tiles = 0, maxPolys = 0, totalPolys = 0;
    bool failed = false;
    for (size_t i = 0; i < results.size(); ++i) {
        const TileResult& r = results[i];
        // The loop runs on after an error, so one bake reports all of its failed tiles.
        if (!r.error.empty()) {
            Log::Error("navigation bake for \"{}\": tile ({}, {}) failed at {}", typeName, i % tw, i / tw,
                       r.error);
            failed = true;
        }
        if (!r.data) continue;
        ++tiles;
        maxPolys = std::max(maxPolys, r.polys);
        totalPolys += r.polys;
    }
    auto freeTiles = [&] {
        // Tiles without data hold null, which dtFree ignores.
        for (TileResult& r : results) dtFree(r.data);
    };
    if (failed || tiles == 0) {
        if (!failed)
            Log::Error(
                "navigation bake for \"{}\": no walkable surface is large enough for the agent "
                "(radius {} m, height {} m)",
                typeName, s.agentRadius, s.agentHeight);
        freeTiles();
        return nullptr;
    }
    // 32-bit polygon ids: tile bits + polygon bits leave at least 10 bits of salt.
    const int tileBits = Log2Ceil(static_cast<unsigned>(tiles));
    const int polyBits = Log2Ceil(static_cast<unsigned>(maxPolys));
    // Detour's init fails with fewer than 10 salt bits, hence 32 - 10 = 22. 1024 tiles (10 bits)
    // of up to 4096 polygons (12 bits) just fit.
    if (tileBits + polyBits > 22) {
        Log::Error(
            "navigation bake for \"{}\": {} tiles of up to {} polygons do not fit the mesh's ids; raise "
            "tileSize or voxelSize",
            typeName, tiles, maxPolys);
        freeTiles();
        return nullptr;
    }

    auto data = std::make_unique<NavMeshData>();
    detail::NavMeshDataImpl& impl = data->impl();
    impl.settings = s;
    impl.bounds.SetMinMax({soup.bmin[0], soup.bmin[1], soup.bmin[2]},
                          {soup.bmax[0], soup.bmax[1], soup.bmax[2]});
    dtNavMeshParams params{};
    // The same lowered corner that BuildTile measured its tiles from; Detour uses it to find the
    // tile under a position, so the two have to agree.
    rcVcopy(params.orig, cfg.bmin);
    params.tileWidth = tileWorld;
    params.tileHeight = tileWorld;
    params.maxTiles = 1 << tileBits;
    params.maxPolys = 1 << polyBits;
    impl.mesh = dtAllocNavMesh();
    if (!impl.mesh || dtStatusFailed(impl.mesh->init(&params))) {
        Log::Error("navigation bake for \"{}\": the mesh could not be set up", typeName);
        freeTiles();
        return nullptr;
    }
    for (TileResult& r : results) {
        if (!r.data) continue;
        // With DT_TILE_FREE_DATA the mesh frees the buffer itself once the tile is added. If
        // adding fails, the buffer still belongs to this function and is freed here.
        if (dtStatusFailed(impl.mesh->addTile(r.data, r.size, DT_TILE_FREE_DATA, 0, nullptr))) {
            dtFree(r.data);
            Log::Error("navigation bake for \"{}\": a tile could not be added", typeName);
        }
        r.data = nullptr;
    }
    impl.tileCount = tiles;
    impl.polygonCount = totalPolys;
    data->name = std::string(typeName) + " NavMesh";
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
    Log::Info("navigation bake for \"{}\": {} tiles, {} polygons in {:.0f} ms", typeName, tiles, totalPolys,
              ms);
    return data;
}

}  // namespace engine
