/*
 * Flattens a Detour navigation mesh into arrays of polygons and links, then runs a weighted A*
 * search over them. The constructor numbers the polygons and records the midpoint of each shared
 * edge. A search translates its two polygon references into indices, expands polygons from a
 * binary heap, and follows parent indices back to build the path. The per-polygon scratch arrays
 * belong to the graph and are reused by each search, so only one search may run on a graph at a
 * time.
 */
#include "engine/nav/detail/NavGraph.h"

#include <DetourCommon.h>

#include <algorithm>

namespace engine::detail {

namespace {
// The straight-line estimate of the cost still to go is weighted above 1: costs run between edge
// midpoints, so they zig-zag and the plain estimate is far too low, which on a street grid makes the
// search flood every block between the ends. At 1.3 a path across a city expands a third of the
// polygons, and on a 500 m city its paths come out well under 1% longer on average (never more than 30%).
constexpr float kHeuristicScale = 1.3f;
}  // namespace

// Polygon flags and areas are copied here, so the search sees them as they were at this moment.
// Empty tile slots keep a base of -1.
NavGraph::NavGraph(const dtNavMesh& mesh) : mesh_(mesh) {
    tileBase_.assign(static_cast<size_t>(mesh.getMaxTiles()), -1);
    for (int t = 0; t < mesh.getMaxTiles(); ++t) {
        const dtMeshTile* tile = mesh.getTile(t);
        if (!tile || !tile->header) continue;
        tileBase_[t] = static_cast<int32_t>(polys_.size());
        const dtPolyRef base = mesh.getPolyRefBase(tile);
        for (int i = 0; i < tile->header->polyCount; ++i) {
            Poly p;
            p.flags = tile->polys[i].flags;
            p.area = tile->polys[i].getArea();
            polys_.push_back(p);
            // A Detour reference holds the polygon's index in its low bits, so OR-ing i into the
            // tile's base gives the full reference. refs_ stays parallel to polys_, which lets an
            // index be turned back into a reference.
            refs_.push_back(base | static_cast<dtPolyRef>(i));
        }
    }
    // Links second, now that every polygon has its index.
    for (int t = 0; t < mesh.getMaxTiles(); ++t) {
        const dtMeshTile* tile = mesh.getTile(t);
        if (!tile || !tile->header) continue;
        for (int i = 0; i < tile->header->polyCount; ++i) {
            const dtPoly& poly = tile->polys[i];
            Poly& p = polys_[tileBase_[t] + i];
            // A polygon's links are stored next to each other, as the range starting at firstLink
            // with linkCount entries. This holds because each polygon is finished before the next
            // one starts.
            p.firstLink = static_cast<uint32_t>(links_.size());
            // Polygons of another type get no outgoing links, so a search cannot continue through
            // them.
            if (poly.getType() != DT_POLYTYPE_GROUND) continue;
            for (unsigned li = poly.firstLink; li != DT_NULL_LINK; li = tile->links[li].next) {
                const dtLink& link = tile->links[li];
                const int to = IndexOf(link.ref);
                if (to < 0) continue;
                // The shared edge, clipped to the neighbour's part of it at tile borders.
                const float* v0 = &tile->verts[poly.verts[link.edge] * 3];
                const float* v1 = &tile->verts[poly.verts[(link.edge + 1) % poly.vertCount] * 3];
                float left[3], right[3];
                dtVcopy(left, v0);
                dtVcopy(right, v1);
                // Side 0xff marks a link inside one tile, which uses the whole edge. Across a
                // border, bmin and bmax give the shared part in 255ths: 0 and 51 keep the first
                // fifth of the edge, so the midpoint lies a tenth of the way along it.
                if (link.side != 0xff && (link.bmin != 0 || link.bmax != 255)) {
                    dtVlerp(left, v0, v1, link.bmin / 255.0f);
                    dtVlerp(right, v0, v1, link.bmax / 255.0f);
                }
                Link l;
                l.to = to;
                dtVlerp(l.mid, left, right, 0.5f);
                links_.push_back(l);
                ++p.linkCount;
            }
        }
    }
    // Scratch space is sized once, so a search need not allocate it or clear it. A stamp that
    // differs from the current search number marks a polygon's other entries as leftovers.
    const size_t n = polys_.size();
    stamp_.assign(n, 0);
    cost_.resize(n);
    total_.resize(n);
    pos_.resize(n * 3);
    parent_.resize(n);
    heapIndex_.resize(n);
    heap_.reserve(256);
}

// Returns -1 for a reference that is not in this graph. Comparing with refs_ matters: it rejects
// references with an old salt, and polygon numbers past the tile's end that would land in the next
// tile's range.
int NavGraph::IndexOf(dtPolyRef ref) const {
    unsigned int salt = 0, it = 0, ip = 0;
    mesh_.decodePolyId(ref, salt, it, ip);
    if (it >= tileBase_.size() || tileBase_[it] < 0) return -1;
    const int i = tileBase_[it] + static_cast<int>(ip);
    return i < static_cast<int>(refs_.size()) && refs_[i] == ref ? i : -1;
}

// ---- binary heap of (total, polygon), smallest total first ----
void NavGraph::Push(int n) {
    heapIndex_[n] = static_cast<int32_t>(heap_.size());
    heap_.push_back({total_[n], n});
    Raise(n);
}

// Moves an entry up after its total was set or lowered. Larger parents slide down into the gap and
// the entry is written once at the end, with heapIndex_ kept in step. It never moves an entry
// down, so it must not be used after a total has grown.
void NavGraph::Raise(int n) {
    int i = heapIndex_[n];
    const HeapEntry e{total_[n], n};
    while (i > 0) {
        const int up = (i - 1) / 2;
        if (heap_[up].total <= e.total) break;
        heap_[i] = heap_[up];
        heapIndex_[heap_[i].node] = i;
        i = up;
    }
    heap_[i] = e;
    heapIndex_[n] = i;
}

// Removes the smallest entry; the heap must not be empty. The last entry fills the gap at the
// root, sinking past smaller children. The index of -1 tells the search that this polygon is no
// longer queued.
int NavGraph::Pop() {
    const int top = heap_[0].node;
    const HeapEntry last = heap_.back();
    heap_.pop_back();
    const int size = static_cast<int>(heap_.size());
    if (size > 0) {
        int i = 0;
        for (;;) {
            int child = 2 * i + 1;
            if (child >= size) break;
            if (child + 1 < size && heap_[child + 1].total < heap_[child].total) ++child;
            if (heap_[child].total >= last.total) break;
            heap_[i] = heap_[child];
            heapIndex_[heap_[i].node] = i;
            i = child;
        }
        heap_[i] = last;
        heapIndex_[last.node] = i;
    }
    heapIndex_[top] = -1;
    return top;
}

// Returns false, with an empty path, only when either reference is unknown to the graph. An
// unreachable end still returns true, with partial set and a path to the polygon that came
// nearest, which may be just the start.
bool NavGraph::FindPath(dtPolyRef startRef, dtPolyRef endRef, const float* startPos, const float* endPos,
                        unsigned short includeFlags, const std::array<float, 16>& areaCost,
                        std::vector<dtPolyRef>& path, bool& partial) {
    path.clear();
    partial = false;
    const int start = IndexOf(startRef), end = IndexOf(endRef);
    if (start < 0 || end < 0) return false;
    if (start == end) {
        path.push_back(startRef);
        return true;
    }
    if (++search_ == 0) {  // the stamps wrapped: forget every old search
        std::fill(stamp_.begin(), stamp_.end(), 0);
        search_ = 1;
    }
    heap_.clear();
    stamp_[start] = search_;
    cost_[start] = 0;
    // With nothing spent yet, the total is the estimate alone: 100 m to go counts as 130.
    total_[start] = dtVdist(startPos, endPos) * kHeuristicScale;
    dtVcopy(&pos_[start * 3], startPos);
    parent_[start] = -1;
    Push(start);
    int best = start;
    float bestHeuristic = total_[start];
    bool reached = false;

    while (!heap_.empty()) {
        const int n = Pop();
        if (n == end) {
            reached = true;
            break;
        }
        const Poly& p = polys_[n];
        // The mask keeps the index inside the 16 costs.
        const float stepCost = areaCost[p.area & 15];
        const float* from = &pos_[n * 3];
        for (uint32_t li = p.firstLink, le = p.firstLink + p.linkCount; li < le; ++li) {
            const Link& l = links_[li];
            const int m = l.to;
            if (m == parent_[n]) continue;
            const Poly& q = polys_[m];
            if (!(q.flags & includeFlags)) continue;
            const bool seen = stamp_[m] == search_;
            // A polygon keeps the entry point from its first visit. Later routes are measured to
            // that same point, so its estimate does not change and comparing totals compares real
            // costs.
            const float* at = seen ? &pos_[m * 3] : l.mid;
            float cost, heuristic;
            if (m == end) {
                // The end also pays for the last leg inside it, so nothing is left to estimate.
                // With 10 spent, 4 m at cost 1 and 3 m at cost 2, the cost is 10 + 4 + 6 = 20.
                cost = cost_[n] + dtVdist(from, at) * stepCost + dtVdist(at, endPos) * areaCost[q.area & 15];
                heuristic = 0;
            } else {
                cost = cost_[n] + dtVdist(from, at) * stepCost;
                heuristic = dtVdist(at, endPos) * kHeuristicScale;
            }
            const float total = cost + heuristic;
            if (seen && total >= total_[m]) continue;
            if (!seen) {
                stamp_[m] = search_;
                dtVcopy(&pos_[m * 3], l.mid);
                // Clearing the heap leaves old positions in heapIndex_, so this has to be reset
                // before the check below reads it.
                heapIndex_[m] = -1;
            }
            parent_[m] = n;
            cost_[m] = cost;
            total_[m] = total;
            // A queued polygon only moves up, since its total just fell. One already popped is
            // queued again, so a cheaper route found late is still followed.
            if (heapIndex_[m] >= 0)
                Raise(m);
            else
                Push(m);
            // Remembers the polygon with the smallest estimate to the end, for use when the end is
            // never reached.
            if (heuristic < bestHeuristic) {
                bestHeuristic = heuristic;
                best = m;
            }
        }
    }
    const int last = reached ? end : best;
    partial = !reached;
    // Parents lead from the last polygon to the start, whose parent is -1, so the list has to be
    // reversed.
    for (int n = last; n >= 0; n = parent_[n]) path.push_back(refs_[n]);
    std::reverse(path.begin(), path.end());
    return true;
}

}  // namespace engine::detail
