// World poses are kept between reads: after any change here or above, a transform reads exactly what a
// hierarchy built fresh with the same local values reads.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

class TransformCache : public testing_support::EngineTest {};

// Leaf hangs below mid and mid below root, until a test moves them. The pointers are borrowed from
// the game objects.
struct Chain {
    Transform* root;
    Transform* mid;
    Transform* leaf;
};

// Every level is moved and turned, and the upper two are scaled unevenly, so a level that is
// skipped or read from an old pose shows up in the numbers. The links are made while all poses are
// still at their defaults; the local values come after and decide the result.
Chain MakeChain() {
    auto* root = (new GameObject("root"))->transform();
    auto* mid = (new GameObject("mid"))->transform();
    auto* leaf = (new GameObject("leaf"))->transform();
    mid->SetParent(root, false);
    leaf->SetParent(mid, false);
    root->SetLocalPosition({3, -1, 7});
    root->SetLocalRotation(Quaternion::Euler(10, 35, -20));
    root->SetLocalScale({2, 1, 0.5f});
    mid->SetLocalPosition({0.5f, 2, -4});
    mid->SetLocalRotation(Quaternion::Euler(-45, 5, 60));
    mid->SetLocalScale({1, 3, 1});
    leaf->SetLocalPosition({1, 1, 1});
    leaf->SetLocalRotation(Quaternion::Euler(0, 90, 15));
    return {root, mid, leaf};
}

// A copy of `t`'s chain, root first, with the same local values, never read before.
Transform* FreshCopy(const Transform* t) {
    // Recurses up to the root, where parent() is null, and builds on the way back down. The copy
    // thus has ancestors of its own and shares no kept value with the original. Siblings and
    // children are not copied, as they have no part in this transform's world pose.
    Transform* parent = t->parent() ? FreshCopy(t->parent()) : nullptr;
    auto* copy = (new GameObject("copy"))->transform();
    if (parent) copy->SetParent(parent, false);
    copy->SetLocalPosition(t->localPosition());
    copy->SetLocalRotation(t->localRotation());
    copy->SetLocalScale(t->localScale());
    return copy;
}

// Compares exactly, without a tolerance: both sides do the same arithmetic on the same local
// values, so even a difference in the last bit means that a kept value was out of date. The reads
// also fill what `t` keeps, which the tests use to prepare a transform before they change it.
void ExpectSameWorld(const Transform* t, const std::string& what) {
    // Made before any world value of `t` is read, and from its local values only, so a stale pose
    // cannot leak into the copy.
    const Transform* f = FreshCopy(t);
    const Vector3 p = t->position(), fp = f->position();
    EXPECT_EQ(p.x, fp.x) << what;
    EXPECT_EQ(p.y, fp.y) << what;
    EXPECT_EQ(p.z, fp.z) << what;
    const Quaternion r = t->rotation(), fr = f->rotation();
    EXPECT_EQ(r.x, fr.x) << what;
    EXPECT_EQ(r.y, fr.y) << what;
    EXPECT_EQ(r.z, fr.z) << what;
    EXPECT_EQ(r.w, fr.w) << what;
    const Vector3 s = t->lossyScale(), fs = f->lossyScale();
    EXPECT_EQ(s.x, fs.x) << what;
    EXPECT_EQ(s.y, fs.y) << what;
    EXPECT_EQ(s.z, fs.z) << what;
    const Matrix4x4 m = t->localToWorldMatrix(), fm = f->localToWorldMatrix();
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) EXPECT_EQ(m.m[i][j], fm.m[i][j]) << what << " matrix " << i << j;
}

// Each case reads, changes and reads again on a chain of its own. Without the first read nothing
// would be kept yet, and a forgotten invalidation would go unseen.
TEST_F(TransformCache, EveryChangeHereOrAboveIsSeenByTheNextRead) {
    const std::pair<const char*, std::function<void(Chain&)>> changes[] = {
        {"root moved",
         [](Chain& c) {
             c.root->SetLocalPosition({-8, 4, 2});
         }},
        {"root turned", [](Chain& c) { c.root->SetRotation(Quaternion::Euler(0, -70, 5)); }},
        {"root scaled",
         [](Chain& c) {
             c.root->SetLocalScale({1, 4, 2});
         }},
        {"mid placed in world",
         [](Chain& c) {
             // A world pose written below a turned and scaled parent becomes local values first.
             // The fresh copy takes over those results, so the check is about the kept poses and
             // not about how exactly (9, 9, 9) is met.
             c.mid->SetPositionAndRotation({9, 9, 9}, Quaternion::Euler(1, 2, 3));
         }},
        {"leaf itself moved",
         [](Chain& c) {
             c.leaf->Translate({0, 0, 2});
         }},
        {"mid taken off the root", [](Chain& c) { c.mid->SetParent(nullptr, false); }},
        {"leaf moved under the root", [](Chain& c) { c.leaf->SetParent(c.root, true); }},
        {"root put under another",
         [](Chain& c) {
             auto* top = (new GameObject("top"))->transform();
             // The new parent gets its pose before root is attached, so the attaching alone must
             // make the poses below root count as old.
             top->SetLocalPosition({100, 0, -50});
             top->SetLocalRotation(Quaternion::Euler(0, 180, 0));
             c.root->SetParent(top, false);
         }},
        {"mid rotated around a point",
         [](Chain& c) {
             c.mid->RotateAround({1, 0, 0}, {0, 1, 0}, 33);
         }},
    };
    for (const auto& [what, change] : changes) {
        Chain c = MakeChain();
        ExpectSameWorld(c.leaf, std::string("before: ") + what);  // every world value kept
        ExpectSameWorld(c.mid, std::string("before: ") + what);
        change(c);
        ExpectSameWorld(c.leaf, what);
        // Mid is checked as well, since a change to the leaf alone must leave it right too.
        ExpectSameWorld(c.mid, what);
    }
}

// A change to a transform nobody has read since its last change need not walk its subtree again; the
// versions must still tell every reader of every change here or above, and only of those.
TEST_F(TransformCache, VersionsTellEachReaderOfEveryChangeAboveHoweverChangesAndReadsInterleave) {
    // The tree is root, mid, then leaf and sibling side by side, with below under leaf. A change
    // to leaf therefore concerns leaf and below but not sibling.
    Chain c = MakeChain();
    auto* sibling = (new GameObject("sibling"))->transform();
    sibling->SetParent(c.mid, false);
    auto* below = (new GameObject("below"))->transform();
    below->SetParent(c.leaf, false);
    Transform* nodes[] = {c.root, c.mid, c.leaf, sibling, below};
    constexpr int kNodes = 5;
    // The model needs IsChildOf to be true for a node and itself; otherwise changing a node would
    // not mark that node as changed.
    auto isBelow = [&](int n, int of) { return nodes[n]->IsChildOf(nodes[of]); };
    // The expected state, kept apart from the engine: the version each node last showed, and
    // whether anything at or above it has changed since. Reading all versions first gives both a
    // known start.
    uint32_t seen[kNodes];
    bool changedSince[kNodes] = {};
    for (int n = 0; n < kNodes; ++n) seen[n] = nodes[n]->version();
    // A fixed seed makes every run take the same steps, so the step number in a failure can be
    // reached again. The lowest 8 bits are dropped because they repeat with a short period in this
    // kind of generator.
    uint32_t rng = 12345;
    auto next = [&rng](uint32_t n) {
        rng = rng * 1664525u + 1013904223u;
        return (rng >> 8) % n;
    };
    for (int step = 0; step < 2000; ++step) {
        const int n = static_cast<int>(next(kNodes));
        switch (next(4)) {
            case 0:  // a change here
                // The step number in z keeps a write from repeating an earlier one. Step 7 with a
                // draw of 42 writes (42, 0, 7); the same values written twice would be no change,
                // and the model would wait for a new version that never comes.
                nodes[n]->SetLocalPosition({static_cast<float>(next(100)), 0, static_cast<float>(step)});
                // Marks add up until the node's version is read, so several changes in between
                // count as one. A change to mid marks mid, leaf, sibling and below, and leaves
                // root alone.
                for (int k = 0; k < kNodes; ++k) changedSince[k] = changedSince[k] || isBelow(k, n);
                break;
            case 1: {  // a reader of the version
                // Only this case clears the mark. The pose reads in the other cases leave it
                // standing, so a change must still show in the version after somebody has read the
                // pose in between.
                const uint32_t v = nodes[n]->version();
                if (changedSince[n])
                    ASSERT_NE(v, seen[n]) << "step " << step << ": node " << n << " missed a change";
                else
                    ASSERT_EQ(v, seen[n]) << "step " << step << ": node " << n << " moved without a change";
                seen[n] = v;
                changedSince[n] = false;
                break;
            }
            case 2:  // a reader of a kept world value, which reads no version
                (void)nodes[n]->position();
                (void)nodes[n]->localToWorldMatrix();
                break;
            default:
                ExpectSameWorld(nodes[n], "step " + std::to_string(step));
                break;
        }
    }
    // Some nodes may end the loop with changes that nobody has read yet; this reads every one of
    // them.
    for (Transform* t : nodes) ExpectSameWorld(t, "at the end");
}

TEST_F(TransformCache, WritingTheValuesHeldIsNoChange) {
    // Poses written back every frame (a parked car's wheels, a still character's bones) often hold
    // already: nothing below them needs its world pose again.
    const std::pair<const char*, std::function<void(Chain&)>> writes[] = {
        {"mid's local position", [](Chain& c) { c.mid->SetLocalPosition(c.mid->localPosition()); }},
        {"mid's local rotation", [](Chain& c) { c.mid->SetLocalRotation(c.mid->localRotation()); }},
        {"mid's local scale", [](Chain& c) { c.mid->SetLocalScale(c.mid->localScale()); }},
        {"the root's place", [](Chain& c) { c.root->SetPosition(c.root->position()); }},
        {"the root's turn", [](Chain& c) { c.root->SetRotation(c.root->rotation()); }},
        {"the root's place and turn",
         [](Chain& c) { c.root->SetPositionAndRotation(c.root->position(), c.root->rotation()); }},
    };
    // The world-space writes go to the root because it has no parent: its value need not pass
    // through a parent's inverse, where rounding could alter the last bit and make it a real
    // change.
    for (const auto& [what, write] : writes) {
        Chain c = MakeChain();
        const uint32_t mid = c.mid->version(), leaf = c.leaf->version();
        write(c);
        EXPECT_EQ(c.mid->version(), mid) << what;
        EXPECT_EQ(c.leaf->version(), leaf) << what;
        // An unchanged version alone could hide a damaged pose, so the pose is compared too.
        ExpectSameWorld(c.leaf, what);
    }
    // Equal is bit for bit: a -0 where a 0 was is written (its sign can show, in an angle's atan2).
    Chain c = MakeChain();
    c.leaf->SetLocalPosition({1, 0, 1});
    const uint32_t before = c.leaf->version();
    // 0 == -0.0f is true for floats, so a setter that compared with == would drop this write and
    // keep the old version.
    c.leaf->SetLocalPosition({1, -0.0f, 1});
    EXPECT_NE(c.leaf->version(), before);
    EXPECT_TRUE(std::signbit(c.leaf->localPosition().y));
}

TEST_F(TransformCache, ObjectsMadeFromATemplateReadTheirOwnPlace) {
    auto* proto = new GameObject("proto");
    auto* child = new GameObject("child");
    child->transform()->SetParent(proto->transform(), false);
    child->transform()->SetLocalPosition({0, 1, 2});
    proto->transform()->SetLocalPosition({5, 0, 0});
    // This read matters for what follows: it makes the child keep (5, 1, 2). A copy that took over
    // the kept pose along with the fields would then read that instead of (-3, 1, 2).
    EXPECT_TRUE(child->transform()->position() == Vector3(5, 1, 2));
    GameObject* copy = Object::Instantiate(proto, Vector3(-3, 0, 0), Quaternion::identity());
    ASSERT_NE(copy, nullptr);
    Transform* copied = copy->transform()->Find("child");
    ASSERT_NE(copied, nullptr);
    EXPECT_TRUE(copied->position() == Vector3(-3, 1, 2));
    // The copied child has been read by now, so it has to notice its new parent moving: (0, 10, 0)
    // + (0, 1, 2) = (0, 11, 2).
    copy->transform()->SetPosition({0, 10, 0});
    EXPECT_TRUE(copied->position() == Vector3(0, 11, 2));
    EXPECT_TRUE(child->transform()->position() == Vector3(5, 1, 2)) << "the original stays where it was";
}

}  // namespace
