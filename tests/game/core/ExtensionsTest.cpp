// Number, transform and list helpers, including the degenerate ranges that must not hang or divide by 0.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "engine/core/Reflect.h"
#include "game/core/helpers/ArrayExtentions.h"
#include "game/core/helpers/MathExtentions.h"
#include "game/core/helpers/OtherExtentions.h"
#include "game/core/helpers/TransformExtensions.h"
#include "tests/game/GameTest.h"

using namespace engine;
using game::ArrayExtentions;
using game::MathExtentions;
using game::OtherExtentions;
using game::TransformExtensions;

namespace {

// Checks small helpers for numbers, lists and transforms, with the weight on edge cases. The
// number and list tests are plain calls with expected results. The transform tests use a fixture
// that builds a chain of four objects, one below the other, and they find, create, move or turn
// objects in it. An empty Marker component serves as the thing to look for.
TEST(MathExtentionsTest, RemapClampRepeatToInt) {
    EXPECT_FLOAT_EQ(MathExtentions::RemapValue(5, 0, 10, 0, 1), 0.5f);
    // Remapping does not clamp: 15 lies one and a half times along 0 to 10 and so gives 1.5.
    EXPECT_FLOAT_EQ(MathExtentions::RemapValue(15, 0, 10, 0, 1), 1.5f);
    // The target range may run backwards: 3 is halfway from 2 to 4, and halfway from 10 to 0 is 5.
    EXPECT_FLOAT_EQ(MathExtentions::RemapValue(3, 2, 4, 10, 0), 5.0f);
    // When the minimum is above the maximum, the minimum wins, here and on the next line.
    EXPECT_FLOAT_EQ(MathExtentions::Clamp(2, 3, 1), 3.0f);
    EXPECT_FLOAT_EQ(MathExtentions::Clamp(0, 3, 1), 3.0f);
    EXPECT_FLOAT_EQ(MathExtentions::Clamp(5, 0, 1), 1.0f);
    EXPECT_FLOAT_EQ(MathExtentions::Clamp(-0.5f), 0.0f);
    EXPECT_FLOAT_EQ(MathExtentions::AbsClamp(-3.0f), 1.0f);
    EXPECT_FLOAT_EQ(MathExtentions::AbsClamp(-0.25f), 0.25f);
    EXPECT_FLOAT_EQ(MathExtentions::AbsClamp(-7.0f, 2.0f, 5.0f), 5.0f);
    // The integer version counts both ends, so 0 to 9 holds ten values: 12 - 10 = 2, and -21 + 30
    // = 9.
    EXPECT_EQ(MathExtentions::Repeat(12, 0, 9), 2);
    EXPECT_EQ(MathExtentions::Repeat(-1, 0, 9), 9);
    EXPECT_EQ(MathExtentions::Repeat(-21, 0, 9), 9);
    EXPECT_EQ(MathExtentions::Repeat(5, 5, 5), 5);
    EXPECT_FLOAT_EQ(MathExtentions::Repeat(10.5f, 0.0f, 10.0f), 0.5f);
    EXPECT_FLOAT_EQ(MathExtentions::Repeat(-0.5f, 0.0f, 10.0f), 9.5f);
    // The float version leaves out the upper end: its period is 10, not 11, so 10 wraps to 0.
    EXPECT_FLOAT_EQ(MathExtentions::Repeat(10.0f, 0.0f, 10.0f), 0.0f);
    // Halves go to the nearest even number, so 2.5 gives 2 but 3.5 gives 4.
    EXPECT_EQ(MathExtentions::ToInt(2.5f), 2);
    EXPECT_EQ(MathExtentions::ToInt(3.5f), 4);
    EXPECT_EQ(MathExtentions::ToInt(-2.5f), -2);
    EXPECT_EQ(MathExtentions::Abs(-4), 4);
    EXPECT_FLOAT_EQ(MathExtentions::Abs(-4.5f), 4.5f);
}

TEST(MathExtentionsTest, DegenerateRangesReturnAtOnce) {
    // Each of these would divide by zero or loop for ever if taken literally.
    EXPECT_FLOAT_EQ(MathExtentions::RemapValue(7, 3, 3, 10, 20), 10.0f);
    EXPECT_EQ(MathExtentions::Repeat(4, 9, 0), 9);
    // This range holds 4000000001 values, more than a 32-bit int can count, so its width has to be
    // worked out in a wider type. The input is the maximum itself and stays as it is.
    EXPECT_EQ(MathExtentions::Repeat(2000000000, -2000000000, 2000000000), 2000000000);
    EXPECT_EQ(MathExtentions::Repeat(INT_MAX, 0, 9), INT_MAX % 10);
    EXPECT_FLOAT_EQ(MathExtentions::Repeat(4.0f, 2.0f, 2.0f), 2.0f);
    EXPECT_FLOAT_EQ(MathExtentions::Repeat(4.0f, 5.0f, 1.0f), 5.0f);
    EXPECT_TRUE(std::isinf(MathExtentions::Repeat(INFINITY, 0.0f, 1.0f)));
    // Near 1e30 neighbouring floats are much further apart than 360, so subtracting 360 would
    // never change the value. The test asks only for a result within the range.
    const float big = MathExtentions::Repeat(1e30f, 0.0f, 360.0f);
    EXPECT_GE(big, 0.0f);
    EXPECT_LT(big, 360.0f);
    // Converting NaN or an out-of-range float to int is undefined in C++, so the helper has to
    // catch both before the cast.
    EXPECT_EQ(MathExtentions::ToInt(NAN), 0);
    EXPECT_EQ(MathExtentions::ToInt(1e20f), INT_MAX);
}

TEST(ArrayExtentionsTest, AddMakesANewList) {
    const std::vector<int> empty;
    EXPECT_EQ(ArrayExtentions::Add(empty, 3), (std::vector<int>{3}));
    const std::vector<int> two{1, 2};
    EXPECT_EQ(ArrayExtentions::Add(two, 3), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(two.size(), 2u);
    // An index past the end or below zero gives the element type's default, 0 for int.
    EXPECT_EQ(TransformExtensions::GetSafe(two, 2), 0);
    EXPECT_EQ(TransformExtensions::GetSafe(two, -1), 0);
    EXPECT_EQ(TransformExtensions::GetSafe(two, 1), 2);
}

class Marker : public Behaviour {};
// Registers Marker and its base during static initialisation, before any test adds or looks up the
// component.
static Registrar reg([] { Class<Marker, Behaviour>("ExtensionsTestMarker"); });

class TransformExtensionsTest : public game_testing::GameTest {
protected:
    // Root > RightHand > Arm_LeftHand_IK > Leaf
    GameObject *root = nullptr, *a = nullptr, *b = nullptr, *c = nullptr;
    void SetUp() override {
        GameTest::SetUp();
        root = new GameObject("Root");
        a = new GameObject("RightHand");
        b = new GameObject("Arm_LeftHand_IK");
        c = new GameObject("Leaf");
        a->transform()->SetParent(root->transform());
        b->transform()->SetParent(a->transform());
        c->transform()->SetParent(b->transform());
    }
};

TEST_F(TransformExtensionsTest, ParentsAndTopmostComponent) {
    EXPECT_TRUE(TransformExtensions::CheckParent(c->transform(), root->transform()));
    EXPECT_TRUE(TransformExtensions::CheckParent(c->transform(), b->transform()));
    // An object does not count as its own parent.
    EXPECT_FALSE(TransformExtensions::CheckParent(c->transform(), c->transform()));
    EXPECT_FALSE(TransformExtensions::CheckParent(root->transform(), c->transform()));

    EXPECT_EQ(TransformExtensions::GetTopmostParentComponent<Marker>(c->transform()), nullptr);
    auto* onB = b->AddComponent<Marker>();
    auto* onRoot = root->AddComponent<Marker>();
    // A Marker on the starting object itself must not affect the result, and the one on b must
    // lose to the one on root, the furthest ancestor.
    c->AddComponent<Marker>();
    EXPECT_EQ(TransformExtensions::GetTopmostParentComponent<Marker>(c->transform()), onRoot);
    EXPECT_EQ(TransformExtensions::GetTopmostParentComponent<Marker>(b->transform()), onRoot);
    EXPECT_EQ(TransformExtensions::GetTopmostParentComponent<Marker>(root->transform()), nullptr)
        << "not itself";
    (void)onB;
}

TEST_F(TransformExtensionsTest, ChildLookupsIncludeInactiveAndTheRootItself) {
    auto* onA = a->AddComponent<Marker>();
    auto* onB = b->AddComponent<Marker>();
    auto* onRoot = root->AddComponent<Marker>();
    // Both the exact and the partial lookups below must still find the Marker on this inactive
    // object.
    b->SetActive(false);
    EXPECT_EQ(TransformExtensions::GetChildComponentWithName<Marker>(root->transform(), "Arm_LeftHand_IK"),
              onB);
    EXPECT_EQ(TransformExtensions::GetChildComponentWithName<Marker>(root->transform(), "Root"), onRoot);
    // The exact lookup needs the whole name; "LeftHand" is only part of "Arm_LeftHand_IK".
    EXPECT_EQ(TransformExtensions::GetChildComponentWithName<Marker>(root->transform(), "LeftHand"), nullptr);
    EXPECT_EQ(TransformExtensions::GetChildComponentWithNameContains<Marker>(root->transform(), "LeftHand"),
              onB);
    EXPECT_EQ(TransformExtensions::GetChildComponentWithNameContains<Marker>(root->transform(), "Hand"), onA)
        << "depth first: the first match wins";
    EXPECT_EQ(TransformExtensions::GetChildComponentWithNameContains<Marker>(root->transform(), "hand"),
              nullptr);
}

TEST_F(TransformExtensionsTest, FindOrMakeChild) {
    Ref<Transform> found;
    // The slash makes this a path: first the child RightHand, then its child.
    TransformExtensions::FindObjectInChildAndAssign(found, root->transform(), "RightHand/Arm_LeftHand_IK",
                                                    true);
    EXPECT_EQ(found.get(), b->transform());
    Ref<GameObject> made;
    // Moves the parent off the world origin, so a child made at the local origin (x = 5) differs
    // from one left at world zero.
    root->transform()->SetPosition({5, 0, 0});
    TransformExtensions::FindObjectInChildAndAssign(made, root->transform(), "Muzzle", false);
    ASSERT_TRUE(made);
    EXPECT_EQ(made->name, "Muzzle");
    EXPECT_EQ(made->transform()->parent(), root->transform());
    EXPECT_FLOAT_EQ(made->transform()->position().x, 5.0f)
        << "local origin when the world position does not stay";
    // A child called Muzzle exists by now, so the lookup could succeed; the reference must stay on
    // c all the same.
    Ref<GameObject> kept(c);
    TransformExtensions::FindObjectInChildAndAssign(kept, root->transform(), "Muzzle", false);
    EXPECT_EQ(kept.get(), c) << "a set reference is left alone";
}

TEST_F(TransformExtensionsTest, CoordinateSetters) {
    a->transform()->SetLocalPosition({1, 2, 3});
    // Moving the root puts a at world x = 10 + 1 = 11 while its local x stays 1, so the checks can
    // tell world setters from local ones.
    root->transform()->SetPosition({10, 0, 0});
    TransformExtensions::SetGlobalY(a->transform(), 7);
    EXPECT_FLOAT_EQ(a->transform()->position().x, 11.0f);
    EXPECT_FLOAT_EQ(a->transform()->position().y, 7.0f);
    TransformExtensions::SetLocalZ(a->transform(), -4);
    EXPECT_FLOAT_EQ(a->transform()->localPosition().z, -4.0f);
    EXPECT_FLOAT_EQ(a->transform()->localPosition().x, 1.0f);
}

TEST_F(TransformExtensionsTest, SwitchesAndLayers) {
    OtherExtentions::SetLayerRecursively(root, 9);
    EXPECT_EQ(c->layer, 9);
    EXPECT_EQ(root->layer, 9);
    auto* m = b->AddComponent<Marker>();
    // Given a component, the helper switches the game object that carries it.
    OtherExtentions::SetActive(m, false);
    EXPECT_FALSE(b->activeSelf());
}

TEST_F(TransformExtensionsTest, TurnIsLimitedPerSecondAndStaysUpright) {
    Transform* t = a->transform();
    t->SetRotation(Quaternion::identity());
    Step(1, 1.0f / 60.0f);  // deltaTime is now 1/60
    // The target is 180 degrees away, but with a time of 1 s the rate is 360 degrees a second, so
    // one frame of 1/60 s turns only 6 degrees.
    TransformExtensions::TurnToTargetDirection(t, Vector3{0, 0, -1}, false, 1.0f);
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), t->rotation()), 6.0f, 0.05f);

    // With true the turn is finished in one call in spite of the 1 s time. The upward part of the
    // direction is dropped, which leaves forward along x.
    TransformExtensions::TurnToTargetDirection(t, Vector3{1, 1, 0}, true, 1.0f);
    const Vector3 f = t->forward();
    EXPECT_NEAR(f.y, 0.0f, 1e-5f) << "only the turn about the vertical stays";
    EXPECT_NEAR(f.x, 1.0f, 1e-5f);

    TransformExtensions::TurnToTargetDirection(t, Vector3{0, 0, 1}, false, 0.0f);
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), t->rotation()), 0.0f, 0.05f) << "zero time snaps";

    // Puts the target on the turning object itself, so the direction between them has zero length.
    c->transform()->SetPosition(t->position());
    TransformExtensions::TurnToTargetDirection(t, c->transform(), true, 1.0f);
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), t->rotation()), 0.0f, 0.05f)
        << "no direction: identity";
}

}  // namespace
