// The player in the shipped gameplay scene, with scripted input: takes off, climbs, flies ahead and lands;
// walks from its start across the park, over the edge of the pond into the water, and swims.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "game/core/state/GameObjectsContainer.h"
#include "game/core/state/GameStateController.h"
#include "game/core/state/PlayerCharacterScriptsContainer.h"
#include "game/core/state/UIObjectsContainer.h"
#include "game/player/PlayerSwimmingController.h"
#include "game/player/WaterAreaColliderController.h"
#include "tests/game/GameTest.h"

using namespace game;

namespace {

class FlyAndSwimInCityTest : public game_testing::GameTest {
protected:
    void TearDown() override {
        Input::Play(nullptr);
        for (const char* axis : {"Horizontal", "Vertical", "UpDown"}) Input::SetAxis(axis, 0);
        GameTest::TearDown();
    }
    /// Loads the gameplay scene and steps until the city (which comes with the level, maybe a few frames
    /// after the scene) is there.
    void LoadCity() {
        ASSERT_TRUE(SceneManager::LoadScene("GamePlay")) << log;
        for (int i = 0; i < 600 && FindObjectsOfType<WaterAreaColliderController>().empty(); ++i) Step();
        ASSERT_FALSE(FindObjectsOfType<WaterAreaColliderController>().empty()) << "no water in the city";
        hub = PlayerCharacterScriptsContainer::Instance();
        ASSERT_NE(hub, nullptr);
        record = GameObjectsContainer::Instance()->CurrentPlayer();
    }
    /// Starts a scripted-input fixture; its clock starts now.
    void Play(const std::string& fixture) {
        ScriptedInput script;
        std::vector<std::string> errors;
        ASSERT_TRUE(ScriptedInput::LoadFile(game_testing::GameFixturesDir() + "/" + fixture, script, errors));
        Input::Play(std::make_shared<ScriptedInputPlayer>(script));
        start = Time::unscaledTime();
    }
    void RunUntil(float seconds) {
        while (Time::unscaledTime() < start + seconds - 1e-4f) Step();
    }

    /// The player's drawn parts' height on screen, as a fraction of the screen height.
    float ScreenHeightOfPlayer() const {
        Camera* camera = Camera::main();
        if (!camera) return 0.0f;
        float lo = 1.0f, hi = 0.0f;
        for (Renderer* r : hub->GetComponentsInChildren<Renderer>()) {
            if (!r->enabled() || !r->gameObject()->activeInHierarchy()) continue;
            const Bounds b = r->bounds();
            for (int i = 0; i < 8; ++i) {
                const Vector3 corner(i & 1 ? b.max().x : b.min().x, i & 2 ? b.max().y : b.min().y,
                                     i & 4 ? b.max().z : b.min().z);
                const float y = camera->WorldToViewportPoint(corner).y;
                lo = std::min(lo, y);
                hi = std::max(hi, y);
            }
        }
        return hi > lo ? hi - lo : 0.0f;
    }

    PlayerCharacterScriptsContainer* hub = nullptr;
    CurrentPlayerStruct* record = nullptr;
    float start = 0.0f;
};

TEST_F(FlyAndSwimInCityTest, TakesOffClimbsFliesAheadAndLands) {
    LoadCity();
    Play("player-fly.json");
    const Vector3 from = hub->transform()->position();
    RunUntil(1.4f);
    EXPECT_EQ(record->State(), CurrentPlayerStateEnum::Flying);
    ASSERT_NE(hub->jetPackGameobject.get(), nullptr);
    EXPECT_TRUE(hub->jetPackGameobject->activeSelf());
    EXPECT_TRUE(UIObjectsContainer::Instance()->flyingControlsPanel->activeSelf());
    RunUntil(3.4f);  // "UpDown" held for 2 s: straight up at 8 m/s
    EXPECT_GT(hub->transform()->position().y, from.y + 12.0f);
    EXPECT_NEAR(hub->transform()->position().z, from.z, 0.5f);
    RunUntil(6.4f);  // ahead along the camera, boosted for the last part
    EXPECT_GT(hub->transform()->position().z, from.z + 20.0f);
    EXPECT_NEAR(hub->_rigidBody->velocity().magnitude(), 14.0f, 0.1f);
    // At full speed the flying camera keeps the body at a readable size: about a sixth of the screen high.
    EXPECT_GE(ScreenHeightOfPlayer(), 1.0f / 7.0f);
    EXPECT_LE(ScreenHeightOfPlayer(), 1.0f / 3.0f);
    RunUntil(10.0f);  // "Fly" again at 7 s: on foot, fallen back to the ground
    EXPECT_EQ(record->State(), CurrentPlayerStateEnum::TPCombatMode);
    EXPECT_FALSE(hub->jetPackGameobject->activeSelf());
    EXPECT_TRUE(UIObjectsContainer::Instance()->tpsControlsPanel->activeSelf());
    EXPECT_LT(hub->transform()->position().y, from.y + 0.5f);
    EXPECT_EQ(Log::errorCount(), 0) << log;
}

TEST_F(FlyAndSwimInCityTest, WalkingIntoThePondStartsSwimming) {
    LoadCity();
    ASSERT_NE(hub->playerSwimmingController.get(), nullptr);
    Play("player-into-pond.json");
    bool swam = false;
    while (!swam && Time::unscaledTime() < start + 22.0f) {
        Step();
        swam = record->State() == CurrentPlayerStateEnum::Swimming;
    }
    ASSERT_TRUE(swam) << "the player ended at " << hub->transform()->position().x << ", "
                      << hub->transform()->position().z;
    PlayerSwimmingController* swimmer = hub->playerSwimmingController.get();
    EXPECT_TRUE(swimmer->enabled());
    ASSERT_NE(swimmer->waterCollider.get(), nullptr);
    EXPECT_EQ(swimmer->waterCollider->gameObject()->name, "Pond");
    EXPECT_TRUE(GameStateController::Instance()->isGoingIntoWater);
    EXPECT_FALSE(hub->_rigidBody->useGravity);
    auto* ui = UIObjectsContainer::Instance();
    EXPECT_TRUE(ui->swimmingControlsPanel->activeSelf());
    EXPECT_FALSE(ui->tpsControlsPanel->activeSelf());

    // A second later the player is still swimming, in the water, not on the pond's bed.
    Step(60);
    EXPECT_EQ(record->State(), CurrentPlayerStateEnum::Swimming);
    const Vector3 at = hub->transform()->position();
    EXPECT_GT(at.x, 54.0f);
    EXPECT_LT(at.y, -0.2f) << "below the surface";
    EXPECT_GT(at.y, -1.85f) << "above the bed";
    // Moving, so crawling: the body lies on the water (the hips tipped forward most of the way).
    Transform* hips = hub->transform()->Find("Hips");
    ASSERT_NE(hips, nullptr);
    const float pitch = hips->localEulerAngles().x;
    EXPECT_GT(pitch, 60.0f);
    EXPECT_LT(pitch, 100.0f);
    EXPECT_EQ(Log::errorCount(), 0) << log;
}

}  // namespace
