#pragma once
// Engine-private: the polygons of a Detour mesh as a flat graph (neighbours and the midpoints of the
// edges between them in arrays), searched with A* for NavMesh::CalculatePath. It follows Detour's own
// search (costs between edge midpoints times the area cost of the polygon crossed, the reachable
// polygon nearest the target for partial paths) without the per-step lookups of Detour's general node
// pool, and with a weighted estimate (see NavGraph.cpp), so a path across a city costs about a third
// of findPath's time.
#include <DetourNavMesh.h>

#include <array>
#include <cstdint>
#include <vector>

namespace engine::detail {

class NavGraph {
public:
    explicit NavGraph(const dtNavMesh& mesh);

    /// Shortest path by cost from `startRef` (at startPos) to `endRef` (at endPos) over polygons
    /// whose flags meet `includeFlags`. Fills `path` (start first); false when no polygon is known.
    /// `partial` is set when the end was not reached (the path ends at the polygon nearest to it).
    bool FindPath(dtPolyRef startRef, dtPolyRef endRef, const float* startPos, const float* endPos,
                  unsigned short includeFlags, const std::array<float, 16>& areaCost,
                  std::vector<dtPolyRef>& path, bool& partial);

private:
    struct Poly {
        uint32_t firstLink = 0;
        uint16_t linkCount = 0;
        uint16_t flags = 0;
        uint8_t area = 0;
    };
    struct Link {
        int32_t to;
        float mid[3];
    };
    const dtNavMesh& mesh_;
    std::vector<int32_t> tileBase_;  ///< first polygon index of each tile slot; -1 for empty slots
    std::vector<Poly> polys_;
    std::vector<Link> links_;
    std::vector<dtPolyRef> refs_;

    // Search state, valid where stamp_ == search_.
    std::vector<uint32_t> stamp_;
    std::vector<float> cost_, total_;
    std::vector<float> pos_;  ///< 3 per polygon: where the search entered it
    std::vector<int32_t> parent_, heapIndex_;
    struct HeapEntry {
        float total;
        int32_t node;
    };
    std::vector<HeapEntry> heap_;
    uint32_t search_ = 0;

    int IndexOf(dtPolyRef ref) const;
    void Push(int n);
    void Raise(int n);
    int Pop();
};

}  // namespace engine::detail
