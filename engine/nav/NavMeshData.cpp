#include "engine/nav/NavMeshData.h"

#include <DetourAlloc.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/core/Resources.h"
#include "engine/nav/detail/NavMeshDataImpl.h"
#include "engine/nav/detail/NavModule.h"

namespace engine {

namespace {

// File layout (native byte order, as Detour's tile data is): magic, version, bake settings, bounds,
// the mesh's tile grid, then each tile as its byte count and Detour's tile data.
constexpr char kMagic[4] = {'O', 'C', 'N', 'M'};
constexpr uint32_t kVersion = 1;

class Writer {
public:
    explicit Writer(std::ofstream& f) : f_(f) {}
    template <class T>
    void Put(const T& v) {
        f_.write(reinterpret_cast<const char*>(&v), sizeof v);
    }
    void Bytes(const unsigned char* p, int n) { f_.write(reinterpret_cast<const char*>(p), n); }

private:
    std::ofstream& f_;
};

class Reader {
public:
    Reader(const std::vector<char>& bytes, const std::string& file) : b_(bytes), file_(file) {}
    template <class T>
    bool Get(T& v, const char* what) {
        if (pos_ + sizeof v > b_.size()) return Fail(what);
        std::memcpy(&v, b_.data() + pos_, sizeof v);
        pos_ += sizeof v;
        return true;
    }
    bool Bytes(unsigned char* p, int n, const char* what) {
        if (n < 0 || pos_ + static_cast<size_t>(n) > b_.size()) return Fail(what);
        std::memcpy(p, b_.data() + pos_, static_cast<size_t>(n));
        pos_ += static_cast<size_t>(n);
        return true;
    }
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
    Resources::RegisterLoader(".navmesh", &TypeOf<NavMeshData>(),
                              [](const std::string& path, const std::string&) {
                                  return std::unique_ptr<Object>(NavMeshData::LoadFromFile(path).release());
                              });
});

}  // namespace

NavMeshData::NavMeshData() : impl_(std::make_unique<detail::NavMeshDataImpl>()) {
    detail::SetObjectType(this, &TypeOf<NavMeshData>());
}

NavMeshData::~NavMeshData() {
    if (NavModule* m = NavModule::Get()) m->DataDestroyed(this);
}

const NavMeshBuildSettings& NavMeshData::buildSettings() const { return impl_->settings; }
Bounds NavMeshData::bounds() const { return impl_->bounds; }
int NavMeshData::tileCount() const { return impl_->tileCount; }
int NavMeshData::polygonCount() const { return impl_->polygonCount; }

bool NavMeshData::Save(const std::string& path) const {
    const dtNavMesh* mesh = impl_->mesh;
    if (!mesh) {
        Log::Error("{}: this navigation mesh is empty; nothing saved", path);
        return false;
    }
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    if (!f) {
        Log::Error("{}: cannot open the file for writing", path);
        return false;
    }
    Writer w(f);
    f.write(kMagic, 4);
    w.Put(kVersion);
    PutSettings(w, impl_->settings);
    const Vector3 mn = impl_->bounds.min(), mx = impl_->bounds.max();
    for (float v : {mn.x, mn.y, mn.z, mx.x, mx.y, mx.z}) w.Put(v);
    const dtNavMeshParams* p = mesh->getParams();
    for (float v : {p->orig[0], p->orig[1], p->orig[2], p->tileWidth, p->tileHeight}) w.Put(v);
    w.Put<int32_t>(p->maxTiles);
    w.Put<int32_t>(p->maxPolys);
    std::vector<const dtMeshTile*> tiles;
    for (int i = 0; i < mesh->getMaxTiles(); ++i) {
        const dtMeshTile* t = mesh->getTile(i);
        if (t && t->header && t->dataSize > 0) tiles.push_back(t);
    }
    w.Put<int32_t>(static_cast<int32_t>(tiles.size()));
    w.Put<int32_t>(impl_->polygonCount);
    for (const dtMeshTile* t : tiles) {
        w.Put<int32_t>(t->dataSize);
        w.Bytes(t->data, t->dataSize);
    }
    f.close();
    if (!f) {
        Log::Error("{}: writing the navigation mesh failed (disk full?)", path);
        return false;
    }
    return true;
}

std::unique_ptr<NavMeshData> NavMeshData::LoadFromFile(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    if (!f) {
        Log::Error("{}: cannot open the navigation mesh file", path);
        return nullptr;
    }
    std::vector<char> bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    if (bytes.size() < 8 || std::memcmp(bytes.data(), kMagic, 4) != 0) {
        Log::Error(
            "{}: not a navigation mesh file (expected it to start with \"OCNM\"; bake it again with "
            "NavMeshData::Save)",
            path);
        return nullptr;
    }
    Reader r(bytes, path);
    char magic[4];
    uint32_t version = 0;
    r.Bytes(reinterpret_cast<unsigned char*>(magic), 4, "the file header");
    r.Get(version, "the version");
    if (version != kVersion) {
        Log::Error("{}: navigation mesh file version {}, expected {}; bake it again", path, version,
                   kVersion);
        return nullptr;
    }
    auto data = std::make_unique<NavMeshData>();
    detail::NavMeshDataImpl& impl = data->impl();
    float b[6];
    dtNavMeshParams params{};
    int32_t maxTiles = 0, maxPolys = 0, tileCount = 0, polygonCount = 0;
    if (!GetSettings(r, impl.settings)) return nullptr;
    for (float& v : b)
        if (!r.Get(v, "the bounds")) return nullptr;
    for (float* v :
         {&params.orig[0], &params.orig[1], &params.orig[2], &params.tileWidth, &params.tileHeight})
        if (!r.Get(*v, "the tile grid")) return nullptr;
    if (!r.Get(maxTiles, "the tile count") || !r.Get(maxPolys, "the polygon count") ||
        !r.Get(tileCount, "the number of tiles") || !r.Get(polygonCount, "the number of polygons"))
        return nullptr;
    if (impl.settings.agentTypeID < 0 || impl.settings.agentTypeID >= kNavMeshAgentTypeCount) {
        Log::Error("{}: agent type {}, expected 0 (Humanoid) or 1 (Vehicle)", path,
                   impl.settings.agentTypeID);
        return nullptr;
    }
    if (tileCount < 0 || tileCount > maxTiles || maxTiles <= 0 || maxPolys <= 0) {
        Log::Error("{}: {} tiles in a grid of {} tiles of {} polygons; the file is damaged", path, tileCount,
                   maxTiles, maxPolys);
        return nullptr;
    }
    params.maxTiles = maxTiles;
    params.maxPolys = maxPolys;
    impl.bounds.SetMinMax({b[0], b[1], b[2]}, {b[3], b[4], b[5]});
    impl.mesh = dtAllocNavMesh();
    if (!impl.mesh || dtStatusFailed(impl.mesh->init(&params))) {
        Log::Error("{}: the navigation mesh's tile grid is invalid", path);
        return nullptr;
    }
    for (int i = 0; i < tileCount; ++i) {
        int32_t size = 0;
        if (!r.Get(size, "a tile's size")) return nullptr;
        if (size <= 0) {
            r.Fail("a tile's size above 0");
            return nullptr;
        }
        auto* tile = static_cast<unsigned char*>(dtAlloc(static_cast<size_t>(size), DT_ALLOC_PERM));
        if (!r.Bytes(tile, size, "the tile's data")) {
            dtFree(tile);
            return nullptr;
        }
        if (dtStatusFailed(impl.mesh->addTile(tile, size, DT_TILE_FREE_DATA, 0, nullptr))) {
            dtFree(tile);
            Log::Error("{}: tile {} is not valid navigation data (wrong version or damaged); bake it again",
                       path, i);
            return nullptr;
        }
    }
    impl.tileCount = tileCount;
    impl.polygonCount = polygonCount;
    return data;
}

}  // namespace engine
