/*
 * Turns a baked navigation mesh into one block of bytes and back, and registers the loader for
 * ".navmesh" assets. Save builds the body in memory through Writer, then puts a header with its
 * length and checksum in front. Loading reverses this: the header is verified first, Reader hands
 * out the fields in the order Save wrote them, and CheckTile inspects each tile before Detour
 * takes it over. The file has no field tags, so the writing and reading sides must change
 * together. A failed load logs its reason and returns null, which the resource loader replaces
 * with an empty mesh.
 */
#include "engine/nav/NavMeshData.h"

#include <DetourAlloc.h>
#include <DetourCommon.h>
#include <DetourNavMesh.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

#include "engine/core/FileText.h"
#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/core/Resources.h"
#include "engine/nav/detail/NavMeshDataImpl.h"
#include "engine/nav/detail/NavModule.h"

namespace engine {

namespace {

// File layout (native byte order, as Detour's tile data is): magic, version, then (from version 2) the
// byte count and a checksum of the rest; the rest is the bake settings, bounds, the mesh's tile grid, then
// each tile as its byte count and Detour's tile data. Version 1 files (no checksum) still load.
constexpr char kMagic[4] = {'O', 'C', 'N', 'M'};
// Loading accepts exactly this version and version 1. Raising the number makes files of the
// present version unreadable unless LoadFromMemory gains a branch for them.
constexpr uint32_t kVersion = 2;
// 24 bytes: magic at 0, version at 4, body size at 8, checksum at 16. LoadFromMemory reads the
// last two at those literal offsets.
constexpr size_t kHeaderSize = 4 + 4 + 8 + 8;
// Far above any city: a grid this large is a damaged count, refused before anything is allocated for it.
constexpr int32_t kMaxTiles = 1 << 16;
// Limits the per-tile maximum a file may declare; CheckTile then holds each tile to the file's own
// figure, which may be lower.
constexpr int32_t kMaxPolysPerTile = 1 << 16;
constexpr float kMinTileSide = 1.0f;  // metres
// A detail triangle's flags hold two bits per edge; the low one marks an edge on the polygon's outline.
constexpr unsigned char kAnyOutlineEdge = 0x15;

// The cast to unsigned char gives the same result whether plain char is signed or not, and the
// multiplication wraps modulo 2^64 by design of unsigned arithmetic. Both constants are part of
// the file format: changing either makes every saved version 2 file fail its check.
uint64_t Checksum(const char* p, size_t n) {
    uint64_t h = 1469598103934665603ull;  // 64-bit FNV-1a
    for (size_t i = 0; i < n; ++i) {
        h ^= static_cast<unsigned char>(p[i]);
        h *= 1099511628211ull;
    }
    return h;
}

// Appends raw bytes to a vector it only refers to, so the vector must outlive the writer. Put
// copies a value's memory as it stands, which suits plain numbers but not types holding pointers.
// Callers name int32_t or uint64_t explicitly where the width on disk must not follow the
// variable's type.
class Writer {
public:
    explicit Writer(std::vector<char>& out) : out_(out) {}
    template <class T>
    void Put(const T& v) {
        Bytes(reinterpret_cast<const unsigned char*>(&v), sizeof v);
    }
    void Bytes(const unsigned char* p, size_t n) { out_.insert(out_.end(), p, p + n); }

private:
    std::vector<char>& out_;
};

// A forward-only cursor over the file's bytes. It keeps references to the bytes and the file name,
// so both must outlive it. The starting offset must not lie past the end, or the unsigned
// subtraction in left() would wrap to a huge number.
class Reader {
public:
    Reader(const std::vector<char>& bytes, const std::string& file, size_t start = 0)
        : b_(bytes), file_(file), pos_(start) {}
    size_t left() const { return b_.size() - pos_; }
    template <class T>
    bool Get(T& v, const char* what) {
        // The bounds test comes before the copy, and a failed read leaves the cursor where it was,
        // so the message names the byte at which the missing field begins. memcpy is used because
        // fields can sit at unaligned offsets.
        if (pos_ + sizeof v > b_.size()) return Fail(what);
        std::memcpy(&v, b_.data() + pos_, sizeof v);
        pos_ += sizeof v;
        return true;
    }
    bool Bytes(unsigned char* p, int n, const char* what) {
        // The sign is tested before the cast: -1 converted to size_t would be enormous and the
        // addition could wrap past the bounds test.
        if (n < 0 || pos_ + static_cast<size_t>(n) > b_.size()) return Fail(what);
        std::memcpy(p, b_.data() + pos_, static_cast<size_t>(n));
        pos_ += static_cast<size_t>(n);
        return true;
    }
    // Returns false in every case, so a reading method can log and report failure in one
    // statement.
    bool Fail(const std::string& what) {
        Log::Error("{}: a navigation mesh file ends early or is damaged at byte {}: expected {}", file_, pos_,
                   what);
        return false;
    }

private:
    const std::vector<char>& b_;
    const std::string& file_;
    size_t pos_ = 0;
};

/// Finite and within a thousand kilometres of the origin: the library squares differences of coordinates,
/// and larger ones overflow to infinity and then to NaN, which its nearest-point searches cannot handle.
bool Finite(const float* v, int n) {
    // The negated comparison is what catches NaN: any comparison with NaN is false, so "not <="
    // refuses it, whereas a plain "> 1e6f" would let it through. Exactly 1000000 passes; an empty
    // array passes too.
    for (int i = 0; i < n; ++i)
        if (!(std::fabs(v[i]) <= 1e6f)) return false;
    return true;
}

/// Checks one tile's data the way Detour will read it: the library trusts every count and index in it, so
/// a damaged tile would be read out of bounds. Empty `why` when the tile is sound.
std::string CheckTile(const unsigned char* data, int size, int maxPolys) {
    // The header can only be copied once the tile is known to hold one, and all later checks rely
    // on the counts in it.
    if (size < static_cast<int>(sizeof(dtMeshHeader))) return "shorter than a tile header";
    dtMeshHeader h;
    std::memcpy(&h, data, sizeof h);
    if (h.magic != DT_NAVMESH_MAGIC || h.version != DT_NAVMESH_VERSION)
        return "not a tile of this library version";
    const int counts[] = {h.polyCount,       h.vertCount,      h.maxLinkCount, h.detailMeshCount,
                          h.detailVertCount, h.detailTriCount, h.bvNodeCount,  h.offMeshConCount};
    // The cap of 1048576 also keeps the int products below from overflowing: at 12 bytes per
    // vertex the largest vertex block is 12582912 bytes.
    for (int c : counts)
        if (c < 0 || c > (1 << 20)) return "a count out of range";
    if (h.polyCount > maxPolys) return "more polygons than the grid allows";
    // When adding a tile, Detour chains the links into a free list and ends it at index
    // maxLinkCount - 1, so a count of zero would write before the array.
    if (h.maxLinkCount < 1) return "no room for links";
    if (!Finite(h.bmin, 3) || !Finite(h.bmax, 3) || !std::isfinite(h.bvQuantFactor)) return "bad bounds";
    // Sizes of the tile's consecutive blocks, in the order Detour lays them out, each rounded up
    // to a multiple of 4. The position in this list is the number passed to at() below: 1
    // vertices, 2 polygons, 4 detail meshes, 5 detail vertices, 6 detail triangles, 7
    // bounding-volume nodes, 8 off-mesh connections. Block 3, the links, is only measured, since
    // Detour fills it when the tile is added.
    const int64_t parts[] = {dtAlign4(sizeof(dtMeshHeader)),
                             dtAlign4(static_cast<int>(sizeof(float)) * 3 * h.vertCount),
                             dtAlign4(static_cast<int>(sizeof(dtPoly)) * h.polyCount),
                             dtAlign4(static_cast<int>(sizeof(dtLink)) * h.maxLinkCount),
                             dtAlign4(static_cast<int>(sizeof(dtPolyDetail)) * h.detailMeshCount),
                             dtAlign4(static_cast<int>(sizeof(float)) * 3 * h.detailVertCount),
                             dtAlign4(4 * h.detailTriCount),
                             dtAlign4(static_cast<int>(sizeof(dtBVNode)) * h.bvNodeCount),
                             dtAlign4(static_cast<int>(sizeof(dtOffMeshConnection)) * h.offMeshConCount)};
    int64_t offsets[std::size(parts)];
    int64_t total = 0;
    // Each block starts where the previous ones end: if the first block takes 100 bytes and the
    // second 120, the third starts at 220.
    for (size_t i = 0; i < std::size(parts); ++i) {
        offsets[i] = total;
        total += parts[i];
    }
    // Must precede every use of at(): it proves that all the blocks lie inside the tile. It also
    // bounds the vectors allocated below by the tile's real size. Spare bytes at the end are
    // accepted.
    if (total > size) return "counts that need more bytes than the tile holds";
    auto at = [&](int part) { return data + offsets[part]; };
    std::vector<float> verts(static_cast<size_t>(h.vertCount) * 3);
    if (!verts.empty()) std::memcpy(verts.data(), at(1), verts.size() * sizeof(float));
    if (!Finite(verts.data(), static_cast<int>(verts.size()))) return "a vertex out of range";
    // The off-mesh polygons must fit between offMeshBase and the end of the polygons. With 10
    // polygons and a base of 8, at most 2 connections pass.
    if (h.offMeshBase < 0 || h.offMeshBase > h.polyCount || h.offMeshConCount > h.polyCount - h.offMeshBase)
        return "off-mesh connections outside the polygons";
    std::vector<dtPoly> polys(static_cast<size_t>(h.polyCount));
    if (!polys.empty()) std::memcpy(polys.data(), at(2), polys.size() * sizeof(dtPoly));
    std::vector<dtPolyDetail> details(static_cast<size_t>(h.detailMeshCount));
    if (!details.empty()) std::memcpy(details.data(), at(4), details.size() * sizeof(dtPolyDetail));
    const unsigned char* tris = at(6);
    for (int i = 0; i < h.polyCount; ++i) {
        const dtPoly& p = polys[static_cast<size_t>(i)];
        const bool offMesh = p.getType() == DT_POLYTYPE_OFFMESH_CONNECTION;
        if (p.getType() != DT_POLYTYPE_GROUND && !offMesh) return "a polygon of an unknown type";
        // Ground polygons come first and off-mesh ones fill the rest from offMeshBase on, so the
        // index alone decides which type is expected.
        if (offMesh != (i >= h.offMeshBase)) return "an off-mesh polygon out of place";
        // An off-mesh polygon is a link between two end points, so 2 corners are enough; a ground
        // polygon needs an area, hence 3.
        if (p.vertCount < (offMesh ? 2 : 3) || p.vertCount > DT_VERTS_PER_POLYGON)
            return "a polygon with a wrong number of corners";
        for (int j = 0; j < p.vertCount; ++j) {
            if (p.verts[j] >= h.vertCount) return "a polygon corner past the vertices";
            const unsigned short n = p.neis[j];
            // Zero means no neighbour, and a value with DT_EXT_LINK set describes a border to
            // another tile instead of an index. Otherwise the value is the polygon index plus one:
            // with 5 polygons, 5 means polygon 4 and passes, while 6 is refused.
            if (n != 0 && !(n & DT_EXT_LINK) && n - 1 >= h.polyCount) return "a neighbour past the polygons";
        }
        // Off-mesh polygons have no detail mesh, so detailMeshCount needs to cover just the ground
        // polygons before them.
        if (offMesh) continue;
        if (i >= h.detailMeshCount) return "a polygon without its detail mesh";
        const dtPolyDetail& d = details[static_cast<size_t>(i)];
        // Added in 64 bits because triBase is a 32-bit unsigned value: 4294967295 plus 1 would
        // wrap to 0 and pass.
        if (static_cast<int64_t>(d.triBase) + d.triCount > h.detailTriCount)
            return "detail triangles past the end";
        // Closest-point queries walk a polygon's detail triangles and assume there is at least one.
        if (d.triCount == 0) return "a polygon without detail triangles";
        // A height query off the triangles measures against outline edges, and assumes there are some.
        bool outline = false;
        for (unsigned t = 0; t < d.triCount; ++t) {
            // A detail triangle is 4 bytes: three corner numbers, then the edge flags. The range
            // test above keeps this pointer inside the block.
            const unsigned char* tri = tris + (d.triBase + t) * 4;
            outline = outline || (tri[3] & kAnyOutlineEdge) != 0;
            for (int k = 0; k < 3; ++k) {
                const unsigned char v = tri[k];
                // Corner numbers below vertCount mean the polygon's own corners, already checked;
                // higher ones count on from vertBase in the detail vertices. With 4 corners and a
                // vertBase of 20, corner 6 is detail vertex 22, so at least 23 must exist.
                if (v >= p.vertCount &&
                    static_cast<int64_t>(d.vertBase) + (v - p.vertCount) >= h.detailVertCount)
                    return "a detail triangle corner past the vertices";
            }
            // Closest-point queries need an edge of every triangle to measure against; a triangle with a
            // repeated corner can leave them none.
            if (tri[0] == tri[1] || tri[1] == tri[2] || tri[0] == tri[2])
                return "a degenerate detail triangle";
        }
        if (!outline) return "a polygon whose detail triangles have no outline edge";
    }
    std::vector<float> detailVerts(static_cast<size_t>(h.detailVertCount) * 3);
    if (!detailVerts.empty()) std::memcpy(detailVerts.data(), at(5), detailVerts.size() * sizeof(float));
    if (!Finite(detailVerts.data(), static_cast<int>(detailVerts.size())))
        return "a detail vertex out of range";
    for (int i = 0; i < h.bvNodeCount; ++i) {
        dtBVNode n;
        std::memcpy(&n, at(7) + static_cast<size_t>(i) * sizeof n, sizeof n);
        // A non-negative i is a leaf's polygon index; a negative one tells the traversal how many
        // nodes to skip when the box is missed. The skip may land on the end of the array but not
        // beyond: in a tree of 7 nodes, node 4 may hold -3 but not -4.
        if (n.i >= h.polyCount || n.i < -(h.bvNodeCount - i)) return "a bounding-volume node out of range";
    }
    for (int i = 0; i < h.offMeshConCount; ++i) {
        dtOffMeshConnection c;
        std::memcpy(&c, at(8) + static_cast<size_t>(i) * sizeof c, sizeof c);
        // Connection k must name polygon offMeshBase + k, the pairing Detour relies on. The six
        // floats in pos are the two end points.
        if (c.poly != h.offMeshBase + i || !Finite(c.pos, 6) || !std::isfinite(c.rad))
            return "an off-mesh connection that does not match its polygon";
    }
    return {};
}

// The order here is the file format, and GetSettings repeats it. Fields put without an explicit
// type are stored in their declared type, so changing that type in the settings struct changes the
// layout as well.
void PutSettings(Writer& w, const NavMeshBuildSettings& s) {
    w.Put<int32_t>(s.agentTypeID);
    w.Put(s.agentRadius);
    w.Put(s.agentHeight);
    w.Put(s.agentClimb);
    w.Put(s.agentSlope);
    w.Put(s.voxelSize);
    w.Put(s.voxelHeight);
    w.Put<int32_t>(s.tileSize);
    w.Put(s.minRegionArea);
    w.Put(s.maxEdgeLength);
    w.Put(s.maxSimplificationError);
}

bool GetSettings(Reader& r, NavMeshBuildSettings& s) {
    int32_t type = 0, tile = 0;
    // The chain stops at the first failed read, so one error is logged rather than one for each
    // remaining field. The settings may then be partly filled; LoadFromMemory drops the whole
    // object in that case.
    bool ok = r.Get(type, "the agent type") && r.Get(s.agentRadius, "the agent radius") &&
              r.Get(s.agentHeight, "the agent height") && r.Get(s.agentClimb, "the agent climb") &&
              r.Get(s.agentSlope, "the agent slope") && r.Get(s.voxelSize, "the voxel size") &&
              r.Get(s.voxelHeight, "the voxel height") && r.Get(tile, "the tile size") &&
              r.Get(s.minRegionArea, "the minimum region area") &&
              r.Get(s.maxEdgeLength, "the edge length") &&
              r.Get(s.maxSimplificationError, "the simplification error");
    s.agentTypeID = type;
    s.tileSize = tile;
    return ok;
}

const Registrar registration([] {
    Class<NavMeshData, Object>("NavMeshData");
    // A file that cannot be read (logged) still loads, as an empty mesh: a scene placing it then bakes its
    // mesh at load instead of failing as a whole.
    Resources::RegisterLoader(".navmesh", &TypeOf<NavMeshData>(),
                              [](const std::string& path, const std::string&) {
                                  std::unique_ptr<NavMeshData> d = NavMeshData::LoadFromFile(path);
                                  // The placeholder answers false to hasMesh(), and Save refuses
                                  // to write it.
                                  if (!d) d = std::make_unique<NavMeshData>();
                                  return std::unique_ptr<Object>(d.release());
                              });
});

}  // namespace

// Creates the implementation object at once, so the accessors can dereference it without a null
// check even when no mesh is loaded.
NavMeshData::NavMeshData() : impl_(std::make_unique<detail::NavMeshDataImpl>()) {
    detail::SetObjectType(this, &TypeOf<NavMeshData>());
}

NavMeshData::~NavMeshData() {
    // Runs in the destructor's body, while impl_ still exists, so the module is told before the
    // mesh data goes away. With no module there is nobody to notify.
    if (NavModule* m = NavModule::Get()) m->DataDestroyed(this);
}

const NavMeshBuildSettings& NavMeshData::buildSettings() const { return impl_->settings; }
Bounds NavMeshData::bounds() const { return impl_->bounds; }
int NavMeshData::tileCount() const { return impl_->tileCount; }
int NavMeshData::polygonCount() const { return impl_->polygonCount; }
bool NavMeshData::hasMesh() const { return impl_->mesh != nullptr; }

bool NavMeshData::Save(const std::string& path) const {
    const dtNavMesh* mesh = impl_->mesh;
    if (!mesh) {
        Log::Error("{}: this navigation mesh is empty; nothing saved", path);
        return false;
    }
    // The body is finished before the header is written, because the header in front of it needs
    // its length and checksum.
    std::vector<char> body;
    Writer w(body);
    PutSettings(w, impl_->settings);
    const Vector3 mn = impl_->bounds.min(), mx = impl_->bounds.max();
    for (float v : {mn.x, mn.y, mn.z, mx.x, mx.y, mx.z}) w.Put(v);
    const dtNavMeshParams* p = mesh->getParams();
    for (float v : {p->orig[0], p->orig[1], p->orig[2], p->tileWidth, p->tileHeight}) w.Put(v);
    w.Put<int32_t>(p->maxTiles);
    w.Put<int32_t>(p->maxPolys);
    // Gathered before writing because the count precedes the tiles in the file. getMaxTiles() is
    // the grid's capacity, and slots without tile data are skipped.
    std::vector<const dtMeshTile*> tiles;
    for (int i = 0; i < mesh->getMaxTiles(); ++i) {
        const dtMeshTile* t = mesh->getTile(i);
        if (t && t->header && t->dataSize > 0) tiles.push_back(t);
    }
    w.Put<int32_t>(static_cast<int32_t>(tiles.size()));
    w.Put<int32_t>(impl_->polygonCount);
    for (const dtMeshTile* t : tiles) {
        w.Put<int32_t>(t->dataSize);
        w.Bytes(t->data, static_cast<size_t>(t->dataSize));
    }
    std::vector<char> file;
    Writer head(file);
    head.Bytes(reinterpret_cast<const unsigned char*>(kMagic), 4);
    head.Put(kVersion);
    head.Put<uint64_t>(body.size());
    head.Put<uint64_t>(Checksum(body.data(), body.size()));
    file.insert(file.end(), body.begin(), body.end());

    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    if (!f) {
        Log::Error("{}: cannot open the file for writing", path);
        return false;
    }
    f.write(file.data(), static_cast<std::streamsize>(file.size()));
    // Closing flushes what the stream still buffers, so a full disk may show up only here; the
    // state is therefore tested after the close.
    f.close();
    if (!f) {
        Log::Error("{}: writing the navigation mesh failed (disk full?)", path);
        return false;
    }
    return true;
}

std::unique_ptr<NavMeshData> NavMeshData::LoadFromFile(const std::string& path) {
    std::string text, error;
    if (!ReadFileText(path, text, error)) {
        Log::Error("{} (a navigation mesh)", error);
        return nullptr;
    }
    // Decoding is left to LoadFromMemory, so files and in-memory bytes pass the same checks.
    return LoadFromMemory(std::vector<char>(text.begin(), text.end()), path);
}

std::unique_ptr<NavMeshData> NavMeshData::LoadFromMemory(const std::vector<char>& bytes,
                                                         const std::string& path) {
    // Eight bytes cover the magic and the version, which makes both the comparison here and the
    // version copy below stay within the buffer.
    if (bytes.size() < 8 || std::memcmp(bytes.data(), kMagic, 4) != 0) {
        Log::Error(
            "{}: not a navigation mesh file (expected it to start with \"OCNM\"; bake it again with "
            "NavMeshData::Save)",
            path);
        return nullptr;
    }
    uint32_t version = 0;
    std::memcpy(&version, bytes.data() + 4, sizeof version);
    // In a version 1 file the settings follow the version directly, at byte 8; version 2 moves the
    // start past its longer header.
    size_t start = 8;
    if (version == kVersion) {
        // The whole file is checked before the navigation library sees any of it.
        uint64_t size = 0, sum = 0;
        if (bytes.size() < kHeaderSize) {
            Log::Error("{}: the navigation mesh file is cut short in its header", path);
            return nullptr;
        }
        std::memcpy(&size, bytes.data() + 8, sizeof size);
        std::memcpy(&sum, bytes.data() + 16, sizeof sum);
        // The sizes must match exactly, so a shortened file and one with extra bytes are both
        // refused: a file of 1000 bytes must state 976. The header length test above keeps the
        // subtraction from wrapping.
        if (size != bytes.size() - kHeaderSize) {
            Log::Error(
                "{}: the navigation mesh file holds {} bytes after its header, not the {} it was saved with",
                path, bytes.size() - kHeaderSize, size);
            return nullptr;
        }
        if (Checksum(bytes.data() + kHeaderSize, bytes.size() - kHeaderSize) != sum) {
            Log::Error("{}: the navigation mesh file is damaged (its checksum does not match)", path);
            return nullptr;
        }
        start = kHeaderSize;
    } else if (version != 1) {
        Log::Error("{}: navigation mesh file version {}, expected {}; bake it again", path, version,
                   kVersion);
        return nullptr;
    }
    Reader r(bytes, path, start);
    // Filled step by step from here on; each early return discards it, so a caller gets a complete
    // mesh or null.
    auto data = std::make_unique<NavMeshData>();
    detail::NavMeshDataImpl& impl = data->impl();
    float b[6];
    dtNavMeshParams params{};
    int32_t maxTiles = 0, maxPolys = 0, tileCount = 0, polygonCount = 0;
    // From here the reads follow Save's order: settings, bounds, grid origin and tile size, the
    // four counts, then the tiles.
    if (!GetSettings(r, impl.settings)) return nullptr;
    for (float& v : b)
        if (!r.Get(v, "the bounds")) return nullptr;
    for (float* v :
         {&params.orig[0], &params.orig[1], &params.orig[2], &params.tileWidth, &params.tileHeight})
        if (!r.Get(*v, "the tile grid")) return nullptr;
    if (!r.Get(maxTiles, "the tile count") || !r.Get(maxPolys, "the polygon count") ||
        !r.Get(tileCount, "the number of tiles") || !r.Get(polygonCount, "the number of polygons"))
        return nullptr;
    // The format stores a plain integer, so the range is enforced here.
    if (impl.settings.agentTypeID < 0 || impl.settings.agentTypeID >= kNavMeshAgentTypeCount) {
        Log::Error("{}: agent type {}, expected 0 (Humanoid) or 1 (Vehicle)", path,
                   impl.settings.agentTypeID);
        return nullptr;
    }
    // Compares the counts with each other as well as with the fixed limits: a file cannot hold
    // more tiles than its grid has slots. It must run before init, which allocates according to
    // maxTiles.
    if (tileCount < 0 || tileCount > maxTiles || maxTiles <= 0 || maxPolys <= 0 || maxTiles > kMaxTiles ||
        maxPolys > kMaxPolysPerTile || polygonCount < 0) {
        Log::Error("{}: {} tiles in a grid of {} tiles of {} polygons; the file is damaged", path, tileCount,
                   maxTiles, maxPolys);
        return nullptr;
    }
    // Queries walk every grid cell their box touches, so a grid of tiny tiles (a damaged size) would make
    // one query run for hours; baked tiles are tens of metres wide.
    if (!Finite(b, 6) || !Finite(params.orig, 3) || !(params.tileWidth >= kMinTileSide) ||
        !(params.tileHeight >= kMinTileSide) || !std::isfinite(params.tileWidth) ||
        !std::isfinite(params.tileHeight)) {
        Log::Error(
            "{}: the navigation mesh's bounds or tile grid are not usable numbers; the file is damaged",
            path);
        return nullptr;
    }
    params.maxTiles = maxTiles;
    params.maxPolys = maxPolys;
    impl.bounds.SetMinMax({b[0], b[1], b[2]}, {b[3], b[4], b[5]});
    impl.mesh = dtAllocNavMesh();
    // init can refuse counts that passed the limits above. With Detour's 32-bit polygon
    // references, 65536 tiles and 65536 polygons take 16 bits each and leave none for the counter
    // that marks stale references.
    if (!impl.mesh || dtStatusFailed(impl.mesh->init(&params))) {
        Log::Error("{}: the navigation mesh's tile grid is invalid", path);
        return nullptr;
    }
    for (int i = 0; i < tileCount; ++i) {
        int32_t size = 0;
        if (!r.Get(size, "a tile's size")) return nullptr;
        // Tested before allocating, so a damaged size cannot request more memory than the file has
        // bytes left.
        if (size <= 0 || static_cast<size_t>(size) > r.left()) {
            r.Fail("a tile's size above 0 that fits in the file");
            return nullptr;
        }
        // Allocated with dtAlloc because DT_TILE_FREE_DATA below makes Detour release the block
        // with its own dtFree.
        auto* tile = static_cast<unsigned char*>(dtAlloc(static_cast<size_t>(size), DT_ALLOC_PERM));
        if (!tile || !r.Bytes(tile, size, "the tile's data")) {
            dtFree(tile);
            return nullptr;
        }
        // Has to come before addTile, which follows the tile's counts and indices without checking
        // them.
        if (std::string why = CheckTile(tile, size, maxPolys); !why.empty()) {
            dtFree(tile);
            Log::Error("{}: tile {} is damaged ({}); bake it again", path, i, why);
            return nullptr;
        }
        // Ownership passes to the mesh only on success; after a failure the block is still ours
        // and is freed here. The zero reference lets Detour pick a slot, and a second tile at an
        // occupied grid position also fails.
        if (dtStatusFailed(impl.mesh->addTile(tile, size, DT_TILE_FREE_DATA, 0, nullptr))) {
            dtFree(tile);
            Log::Error("{}: tile {} is not valid navigation data (wrong version or damaged); bake it again",
                       path, i);
            return nullptr;
        }
    }
    // Set once every tile has been added. The polygon count is the figure stored in the file, not
    // a recount.
    impl.tileCount = tileCount;
    impl.polygonCount = polygonCount;
    return data;
}

}  // namespace engine
