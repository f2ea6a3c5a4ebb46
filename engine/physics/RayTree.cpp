// Building the ray tree: binned surface-area splits (the split that makes the expected cost of a
// random ray smallest), four children per node by splitting the largest part again, leaves of at most
// kLeafMax items. Nodes are stored parents first, so a refit is one backward pass.
#include "engine/physics/detail/RayTree.h"

#include <algorithm>
#include <limits>

namespace engine::detail {

namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr int kBins = 12;

struct Box {
    float min[3] = {kInf, kInf, kInf};
    float max[3] = {-kInf, -kInf, -kInf};
    void Grow(const ItemBox& b) {
        for (int i = 0; i < 3; ++i) {
            min[i] = std::min(min[i], b.min[i]);
            max[i] = std::max(max[i], b.max[i]);
        }
    }
    void Grow(const Box& b) {
        for (int i = 0; i < 3; ++i) {
            min[i] = std::min(min[i], b.min[i]);
            max[i] = std::max(max[i], b.max[i]);
        }
    }
    float HalfArea() const {
        if (min[0] > max[0]) return 0.0f;
        const float x = max[0] - min[0], y = max[1] - min[1], z = max[2] - min[2];
        return x * y + y * z + z * x;
    }
};

}  // namespace

void RayTree::Clear() {
    nodes_.clear();
    order_.clear();
    depth_ = 0;
}

void RayTree::SetLane(Node& n, int lane, const ItemBox& box) {
    n.minX[lane] = box.min[0];
    n.minY[lane] = box.min[1];
    n.minZ[lane] = box.min[2];
    n.maxX[lane] = box.max[0];
    n.maxY[lane] = box.max[1];
    n.maxZ[lane] = box.max[2];
}

void RayTree::Build(std::span<const ItemBox> boxes) {
    Clear();
    if (boxes.empty()) return;
    scratch_.assign(boxes.begin(), boxes.end());
    centroids_.resize(boxes.size() * 3);
    order_.resize(boxes.size());
    for (uint32_t i = 0; i < boxes.size(); ++i) {
        order_[i] = i;
        for (int a = 0; a < 3; ++a) centroids_[i * 3 + a] = (boxes[i].min[a] + boxes[i].max[a]) * 0.5f;
    }
    nodes_.reserve(boxes.size() / 2 + 1);
    BuildNode(0, static_cast<uint32_t>(boxes.size()), 0);
    scratch_.clear();
    centroids_.clear();
}

// Splits r in two (the first part is returned, r's tail is the second): the cheapest binned split on
// the axis where the centres spread most; below kMaxDepth levels or with no spread, at the median.
RayTree::Range RayTree::SplitRange(Range r, int level, bool& split) {
    split = false;
    const uint32_t count = r.end - r.begin;
    if (count <= static_cast<uint32_t>(kLeafMax)) return r;
    float cmin[3] = {kInf, kInf, kInf}, cmax[3] = {-kInf, -kInf, -kInf};
    for (uint32_t i = r.begin; i < r.end; ++i)
        for (int a = 0; a < 3; ++a) {
            const float c = centroids_[order_[i] * 3 + a];
            cmin[a] = std::min(cmin[a], c);
            cmax[a] = std::max(cmax[a], c);
        }
    int axis = 0;
    for (int a = 1; a < 3; ++a)
        if (cmax[a] - cmin[a] > cmax[axis] - cmin[axis]) axis = a;
    const float extent = cmax[axis] - cmin[axis];
    uint32_t mid = r.begin + count / 2;
    if (extent > 0.0f && level < kMaxDepth) {
        Box bins[kBins];
        uint32_t counts[kBins] = {};
        const float scale = kBins / extent;
        auto binOf = [&](uint32_t item) {
            int b = static_cast<int>((centroids_[item * 3 + axis] - cmin[axis]) * scale);
            return std::clamp(b, 0, kBins - 1);
        };
        for (uint32_t i = r.begin; i < r.end; ++i) {
            const int b = binOf(order_[i]);
            bins[b].Grow(scratch_[order_[i]]);
            ++counts[b];
        }
        // Cost of each split plane: boxes left and right weighted by their item counts.
        float rightArea[kBins];
        uint32_t rightCount[kBins];
        Box acc;
        uint32_t n = 0;
        for (int b = kBins - 1; b > 0; --b) {
            acc.Grow(bins[b]);
            n += counts[b];
            rightArea[b] = acc.HalfArea();
            rightCount[b] = n;
        }
        Box left;
        uint32_t leftCount = 0;
        float bestCost = kInf;
        int bestPlane = -1;
        for (int b = 1; b < kBins; ++b) {
            left.Grow(bins[b - 1]);
            leftCount += counts[b - 1];
            if (leftCount == 0 || rightCount[b] == 0) continue;
            const float cost = left.HalfArea() * static_cast<float>(leftCount) +
                               rightArea[b] * static_cast<float>(rightCount[b]);
            if (cost < bestCost) {
                bestCost = cost;
                bestPlane = b;
            }
        }
        if (bestPlane > 0) {
            auto it = std::partition(order_.begin() + r.begin, order_.begin() + r.end,
                                     [&](uint32_t item) { return binOf(item) < bestPlane; });
            mid = static_cast<uint32_t>(it - order_.begin());
            split = true;
            return {r.begin, mid};
        }
    }
    // Median: always halves, so the depth stays logarithmic whatever the boxes are.
    std::nth_element(
        order_.begin() + r.begin, order_.begin() + mid, order_.begin() + r.end,
        [&](uint32_t a, uint32_t b) { return centroids_[a * 3 + axis] < centroids_[b * 3 + axis]; });
    split = true;
    return {r.begin, mid};
}

int32_t RayTree::BuildNode(uint32_t begin, uint32_t end, int level) {
    depth_ = std::max(depth_, level + 1);
    // An item nearly as large as the whole range (a city's floor) gets a lane of its own here: split
    // by its centre, it would make every box above it as large as itself, and every ray walk down to it.
    Range parts[4] = {{begin, end}, {}, {}, {}};
    int count = 1;
    if (end - begin > static_cast<uint32_t>(kLeafMax)) {
        Box all;
        for (uint32_t i = begin; i < end; ++i) all.Grow(scratch_[order_[i]]);
        const float limit = 0.5f * all.HalfArea();
        uint32_t big = begin;
        for (uint32_t i = begin; i < end && big - begin < static_cast<uint32_t>(kLeafMax); ++i) {
            Box item;
            item.Grow(scratch_[order_[i]]);
            if (item.HalfArea() > limit) std::swap(order_[i], order_[big++]);
        }
        if (big > begin) {
            parts[0] = {begin, big};
            parts[1] = {big, end};
            count = 2;
        }
    }
    while (count < 4) {
        int largest = -1;
        for (int i = 0; i < count; ++i)
            if (parts[i].end - parts[i].begin > static_cast<uint32_t>(kLeafMax) &&
                (largest < 0 || parts[i].end - parts[i].begin > parts[largest].end - parts[largest].begin))
                largest = i;
        if (largest < 0) break;
        bool split = false;
        const Range r = parts[largest];
        const Range first = SplitRange(r, level, split);
        if (!split) break;
        parts[largest] = first;
        parts[count++] = {first.end, r.end};
    }
    const int32_t index = static_cast<int32_t>(nodes_.size());
    nodes_.emplace_back();
    {
        Node& n = nodes_.back();
        ItemBox none;
        for (int a = 0; a < 3; ++a) {
            none.min[a] = kInf;
            none.max[a] = -kInf;
        }
        for (int lane = 0; lane < 4; ++lane) {
            SetLane(n, lane, none);
            n.child[lane] = 0;
        }
    }
    for (int lane = 0; lane < count; ++lane) {
        const Range p = parts[lane];
        Box box;
        for (uint32_t i = p.begin; i < p.end; ++i) box.Grow(scratch_[order_[i]]);
        ItemBox laneBox;
        std::copy(box.min, box.min + 3, laneBox.min);
        std::copy(box.max, box.max + 3, laneBox.max);
        int32_t child;
        if (p.end - p.begin <= static_cast<uint32_t>(kLeafMax)) {
            child = LeafRef(p.begin, p.end - p.begin);
        } else {
            child = BuildNode(p.begin, p.end, level + 1);
        }
        // nodes_ may have grown: index again.
        Node& n = nodes_[static_cast<size_t>(index)];
        SetLane(n, lane, laneBox);
        n.child[lane] = child;
    }
    return index;
}

void RayTree::Refit(std::span<const ItemBox> boxes) {
    if (boxes.size() != order_.size()) {
        Build(boxes);
        return;
    }
    // Children come after their parents: walking backwards, every inner child is already refitted.
    for (size_t k = nodes_.size(); k-- > 0;) {
        Node& n = nodes_[k];
        for (int lane = 0; lane < 4; ++lane) {
            const int32_t child = n.child[lane];
            if (child == 0) continue;  // an empty lane (the root is nobody's child)
            Box box;
            if (child < 0) {
                const uint32_t code = static_cast<uint32_t>(-child - 1), first = code >> 2;
                for (uint32_t i = 0; i < (code & 3u); ++i) box.Grow(boxes[order_[first + i]]);
            } else {
                const Node& c = nodes_[static_cast<size_t>(child)];
                for (int j = 0; j < 4; ++j) {
                    if (c.minX[j] > c.maxX[j]) continue;
                    Box cb;
                    cb.min[0] = c.minX[j], cb.min[1] = c.minY[j], cb.min[2] = c.minZ[j];
                    cb.max[0] = c.maxX[j], cb.max[1] = c.maxY[j], cb.max[2] = c.maxZ[j];
                    box.Grow(cb);
                }
            }
            ItemBox laneBox;
            std::copy(box.min, box.min + 3, laneBox.min);
            std::copy(box.max, box.max + 3, laneBox.max);
            SetLane(n, lane, laneBox);
        }
    }
}

}  // namespace engine::detail
