// Screen fades and loading backgrounds: the animator's fade states on the image's alpha in real time (also
// while the game is paused), the hold in black, the loading background behind the black with its
// delayed tap control, the tap that fades the background away and resumes the game, the code-driven
// fade-out paced for 60 frames a second, and a fade that ends a hair short of opaque.
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/flow/FadeInOutController.h"
#include "game/core/saves/PlayerPrefsHandler.h"
#include "game/core/state/GameStateController.h"
#include "game/core/time_audio/TimeManager.h"
#include "tests/game/GameTest.h"

using namespace engine;
using namespace game;

namespace {

class FadeInOutControllerTest : public game_testing::GameTest {
protected:
    /// The fade as the gameplay scene has it: animator + controller on one object, the fade image and the
    /// loading panel (three pictures, the tap control) below it; the game state and time manager beside.
    FadeInOutController* Fades(AnimatorController* controller = AnimatorController::Load("ScreenFade")) {
        auto* managers = new GameObject("GameManagers");
        managers->SetActive(false);
        state = managers->AddComponent<GameStateController>();
        managers->AddComponent<TimeManager>();
        managers->SetActive(true);

        auto* root = new GameObject("FadeCanvas");
        root->SetActive(false);
        panel = new GameObject("LoadingPanel");
        panel->transform()->SetParent(root->transform(), false);
        panel->SetActive(false);
        for (int i = 0; i < 3; ++i) {
            auto* b = new GameObject("LoadingBackground" + std::to_string(i + 1));
            b->transform()->SetParent(panel->transform(), false);
            b->SetActive(false);
            backgrounds.push_back(b);
        }
        auto* tapObject = new GameObject("TapToContinueButton");
        tapObject->transform()->SetParent(panel->transform(), false);
        tapObject->SetActive(false);
        tap = tapObject->AddComponent<Button>();
        auto* imageObject = new GameObject("ScreenFadeImage");
        imageObject->transform()->SetParent(root->transform(), false);
        image = imageObject->AddComponent<Image>();
        image->color = Color(0, 0, 0, 0);

        animator = root->AddComponent<Animator>();
        animator->SetRuntimeAnimatorController(controller);
        fades = root->AddComponent<FadeInOutController>();
        fades->screenFadeImage = image;
        fades->animator = animator;
        fades->loadingPanel = panel;
        fades->tapToContinueText = tap;
        for (GameObject* b : backgrounds) fades->backgroundsInstances.push_back(b);
        tap->onClick.AddListener(root, [this] { fades->DisableBackground(); });
        root->SetActive(true);
        Step();
        return fades;
    }
    float alpha() const { return image->color.a; }
    float now() const { return Time::realtimeSinceStartup(); }
    /// Steps until `done()` or `seconds` of real time have passed; returns the real time it took.
    float StepUntil(const std::function<bool()>& done, float seconds, float dt = 1.0f / 60.0f) {
        const float start = now();
        while (!done() && now() - start < seconds) Step(1, dt);
        return now() - start;
    }
    int ShownBackgrounds() const {
        int n = 0;
        for (GameObject* b : backgrounds) n += b->activeSelf() ? 1 : 0;
        return n;
    }

    GameStateController* state = nullptr;
    FadeInOutController* fades = nullptr;
    Animator* animator = nullptr;
    Image* image = nullptr;
    GameObject* panel = nullptr;
    Button* tap = nullptr;
    std::vector<GameObject*> backgrounds;
};

TEST_F(FadeInOutControllerTest, TheSceneFadeRunsInUnscaledTime) {
    Fades();
    EXPECT_EQ(animator->updateMode, AnimatorUpdateMode::UnscaledTime);
}

TEST_F(FadeInOutControllerTest, BlackHeldForTheWaitThenClearEvenWhileThePauseHoldsTime) {
    Fades();
    Time::Pause("test");  // fades and their waits run on real time
    fades->AutoFadeInOut(1, 5, false);
    const float toBlack = StepUntil([&] { return alpha() >= 0.999f; }, 3.0f);
    EXPECT_NEAR(toBlack, 1.0f, 0.05f);
    const float black = StepUntil([&] { return alpha() < 0.99f; }, 10.0f);
    EXPECT_NEAR(black, 5.0f, 0.05f) << "black for the wait in real seconds";
    const float toClear = StepUntil([&] { return alpha() <= 0.0f; }, 3.0f);
    EXPECT_NEAR(toClear, 1.0f, 0.05f);
    EXPECT_FALSE(panel->activeSelf());
    Time::Resume("test");
}

TEST_F(FadeInOutControllerTest, NoWaitFadesOutInTheFrameAfterBlack) {
    Fades();
    fades->AutoFadeInOut(1, 0, false);
    StepUntil([&] { return alpha() >= 0.999f; }, 3.0f);
    Step();
    EXPECT_LT(alpha(), 1.0f);
    EXPECT_GT(alpha(), 0.9f);
}

TEST_F(FadeInOutControllerTest, AFadeThatEndsAHairShortOfOpaqueStillClears) {
    auto controller = AnimatorController::LoadFile(game_testing::GameFixturesDir() +
                                                   "/animators/ScreenFadeShortOfBlack.json");
    ASSERT_NE(controller, nullptr) << log;
    Fades(controller.get());
    fades->AutoFadeInOut(1, 0, false);
    StepUntil([&] { return alpha() >= 0.99f; }, 3.0f);
    EXPECT_LT(alpha(), 1.0f);
    const float toClear = StepUntil([&] { return alpha() <= 0.0f; }, 5.0f);
    EXPECT_LT(toClear, 1.2f) << "the fade-out follows the nearly black screen";
}

TEST_F(FadeInOutControllerTest, ALoadingBackgroundGoesUpBehindTheBlackAndHoldsTheGameUntilTheTap) {
    Fades();
    const float start = now();
    fades->AutoFadeInOut(1, 10, true);
    StepUntil([&] { return alpha() >= 0.999f; }, 3.0f);
    const float black = now();
    EXPECT_TRUE(panel->activeSelf()) << "the background is up once the screen is black";
    EXPECT_EQ(ShownBackgrounds(), 1);
    EXPECT_TRUE(backgrounds[fades->randomBackgroundIndex]->activeSelf());
    EXPECT_TRUE(state->IsTimeScalePaused);
    EXPECT_TRUE(state->IsLoadingImageEnabled());
    EXPECT_FALSE(tap->gameObject()->activeSelf());

    // The screen clears over the background about a second later; the game stays paused.
    StepUntil([&] { return alpha() <= 0.0f; }, 5.0f);
    EXPECT_NEAR(now() - black, 2.0f, 0.1f);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(Time::effectiveTimeScale(), 0.0f);

    // The tap control shows ten real seconds after the black.
    StepUntil([&] { return tap->gameObject()->activeSelf(); }, 15.0f);
    EXPECT_NEAR(now() - black, 10.0f, 0.05f);
    const float gameTime = Time::time();
    StepUntil([] { return false; }, 5.0f);
    EXPECT_EQ(Time::time(), gameTime) << "still paused until the tap";
    EXPECT_GT(now() - start, 15.0f);

    // The tap: the game resumes, the screen goes black and the background comes down behind it.
    tap->onClick.Invoke();
    EXPECT_FALSE(state->IsTimeScalePaused);
    EXPECT_FALSE(tap->gameObject()->activeSelf());
    EXPECT_TRUE(panel->activeSelf());
    StepUntil([&] { return !panel->activeSelf(); }, 3.0f);
    EXPECT_GE(alpha(), 0.99f) << "taken down behind the black";
    EXPECT_EQ(ShownBackgrounds(), 0);
    StepUntil([&] { return alpha() <= 0.0f; }, 5.0f);
    EXPECT_EQ(alpha(), 0.0f);
    EXPECT_GT(Time::time(), gameTime) << "the game runs again";
}

TEST_F(FadeInOutControllerTest, ASecondBackgroundRequestOnlyPausesAgain) {
    Fades();
    fades->EnableBackground(2, true);
    const int shown = fades->randomBackgroundIndex;
    state->IsTimeScalePaused = false;
    StepUntil([&] { return tap->gameObject()->activeSelf(); }, 3.0f);
    fades->EnableBackground(10, true);
    EXPECT_TRUE(state->IsTimeScalePaused);
    EXPECT_EQ(fades->randomBackgroundIndex, shown);
    EXPECT_TRUE(backgrounds[shown]->activeSelf());
    EXPECT_TRUE(tap->gameObject()->activeSelf()) << "the tap control is left as it is";
}

TEST_F(FadeInOutControllerTest, EveryPictureCanBeChosen) {
    Fades();
    std::set<int> seen;
    for (int i = 0; i < 60; ++i) {
        panel->SetActive(false);
        fades->EnableBackground(1, false);
        seen.insert(fades->randomBackgroundIndex);
        EXPECT_EQ(ShownBackgrounds(), 1);
    }
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2}));
}

TEST_F(FadeInOutControllerTest, CodeDrivenFadeOutIsPacedForSixtyFramesASecond) {
    Fades();
    fades->StartFadingOut(0.01f, false, 0);  // at or below one frame: black, then clear at once
    EXPECT_EQ(alpha(), 0.0f);
    EXPECT_EQ(fades->tempColor.a, 0.0f);
}

TEST_F(FadeInOutControllerTest, CodeDrivenFadeOutFromAFreshControllerTakesLongerAtThirtyFrames) {
    Fades();
    image->color.a = 1.0f;  // black; a fresh controller's colour starts opaque
    fades->StartFadingOut(2.0f, false, 0);
    int frames = 0;
    while (alpha() > 0.0f && frames < 400) {
        Step(1, 1.0f / 30.0f);
        ++frames;
    }
    EXPECT_NEAR(frames / 30.0f, 4.0f, 0.1f) << "2 s at 60 fps is 4 s at 30";
    Step(30);
    EXPECT_EQ(alpha(), 0.0f) << "the animator stays off until the next animated fade";

    fades->AutoFadeInOut(1, 0, false);
    StepUntil([&] { return alpha() >= 0.999f; }, 3.0f);
    EXPECT_GE(alpha(), 0.999f) << "the animator drives the image again";
}

TEST_F(FadeInOutControllerTest, TheSceneStartCoverShowsAPictureUntilTheLevelIsInAndItsTimeIsUp) {
    Fades();
    bool loaded = false;
    fades->CoverWhileLoading([&] { return loaded; });
    EXPECT_GE(alpha(), 0.999f) << "black at once";
    EXPECT_EQ(ShownBackgrounds(), 1);
    EXPECT_FALSE(state->IsTimeScalePaused) << "the game runs behind it";
    EXPECT_FALSE(tap->gameObject()->activeSelf());
    StepUntil([] { return false; }, 3.0f);
    EXPECT_EQ(alpha(), 0.0f) << "the picture shows";
    EXPECT_TRUE(panel->activeSelf()) << "still loading";
    loaded = true;
    StepUntil([&] { return !panel->activeSelf(); }, 3.0f);
    EXPECT_GE(alpha(), 0.95f) << "taken down behind the black";
    StepUntil([&] { return alpha() <= 0.0f; }, 3.0f);
    EXPECT_EQ(alpha(), 0.0f);
    EXPECT_EQ(ShownBackgrounds(), 0);
}

TEST_F(FadeInOutControllerTest, AFadeAskedForDuringTheCoverTakesItsPictureOver) {
    Fades();
    fades->CoverWhileLoading([] { return true; });
    StepUntil([] { return false; }, 0.5f);
    fades->AutoFadeInOut(1, 1, false);  // no backgrounds of its own: the cover's goes in its black
    StepUntil([&] { return !panel->activeSelf(); }, 3.0f);
    EXPECT_FALSE(panel->activeSelf());
    StepUntil([&] { return alpha() <= 0.0f; }, 5.0f);
    EXPECT_EQ(alpha(), 0.0f);

    fades->CoverWhileLoading([] { return true; });
    StepUntil([] { return false; }, 0.5f);
    fades->AutoFadeInOut(1, 2, true);  // with backgrounds: the cover's stays until the tap
    StepUntil([] { return false; }, 6.0f);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_TRUE(tap->gameObject()->activeSelf());
    EXPECT_TRUE(state->IsTimeScalePaused);
}

}  // namespace
