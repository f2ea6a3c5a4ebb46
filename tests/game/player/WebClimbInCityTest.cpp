// The web rope and wall climbing in the shipped gameplay scene, driven by the scripted input the headless
// program plays in the end-to-end run (tests/fixtures/game/web-climb-roof.json): from the park's west
// sidewalk the player looks up at the office block north of it, throws the web, is pulled to its south
// wall, climbs to the roof, steps over the top, walks across the roof and off its far edge, and glides down.
#include <gtest/gtest.h>

#include <memory>

#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Text.h"
#include "game/core/state/GameObjectsContainer.h"
#include "game/core/state/PlayerCharacterScriptsContainer.h"
#include "game/player/Grappling.h"
#include "game/player/PlayerMovement.h"
#include "game/player/WallClimbingController.h"
#include "game/ui/AimReticle.h"
#include "tests/game/GameTest.h"

using namespace game;

namespace {

class WebClimbInCityTest : public game_testing::GameTest {
protected:
    void TearDown() override {
        Input::Play(nullptr);
        Input::SetAxis("Vertical", 0);
        GameTest::TearDown();
    }
};

TEST_F(WebClimbInCityTest, ThrowsTheWebClimbsToTheRoofStepsOverAndGlidesDown) {
    ASSERT_TRUE(SceneManager::LoadScene("GamePlay")) << log;
    ScriptedInput script;
    std::vector<std::string> errors;
    ASSERT_TRUE(
        ScriptedInput::LoadFile(game_testing::GameFixturesDir() + "/web-climb-roof.json", script, errors))
        << (errors.empty() ? "" : errors[0]);
    Input::Play(std::make_shared<ScriptedInputPlayer>(script));

    bool pulled = false, roofed = false, glided = false, grappled = false, aimedAtWall = false;
    Vector3 stuckAt, roof;
    PlayerCharacterScriptsContainer* hub = nullptr;
    for (int i = 0; i < 60 * 50; ++i) {
        Step();
        hub = PlayerCharacterScriptsContainer::Instance();
        if (!hub) continue;  // the level and its player may come a few frames after the scene
        WallClimbingController* climb = hub->wallClimbingController.get();
        ASSERT_NE(climb, nullptr);
        const auto state = GameObjectsContainer::Instance()->CurrentPlayer()->State();
        if (!grappled)
            if (auto* reticle = FindObjectOfType<AimReticle>())
                aimedAtWall = aimedAtWall || (reticle->visible() && reticle->onTarget() && reticle->hint &&
                                              reticle->hint->text == "C: climb");
        grappled = grappled || hub->grapplingComponent->IsGrappling();
        if (state == CurrentPlayerStateEnum::WallClimbing && !climb->IsWallClimbing) pulled = true;
        if (climb->IsWallClimbing && stuckAt == Vector3::zero()) stuckAt = hub->transform()->position();
        if (!roofed && climb->roofsReached() > 0) {
            roofed = true;
            roof = climb->lastRoofPosition();
        }
        if (roofed && hub->playerMovement->isGliding) glided = true;
        if (glided && hub->playerMovement->IsGrounded() && !hub->playerMovement->isGliding) break;
    }
    ASSERT_NE(hub, nullptr);
    EXPECT_TRUE(aimedAtWall) << "before the throw the aim mark was on the wall, saying what C does";
    EXPECT_TRUE(grappled) << "the web went out";
    EXPECT_TRUE(pulled) << "the rope pulled the player";
    ASSERT_NE(stuckAt, Vector3::zero()) << "the player stuck to the wall";
    EXPECT_NEAR(stuckAt.z, 75.5f, 0.1f) << "0.5 m off the south wall (z = 76)";
    ASSERT_TRUE(roofed) << "climbed over the top";
    EXPECT_NEAR(roof.y, 55.15f, 0.3f) << "onto the roof";
    EXPECT_GT(roof.z, 76.0f);
    EXPECT_TRUE(glided) << "walked off the roof and glided down";
    EXPECT_TRUE(hub->playerMovement->IsGrounded());
    EXPECT_LT(hub->transform()->position().y, 1.0f) << "back in the street";
    EXPECT_GT(hub->transform()->position().z, 113.0f) << "beyond the block's north side";
    EXPECT_EQ(Log::errorCount(), 0) << log;
}

}  // namespace
