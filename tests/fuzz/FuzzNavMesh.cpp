// Navigation mesh files. With the first byte odd, the rest is taken as what follows the file's header and
// given a matching size and checksum, so the fuzzer reaches the tile checks behind them; a mesh that loads
// is then queried.
#include <DetourNavMeshQuery.h>

#include <cstring>
#include <vector>

#include "engine/nav/NavMeshData.h"
#include "engine/nav/detail/NavMeshDataImpl.h"
#include "tests/fuzz/FuzzEngine.h"

namespace {
uint64_t Fnv1a(const uint8_t* p, size_t n) {
    uint64_t h = 1469598103934665603ull;
    for (size_t i = 0; i < n; ++i) {
        h ^= p[i];
        h *= 1099511628211ull;
    }
    return h;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::SharedEngine();
    if (size < 1) return 0;
    std::vector<char> bytes;
    if (data[0] & 1u) {
        const uint32_t version = 2;
        const uint64_t bodySize = size - 1, sum = Fnv1a(data + 1, size - 1);
        auto put = [&bytes](const void* p, size_t n) {
            bytes.insert(bytes.end(), static_cast<const char*>(p), static_cast<const char*>(p) + n);
        };
        put("OCNM", 4);
        put(&version, sizeof version);
        put(&bodySize, sizeof bodySize);
        put(&sum, sizeof sum);
    }
    bytes.insert(bytes.end(), data + 1, data + size);
    auto mesh = engine::NavMeshData::LoadFromMemory(bytes, "fuzz.navmesh");
    if (!mesh || !mesh->hasMesh()) return 0;
    dtNavMeshQuery* q = dtAllocNavMeshQuery();
    if (q && dtStatusSucceed(q->init(mesh->impl().mesh, 256))) {
        dtQueryFilter filter;
        const float centre[3] = {0, 0, 0}, half[3] = {1000, 1000, 1000};
        dtPolyRef ref = 0;
        float nearest[3];
        q->findNearestPoly(centre, half, &filter, &ref, nearest);
        if (ref) {
            dtPolyRef path[32];
            int n = 0;
            q->findPath(ref, ref, nearest, nearest, &filter, path, &n, 32);
            float h = 0;
            q->getPolyHeight(ref, nearest, &h);
        }
    }
    dtFreeNavMeshQuery(q);
    return 0;
}
