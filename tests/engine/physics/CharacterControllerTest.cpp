// The character controller: it stands on the ground, walks into a wall and slides along it, climbs a step
// no higher than stepOffset and stops at a higher one, falls off a ledge, and ignores its own colliders.
#include "engine/physics/CharacterController.h"
#include "tests/engine/physics/PhysicsTestSupport.h"

using namespace engine;
using namespace physics_test;

namespace {

class CharacterControllerTest : public PhysicsTest {
protected:
    CharacterController* Walker(Vector3 at) {
        GameObject* go = Make("Walker", at);
        AddBox(go, {0.2f, 0.2f, 0.2f}, {0.0f, 1.0f, 0.0f});  // its own collider is never in its way
        auto* cc = go->AddComponent<CharacterController>();
        cc->radius = 0.5f;
        cc->height = 2.0f;
        return cc;
    }
    /// Moves `cc` by `perStep` for `steps` frames of kStep.
    void Walk(CharacterController* cc, Vector3 perStep, int steps) {
        for (int i = 0; i < steps; ++i) {
            cc->Move(perStep);
            Steps(1);
        }
    }
};

TEST_F(CharacterControllerTest, StandsWalksAndSlidesAlongAWall) {
    Ground();
    GameObject* wall = Make("Wall", {0.0f, 1.0f, 5.0f});
    AddBox(wall, {10.0f, 2.0f, 1.0f});
    CharacterController* cc = Walker({0.0f, 0.0f, 0.0f});
    Steps(1);
    cc->Move({0.0f, -0.1f, 0.0f});
    EXPECT_TRUE(cc->isGrounded());
    EXPECT_NEAR(cc->transform()->position().y, 0.0f, 1e-3f) << "not through the floor";
    Walk(cc, {0.05f, -0.05f, 0.1f}, 60);
    const Vector3 at = cc->transform()->position();
    EXPECT_NEAR(at.z, 5.0f - 0.5f - 0.5f, 0.03f) << "stopped by the wall's face";
    EXPECT_NEAR(at.x, 3.0f, 0.05f) << "slid along it";
    EXPECT_TRUE(cc->collisionFlags() & CharacterController::Below);
}

TEST_F(CharacterControllerTest, ClimbsALowStepStopsAtAHighOneAndFallsOffALedge) {
    Ground();
    GameObject* kerb = Make("Kerb", {0.0f, 0.1f, 3.0f});
    AddBox(kerb, {4.0f, 0.2f, 2.0f});  // top at 0.2: below stepOffset 0.3
    GameObject* block = Make("Block", {10.0f, 0.5f, 3.0f});
    AddBox(block, {4.0f, 1.0f, 2.0f});  // top at 1.0: too high
    CharacterController* low = Walker({0.0f, 0.0f, 0.0f});
    CharacterController* high = Walker({10.0f, 0.0f, 0.0f});
    Steps(1);
    for (auto* cc : {low, high}) cc->Move({0.0f, -0.1f, 0.0f});
    for (int i = 0; i < 40; ++i) {
        for (auto* cc : {low, high}) cc->Move({0.0f, -0.05f, 0.1f});
        Steps(1);
    }
    EXPECT_NEAR(low->transform()->position().y, 0.2f, 0.02f) << "up the kerb";
    EXPECT_GT(low->transform()->position().z, 3.0f);
    EXPECT_NEAR(high->transform()->position().z, 1.5f, 0.03f) << "stopped at the block";
    EXPECT_NEAR(high->transform()->position().y, 0.0f, 0.02f);
    // Past the kerb's far edge it drops back to the street.
    Walk(low, {0.0f, -0.1f, 0.1f}, 30);
    EXPECT_NEAR(low->transform()->position().y, 0.0f, 0.02f);
    EXPECT_TRUE(low->isGrounded());
}

}  // namespace
