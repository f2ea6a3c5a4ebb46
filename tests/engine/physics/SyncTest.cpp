// What a step pushes into the physics world without looking at every collider: static colliders and
// triggers moved by code (or by a parent) follow at the next step; shape and layer fields, which tell
// nobody, are looked at a slice a step and all at once by Physics::SyncTransforms().
#include "tests/engine/physics/PhysicsTestSupport.h"

using namespace engine;
using namespace physics_test;

namespace {

class SyncTest : public PhysicsTest {
protected:
    /// A field of static boxes far from the test's rays, so the scene is larger than a step's slice.
    static void Crowd(int n) {
        for (int i = 0; i < n; ++i)
            AddBox(Make("Crowd", {(i % 20) * 3.0f, 50, (i / 20) * 3.0f + 100}), {1, 1, 1});
    }
    static float DistanceRight(Vector3 from) {
        RaycastHit hit;
        return Physics::Raycast(from, Vector3::right(), hit, 100.0f) ? hit.distance : -1.0f;
    }
};

TEST_F(SyncTest, StaticCollidersFollowTheirOwnAndTheirParentsMoves) {
    Crowd(300);
    GameObject* parent = Make("Parent", {5, 0, 0});
    GameObject* wall = Make("Wall", {5, 0, 0});
    wall->transform()->SetParent(parent->transform(), true);
    AddBox(wall, {1, 4, 4});
    Steps(1);
    EXPECT_NEAR(DistanceRight({0, 0, 0}), 4.5f, 1e-3f);

    parent->transform()->SetPosition({9, 0, 0});  // the wall rides along
    Steps(1);
    EXPECT_NEAR(DistanceRight({0, 0, 0}), 8.5f, 1e-3f);
    wall->transform()->SetLocalPosition({-2, 0, 0});
    Steps(1);
    EXPECT_NEAR(DistanceRight({0, 0, 0}), 6.5f, 1e-3f);
    // Still moved when the move happens between steps and a later one leaves it alone.
    Steps(5);
    EXPECT_NEAR(DistanceRight({0, 0, 0}), 6.5f, 1e-3f);
    parent->transform()->SetPosition({20, 0, 0});
    Steps(1);
    EXPECT_NEAR(DistanceRight({0, 0, 0}), 17.5f, 1e-3f);
}

TEST_F(SyncTest, FieldChangesApplyWithinAFewStepsAndAtOnceOnSyncTransforms) {
    Crowd(300);
    BoxCollider* box = AddBox(Make("Wall", {5, 0, 0}), {1, 4, 4});
    Steps(1);
    EXPECT_NEAR(DistanceRight({0, 0, 0}), 4.5f, 1e-3f);

    // 301 colliders, 64 looked at a step: seen within five steps.
    box->size = {3, 4, 4};
    Steps(5);
    EXPECT_NEAR(DistanceRight({0, 0, 0}), 3.5f, 1e-3f);

    box->size = {5, 4, 4};
    Physics::SyncTransforms();
    EXPECT_NEAR(DistanceRight({0, 0, 0}), 2.5f, 1e-3f);

    // A layer change likewise: the ray on the Player layer only stops meeting it.
    box->gameObject()->layer = kPlayer;
    Physics::SyncTransforms();
    RaycastHit hit;
    EXPECT_TRUE(Physics::Raycast({0, 0, 0}, Vector3::right(), hit, 100.0f, 1 << kPlayer));
    box->gameObject()->layer = 0;
    Steps(5);
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, Vector3::right(), hit, 100.0f, 1 << kPlayer));
}

}  // namespace
