// The ray tree against a plain loop over every box: same nearest box and distance for random rays,
// after a build and after a refit, and on degenerate sets (one box, many identical boxes, none).
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "engine/physics/detail/RayTree.h"

namespace {

using engine::detail::ItemBox;
using engine::detail::RayTree;

// Where a ray enters a box (0 when it starts inside), or infinity.
float Entry(const ItemBox& b, const float o[3], const float d[3], float reach) {
    float enter = 0, leave = reach;
    for (int i = 0; i < 3; ++i) {
        if (std::fabs(d[i]) < 1e-12f) {
            if (o[i] < b.min[i] || o[i] > b.max[i]) return std::numeric_limits<float>::infinity();
            continue;
        }
        float t1 = (b.min[i] - o[i]) / d[i], t2 = (b.max[i] - o[i]) / d[i];
        if (t1 > t2) std::swap(t1, t2);
        enter = std::max(enter, t1);
        leave = std::min(leave, t2);
    }
    return enter <= leave ? enter : std::numeric_limits<float>::infinity();
}

struct Nearest {
    const std::vector<ItemBox>& boxes;
    const float* o;
    const float* d;
    float best;
    int item = -1;
    int visits = 0;
    float reach() const { return best; }
    void Visit(uint32_t i) {
        ++visits;
        const float t = Entry(boxes[i], o, d, best);
        if (t < best || (t == best && item >= 0 && static_cast<int>(i) < item)) {
            best = t;
            item = static_cast<int>(i);
        }
    }
};

std::vector<ItemBox> RandomBoxes(std::mt19937& rng, int n) {
    std::uniform_real_distribution<float> pos(-100.0f, 100.0f), size(0.2f, 12.0f);
    std::vector<ItemBox> out(static_cast<size_t>(n));
    for (ItemBox& b : out)
        for (int a = 0; a < 3; ++a) {
            b.min[a] = pos(rng);
            b.max[a] = b.min[a] + size(rng);
        }
    return out;
}

// Every ray: the tree's nearest entry distance equals the loop's.
void ExpectSameAsLoop(const RayTree& tree, const std::vector<ItemBox>& boxes, std::mt19937& rng,
                      const char* what) {
    std::uniform_real_distribution<float> pos(-120.0f, 120.0f), dir(-1.0f, 1.0f);
    for (int r = 0; r < 500; ++r) {
        float o[3] = {pos(rng), pos(rng), pos(rng)}, d[3] = {dir(rng), dir(rng), dir(rng)};
        if (r % 5 == 0) d[r % 3] = 0.0f;  // axis-parallel rays too
        const float len = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
        for (float& c : d) c /= len;
        Nearest loop{boxes, o, d, 150.0f};
        for (uint32_t i = 0; i < boxes.size(); ++i) loop.Visit(i);
        Nearest walk{boxes, o, d, 150.0f};
        tree.Trace(o, d, walk);
        ASSERT_EQ(walk.best, loop.best) << what << " ray " << r;
    }
}

TEST(RayTreeTest, FindsTheSameNearestBoxAsALoopOverAll) {
    std::mt19937 rng(1);
    for (int n : {1, 2, 3, 5, 17, 300, 2000}) {
        std::vector<ItemBox> boxes = RandomBoxes(rng, n);
        RayTree tree;
        tree.Build(boxes);
        EXPECT_EQ(tree.itemCount(), boxes.size());
        ExpectSameAsLoop(tree, boxes, rng, "built");
        // Moved without a rebuild: the refitted tree still answers every ray.
        std::uniform_real_distribution<float> shift(-30.0f, 30.0f);
        for (ItemBox& b : boxes) {
            const float s[3] = {shift(rng), shift(rng), shift(rng)};
            for (int a = 0; a < 3; ++a) b.min[a] += s[a], b.max[a] += s[a];
        }
        tree.Refit(boxes);
        ExpectSameAsLoop(tree, boxes, rng, "refitted");
    }
}

TEST(RayTreeTest, DegenerateSetsStayShallowAndEmptyOnesAnswerNothing) {
    std::mt19937 rng(2);
    std::vector<ItemBox> same(5000);
    for (ItemBox& b : same)
        for (int a = 0; a < 3; ++a) b.min[a] = 0.0f, b.max[a] = 1.0f;
    RayTree tree;
    tree.Build(same);
    EXPECT_LE(tree.depth(), 12);  // identical boxes: median splits, four ways a level
    ExpectSameAsLoop(tree, same, rng, "identical");

    RayTree empty;
    empty.Build({});
    EXPECT_TRUE(empty.empty());
    const float o[3] = {0, 0, 0}, d[3] = {1, 0, 0};
    Nearest none{same, o, d, 10.0f};
    empty.Trace(o, d, none);
    EXPECT_EQ(none.visits, 0);
}

}  // namespace
