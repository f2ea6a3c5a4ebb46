#pragma once
// Engine-private: a flat four-wide bounding-volume tree for ray queries over a set of boxes (the city's
// static colliders, its static triggers, the bodies of a step). Built in one pass from the items'
// world boxes; a set whose items only moved is refitted in place. A ray tests a node's four child
// boxes at once and walks the nearer children first, so a closest-hit query stops as soon as nothing
// left on the stack can be nearer than what it found.
#include <bit>
#include <cstdint>
#include <span>
#include <vector>

#if defined(__SSE2__)
#include <xmmintrin.h>
#endif

namespace engine::detail {

/// An item's world box.
struct ItemBox {
    float min[3] = {0, 0, 0};
    float max[3] = {0, 0, 0};
};

class RayTree {
public:
    /// Builds the tree over `boxes` (up to 2^24 of them); item i is reported to ray visitors as i.
    void Build(std::span<const ItemBox> boxes);
    /// New boxes for the same items (same count, same order): node boxes follow, topology stays.
    void Refit(std::span<const ItemBox> boxes);
    void Clear();
    bool empty() const { return nodes_.empty(); }
    size_t itemCount() const { return order_.size(); }
    size_t nodeCount() const { return nodes_.size(); }
    int depth() const { return depth_; }

    /// Walks the leaves a ray meets, nearest entry first. The ray is origin + t * dir with `dir` a unit
    /// vector and t in [0, reach()]. `visit(item)` tests one item and may shrink the reach (a closest
    /// hit); `visitor.reach()` is re-read after each leaf. Visitor: `float reach() const`, `void
    /// Visit(uint32_t item)`.
    template <class Visitor>
    void Trace(const float origin[3], const float dir[3], Visitor& visitor) const;

private:
    static constexpr int kLeafMax = 2;
    /// SAH splits give way to median splits past this depth, so a tree of up to 2^24 items stays within
    /// kMaxDepth + 24 levels and the walk's fixed stack.
    static constexpr int kMaxDepth = 60;
    static constexpr int kStack = 3 * (kMaxDepth + 24) + 1 + 4;  ///< + 4: children are copied four at a time

    /// Four child boxes laid out by axis, so one instruction tests all four against a ray slab.
    struct alignas(64) Node {
        float minX[4], minY[4], minZ[4], maxX[4], maxY[4], maxZ[4];
        /// > 0: an inner node; < 0: a leaf, -(first * 4 + count) - 1 (items order_[first..+count));
        /// 0: an empty lane (the root is nobody's child).
        int32_t child[4];
    };
    static int32_t LeafRef(uint32_t first, uint32_t count) {
        return -static_cast<int32_t>(first * 4 + count) - 1;
    }
    struct Range {
        uint32_t begin, end;
    };

    int32_t BuildNode(uint32_t begin, uint32_t end, int level);
    Range SplitRange(Range r, int level, bool& split);
    void SetLane(Node& n, int lane, const ItemBox& box);

    std::vector<Node> nodes_;
    std::vector<uint32_t> order_;   ///< item ids, grouped by leaf
    std::vector<ItemBox> scratch_;  ///< the boxes while building
    std::vector<float> centroids_;  ///< 3 per item while building
    int depth_ = 0;
};

// ---------------------------------------------------------------------------------------------
// The walk (inline: the visitor's tests are inlined into it)
// ---------------------------------------------------------------------------------------------
template <class Visitor>
void RayTree::Trace(const float origin[3], const float dir[3], Visitor& visitor) const {
    if (nodes_.empty()) return;
    // A zero direction component becomes a tiny one of the same sign: slabs stay finite, no 0 * inf.
    float inv[3];
    for (int i = 0; i < 3; ++i) {
        float d = dir[i];
        if (d > -1e-12f && d < 1e-12f) d = d < 0 ? -1e-12f : 1e-12f;
        inv[i] = 1.0f / d;
    }
    struct Entry {
        int32_t ref;
        float at;
    };
    // The build bounds the depth, so the stack cannot overflow: each level pops one and pushes four.
    Entry stack[kStack];
    int top = 0;
    stack[top++] = {0, 0.0f};
    const bool negX = inv[0] < 0, negY = inv[1] < 0, negZ = inv[2] < 0;
#if defined(__SSE2__)
    const __m128 ox = _mm_set1_ps(origin[0]), oy = _mm_set1_ps(origin[1]), oz = _mm_set1_ps(origin[2]);
    const __m128 ix = _mm_set1_ps(inv[0]), iy = _mm_set1_ps(inv[1]), iz = _mm_set1_ps(inv[2]);
#endif
    while (top > 0) {
        const Entry e = stack[--top];
        float reach = visitor.reach();
        if (e.at > reach) continue;
        if (e.ref < 0) {
            const uint32_t code = static_cast<uint32_t>(-e.ref - 1), first = code >> 2;
            for (uint32_t k = 0; k < (code & 3u); ++k) visitor.Visit(order_[first + k]);
            continue;
        }
        const Node& n = nodes_[static_cast<size_t>(e.ref)];
        alignas(16) float tn[4];
        int hitMask;
#if defined(__SSE2__)
        {
            const __m128 nx = _mm_load_ps(negX ? n.maxX : n.minX), fx = _mm_load_ps(negX ? n.minX : n.maxX);
            const __m128 ny = _mm_load_ps(negY ? n.maxY : n.minY), fy = _mm_load_ps(negY ? n.minY : n.maxY);
            const __m128 nz = _mm_load_ps(negZ ? n.maxZ : n.minZ), fz = _mm_load_ps(negZ ? n.minZ : n.maxZ);
            __m128 tNear = _mm_max_ps(_mm_mul_ps(_mm_sub_ps(nx, ox), ix), _mm_setzero_ps());
            tNear = _mm_max_ps(tNear, _mm_mul_ps(_mm_sub_ps(ny, oy), iy));
            tNear = _mm_max_ps(tNear, _mm_mul_ps(_mm_sub_ps(nz, oz), iz));
            __m128 tFar = _mm_min_ps(_mm_mul_ps(_mm_sub_ps(fx, ox), ix), _mm_set1_ps(reach));
            tFar = _mm_min_ps(tFar, _mm_mul_ps(_mm_sub_ps(fy, oy), iy));
            tFar = _mm_min_ps(tFar, _mm_mul_ps(_mm_sub_ps(fz, oz), iz));
            hitMask = _mm_movemask_ps(_mm_cmple_ps(tNear, tFar));
            _mm_store_ps(tn, tNear);
        }
#else
        hitMask = 0;
        for (int i = 0; i < 4; ++i) {
            const float nearX = (negX ? n.maxX[i] : n.minX[i]) - origin[0],
                        farX = (negX ? n.minX[i] : n.maxX[i]) - origin[0];
            const float nearY = (negY ? n.maxY[i] : n.minY[i]) - origin[1],
                        farY = (negY ? n.minY[i] : n.maxY[i]) - origin[1];
            const float nearZ = (negZ ? n.maxZ[i] : n.minZ[i]) - origin[2],
                        farZ = (negZ ? n.minZ[i] : n.maxZ[i]) - origin[2];
            float a = nearX * inv[0], b = nearY * inv[1], c = nearZ * inv[2];
            float t0 = a > b ? a : b;
            t0 = t0 > c ? t0 : c;
            t0 = t0 > 0 ? t0 : 0;
            a = farX * inv[0], b = farY * inv[1], c = farZ * inv[2];
            float t1 = a < b ? a : b;
            t1 = t1 < c ? t1 : c;
            t1 = t1 < reach ? t1 : reach;
            tn[i] = t0;
            if (t0 <= t1) hitMask |= 1 << i;
        }
#endif
        if (!hitMask) continue;
        // The hit children, farthest pushed first so the nearest is walked next.
        const int first = std::countr_zero(static_cast<unsigned>(hitMask));
        hitMask &= hitMask - 1;
        if (!hitMask) {  // the common case: one child
            stack[top++] = {n.child[first], tn[first]};
            continue;
        }
        Entry hits[4] = {};
        hits[0] = {n.child[first], tn[first]};
        int count = 1;
        for (; hitMask; hitMask &= hitMask - 1) {
            const int i = std::countr_zero(static_cast<unsigned>(hitMask));
            const Entry h{n.child[i], tn[i]};
            int j = count++;
            while (j > 0 && hits[j - 1].at < h.at) {
                hits[j] = hits[j - 1];
                --j;
            }
            hits[j] = h;
        }
        // A fixed copy of four (a loop of `count` would become a call to memcpy).
        stack[top] = hits[0];
        stack[top + 1] = hits[1];
        stack[top + 2] = hits[2];
        stack[top + 3] = hits[3];
        top += count;
    }
}

}  // namespace engine::detail
