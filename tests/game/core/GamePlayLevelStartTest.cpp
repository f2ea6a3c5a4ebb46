// The shipped gameplay scene's level start: the open world comes in behind the fade with a loading
// background, the screen clears, and the player plays in the city with the jump platforms around; the
// scene's loading background is tapped away through its own button while the game is paused.
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/UI.h"
#include "game/core/flow/FadeInOutController.h"
#include "game/core/flow/GameController.h"
#include "game/core/saves/PlayerPrefsHandler.h"
#include "game/core/state/GameStateController.h"
#include "game/core/state/PlayerCharacterScriptsContainer.h"
#include "game/missions/LevelController.h"
#include "tests/game/GameTest.h"

using namespace engine;
using namespace game;

namespace {

class GamePlayLevelStartTest : public game_testing::GameTest {
protected:
    void LoadGamePlay(int currentLevel, int levelUnlocked) {
        PlayerPrefsHandler::SetLevelUnlocked(levelUnlocked);
        PlayerPrefsHandler::SetCurrentLevel(currentLevel);
        ASSERT_TRUE(SceneManager::LoadScene("GamePlay")) << log;
        Step();
        fades = FadeInOutController::Instance();
        ASSERT_NE(fades, nullptr);
        controller = GameController::Instance();
        ASSERT_NE(controller, nullptr);
    }
    float alpha() const { return fades->screenFadeImage->color.a; }
    int ShownBackgrounds() const {
        int n = 0;
        for (const Ref<GameObject>& b : fades->backgroundsInstances) {
            if (!b || !b->activeSelf()) continue;
            ++n;
            EXPECT_NE(b->GetComponent<Image>()->sprite.get(), nullptr) << b->name << " has its picture";
        }
        return n;
    }
    static std::vector<std::string> Levels() {
        std::vector<std::string> names;
        for (LevelController* l : FindObjectsOfType<LevelController>())
            names.push_back(l->gameObject()->name);
        return names;
    }

    FadeInOutController* fades = nullptr;
    GameController* controller = nullptr;
};

TEST_F(GamePlayLevelStartTest, TheOpenWorldComesInBehindTheFadeAndTheLoadingBackgroundThenPlays) {
    LoadGamePlay(1, 2);
    // The first frame: black, one loading picture up behind it, the level still loading.
    EXPECT_GT(alpha(), 0.95f);
    EXPECT_TRUE(GameStateController::Instance()->IsLoadingImageEnabled());
    EXPECT_EQ(ShownBackgrounds(), 1);
    EXPECT_GT(controller->pendingLoads(), 0);
    EXPECT_FALSE(GameStateController::Instance()->IsTimeScalePaused) << "the game runs behind the cover";

    // The level comes in within a few frames, behind the picture.
    Step(5);
    EXPECT_EQ(controller->pendingLoads(), 0);
    EXPECT_EQ(Levels(), std::vector<std::string>{"OpenWorldLevel(Clone)"});
    // The screen clears over the picture, which stays its while.
    Step(62);
    EXPECT_EQ(alpha(), 0.0f);
    EXPECT_EQ(ShownBackgrounds(), 1);
    EXPECT_TRUE(GameStateController::Instance()->IsLoadingImageEnabled());
    // Then black, the picture goes down behind it, and the screen clears onto the game.
    for (int i = 0; i < 300 && GameStateController::Instance()->IsLoadingImageEnabled(); ++i) Step();
    const float tookDown = Time::realtimeSinceStartup();
    EXPECT_FALSE(GameStateController::Instance()->IsLoadingImageEnabled());
    EXPECT_NEAR(tookDown, FadeInOutController::kCoverMinimumSeconds + 1.0f, 0.1f);
    EXPECT_GT(alpha(), 0.95f) << "taken down behind the black";
    EXPECT_EQ(ShownBackgrounds(), 0);
    Step(62);
    EXPECT_EQ(alpha(), 0.0f);

    // The player stands in the city, with jump platforms on the pedestrian nodes around.
    auto* hub = PlayerCharacterScriptsContainer::Instance();
    ASSERT_NE(hub, nullptr);
    EXPECT_NE(GameObject::Find("City/PlayerSpawnPoint"), nullptr);
    EXPECT_NEAR(hub->transform()->position().y, 0.15f, 0.1f) << "on the ground, not falling";
    ASSERT_EQ(controller->jumpPlateformsList.size(), 17u);
    int active = 0;
    for (const Ref<GameObject>& p : controller->jumpPlateformsList) active += p && p->activeSelf() ? 1 : 0;
    EXPECT_GT(active, 0);
    // On a touch screen the on-screen controls answer (on a desktop they stay hidden until a touch).
    Input::NoteTouch();
    Step();
    EXPECT_TRUE(UI::Click("HUDCanvas/touchControlsCanvas/tpsControlsPanel/JumpButton")) << log;
    EXPECT_EQ(Log::errorCount(), 0) << log;
}

TEST_F(GamePlayLevelStartTest, AFreshSaveStartsTheFirstStoryLevel) {
    LoadGamePlay(0, 1);
    Step(5);
    EXPECT_EQ(Levels(), std::vector<std::string>{"Level1(Clone)"});
    EXPECT_NE(GameObject::Find("City"), nullptr) << "the city is the scene's, whatever the level";
    EXPECT_EQ(Log::errorCount(), 0) << log;
}

TEST_F(GamePlayLevelStartTest, TheScenesTapControlEndsAPausedLoadingBackground) {
    LoadGamePlay(1, 2);
    Step(300);  // past the scene-start cover
    ASSERT_FALSE(GameStateController::Instance()->IsLoadingImageEnabled());
    const std::string tap = "FadeCanvas/LoadingPanel/TapToContinueButton";
    fades->AutoFadeInOut(1, 3, true);
    Step(60);
    EXPECT_TRUE(GameStateController::Instance()->IsLoadingImageEnabled());
    Step(60);
    EXPECT_EQ(Time::effectiveTimeScale(), 0.0f) << "paused behind the background";
    EXPECT_EQ(GameObject::Find(tap), nullptr) << "the tap control waits for its delay";
    Step(150);  // three real seconds after the black
    ASSERT_NE(GameObject::Find(tap), nullptr);
    ASSERT_TRUE(UI::Click(tap)) << log;
    EXPECT_FALSE(GameStateController::Instance()->IsTimeScalePaused);
    Step(120);
    EXPECT_FALSE(GameStateController::Instance()->IsLoadingImageEnabled());
    EXPECT_GT(Time::effectiveTimeScale(), 0.0f);
    Step(90);
    EXPECT_EQ(alpha(), 0.0f);
    EXPECT_EQ(Log::errorCount(), 0) << log;
}

}  // namespace
