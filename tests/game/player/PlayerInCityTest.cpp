// The player in the shipped gameplay scene: walks 20 m along a sidewalk of the city, turns, jumps onto
// the rim of a fountain, and the end-state report tells where it is and what it is doing.
#include <gtest/gtest.h>

#include "app/ReportHooks.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "game/combat/damage/HealthSystem.h"
#include "game/combat/melee/UnitState.h"
#include "game/core/camera/CM_CameraController.h"
#include "game/core/state/PlayerCharacterScriptsContainer.h"
#include "game/player/PlayerMovement.h"
#include "tests/game/GameTest.h"

using namespace game;

class PlayerInCityTest : public game_testing::GameTest {
protected:
    void TearDown() override {
        Input::SetAxis("Horizontal", 0);
        Input::SetAxis("Vertical", 0);
        Input::SetButton("Jump", false);
        GameTest::TearDown();
    }
    /// Pushes the stick so the player walks along the world direction `d`, as the camera sees it now.
    static void StickToward(Vector3 d) {
        Transform* eye = CM_CameraController::Instance()->mainCamera->transform();
        Vector3 f = eye->forward(), r = eye->right();
        f.y = r.y = 0.0f;
        f = f.normalized();
        r = r.normalized();
        Input::SetAxis("Horizontal", Vector3::Dot(d, r));
        Input::SetAxis("Vertical", Vector3::Dot(d, f));
    }
};

TEST_F(PlayerInCityTest, WalksASidewalkAndJumpsOntoAFountainRim) {
    ASSERT_TRUE(SceneManager::LoadScene("GamePlay")) << log;
    Step();
    auto* hub = PlayerCharacterScriptsContainer::Instance();
    ASSERT_NE(hub, nullptr);
    ASSERT_NE(hub->playerMovement.get(), nullptr);
    Rigidbody* body = hub->_rigidBody.get();
    // The sidewalk along the south edge of the block west of the centre (its kerb top is 0.15 m up); the
    // fountain (rim 0.95 m up, 4 m across) stands at (-97, 19.25).
    const Vector3 start(-115.0f, 0.2f, 6.0f);
    body->SetPosition(start);
    hub->transform()->SetPosition(start);
    Step(30);
    ASSERT_TRUE(hub->playerMovement->IsGrounded());

    for (int i = 0; i < 600 && hub->transform()->position().x < start.x + 20.0f; ++i) {
        StickToward(Vector3::right());
        Step();
    }
    const Vector3 walked = hub->transform()->position();
    EXPECT_GE(walked.x - start.x, 20.0f);
    EXPECT_NEAR(walked.z, start.z, 0.5f) << "straight along the sidewalk";
    EXPECT_NEAR(walked.y, 0.15f, 0.1f) << "on the kerb";
    EXPECT_EQ(hub->unitState->currentState, UNITSTATE::IDLE);  // walking keeps the state

    // Turn toward the fountain and jump onto its rim from just before it.
    const Vector3 toFountain = Vector3(-97.0f - walked.x, 0, 19.25f - walked.z).normalized();
    bool jumped = false;
    for (int i = 0; i < 600; ++i) {
        StickToward(toFountain);
        const float z = hub->transform()->position().z;
        if (!jumped && z > 15.5f) {
            Input::SetButton("Jump", true);
            jumped = true;
        } else {
            Input::SetButton("Jump", false);
        }
        Step();
        if (jumped && hub->unitState->currentState == UNITSTATE::LAND) break;
    }
    Input::SetAxis("Horizontal", 0);
    Input::SetAxis("Vertical", 0);
    Step(30);
    const Vector3 on = hub->transform()->position();
    EXPECT_NEAR(on.y, 0.95f, 0.1f) << "standing on the rim";
    EXPECT_NEAR(on.x, -97.0f, 2.0f);
    EXPECT_NEAR(on.z, 19.25f, 2.0f);
    EXPECT_EQ(hub->unitState->currentState, UNITSTATE::IDLE);

    const auto& hooks = app::ReportHooks::All();
    ASSERT_TRUE(hooks.count("player.state"));
    EXPECT_EQ(hooks.at("player.state")().get<std::string>(), "TPCombatMode IDLE grounded");
    EXPECT_EQ(hooks.at("player.health")()["current"].get<int>(), hub->healthSystem->MaxHp);
    EXPECT_EQ(Log::errorCount(), 0) << log;
}
