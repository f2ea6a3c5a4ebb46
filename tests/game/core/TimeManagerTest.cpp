// Slow motion: the real-time climb to the ceiling, the physics step following the time scale, the pause
// hold and the delayed request.
#include <gtest/gtest.h>

#include "engine/ui/Slider.h"
#include "game/core/state/GameStateController.h"
#include "game/core/time_audio/TimeManager.h"
#include "tests/game/GameTest.h"

using namespace engine;
using game::GameStateController;
using game::SlowMotionEventCaller;
using game::TimeManager;

namespace {

// Drives the time manager frame by frame at a fixed 0.1 s of real time and reads the global time
// scale and physics step after each change. A slow motion request drops the scale to 0.05 at once,
// and later frames raise it by ceiling / length per real second until it meets the ceiling, which
// clears the flag on the game state object. Pausing, a zero ceiling and a delayed request are each
// checked as departures from that path. The fixture holds plain pointers to both components, made
// anew for each test.
class TimeManagerTest : public game_testing::GameTest {
protected:
    GameStateController* gs = nullptr;
    TimeManager* tm = nullptr;
    void SetUp() override {
        GameTest::SetUp();
        gs = (new GameObject("GameState"))->AddComponent<GameStateController>();
        tm = (new GameObject("TimeManager"))->AddComponent<TimeManager>();
    }
    static constexpr float dt = 0.1f;
    // The cast truncates, so the added 0.5 rounds to the nearest whole frame: 0.9 s gives about
    // 9.5 and runs 9 steps even if the division lands just under 9.
    void Seconds(float s) { Step(static_cast<int>(s / dt + 0.5f), dt); }
    void ExpectStepFollowsScale() const {
        // The step is 0.02 times the scale with a floor under it, so a scale of 0.55 expects
        // 0.011.
        EXPECT_NEAR(Time::fixedDeltaTime(),
                    std::max(Time::timeScale() * 0.02f, TimeManager::kMinimumFixedDeltaTime), 1e-6f);
    }
};

TEST_F(TimeManagerTest, SlowMotionClimbsInRealTimeToTheCeilingWithTheStepFollowing) {
    tm->DoSlowmotion(2.0f);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.05f);
    EXPECT_NEAR(Time::fixedDeltaTime(), 0.001f, 1e-6f);
    EXPECT_TRUE(gs->IsInSlowMotionEffect);
    for (int i = 0; i < 10; ++i) {
        Step(1, dt);
        ExpectStepFollowsScale();
    }
    EXPECT_NEAR(Time::timeScale(), 0.55f, 1e-3f) << "0.5 per real second with length 2";
    EXPECT_TRUE(gs->IsInSlowMotionEffect);
    // 0.45 is left at 0.5 per second, so these nine frames land exactly on the ceiling.
    Seconds(0.9f);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    EXPECT_NEAR(Time::fixedDeltaTime(), 0.02f, 1e-6f);
    EXPECT_FALSE(gs->IsInSlowMotionEffect);
    Seconds(2.0f);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f) << "never above the ceiling";
}

TEST_F(TimeManagerTest, LoweredCeilingAfterDeathEndsTheEffectAtAQuarter) {
    tm->targetFrameRateAfterSlowMotion = 0.25f;
    tm->DoSlowmotion(5.0f);
    Seconds(1.0f);
    EXPECT_NEAR(Time::timeScale(), 0.05f + 0.05f, 1e-3f) << "0.25 / 5 per real second";
    EXPECT_TRUE(gs->IsInSlowMotionEffect);
    // The remaining 0.15 takes 3 s at 0.05 per second; the extra second shows the scale stays at
    // the lowered ceiling.
    Seconds(4.0f);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.25f);
    EXPECT_NEAR(Time::fixedDeltaTime(), 0.005f, 1e-6f);
    EXPECT_FALSE(gs->IsInSlowMotionEffect);
}

TEST_F(TimeManagerTest, PauseHoldsTimeStillAndTheGameEasesBackIn) {
    gs->IsTimeScalePaused = true;
    Step(1, dt);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.0f);
    EXPECT_FLOAT_EQ(Time::effectiveTimeScale(), 0.0f);
    EXPECT_NEAR(Time::fixedDeltaTime(), 0.02f, 1e-6f) << "the full step while paused, never 0";
    tm->DoSlowmotion(5.0f);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.05f) << "the request sets the factor";
    Step(1, dt);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.0f) << "the next frame holds it at 0 again";

    gs->IsTimeScalePaused = false;
    tm->slowdownLength = 2.0f;
    // The length is now 2, so one frame adds 0.05. Resuming from the earlier factor would read
    // 0.10 instead.
    Step(1, dt);
    EXPECT_FALSE(Time::IsPaused());
    EXPECT_NEAR(Time::timeScale(), 0.05f, 1e-4f) << "climbs from 0";
    Seconds(2.0f);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
}

TEST_F(TimeManagerTest, StepNeverBecomesZeroWhenTheScaleIsZero) {
    tm->targetFrameRateAfterSlowMotion = 0.0f;  // a ceiling of 0 keeps the scale at 0
    tm->DoSlowmotion(1.0f);
    // The climb rate is 0 / 1 and the ceiling pulls 0.05 down to 0. This is not a pause, so the
    // step falls to its floor rather than staying at 0.02.
    Step(1, dt);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.0f);
    EXPECT_GT(Time::fixedDeltaTime(), 0.0f);
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), TimeManager::kMinimumFixedDeltaTime);
}

TEST_F(TimeManagerTest, DelayedRequestUsesTheLengthStoredLast) {
    tm->DoSlowmotionWithDelay(0.2f, 1.0f);
    EXPECT_FLOAT_EQ(tm->slowdownLength, 1.0f) << "stored at the call";
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f) << "nothing yet";
    // Overwrites the stored length of 1 with 5 while the delayed request is still waiting.
    tm->DoSlowmotion(5.0f);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.05f);
    // The wait is in scaled time: at about 0.05..0.1 scale 0.2 game seconds take a couple of real seconds.
    float before = Time::timeScale();
    bool dropped = false;
    for (int i = 0; i < 60 && !dropped; ++i) {
        before = Time::timeScale();
        Step(1, dt);
        // The scale otherwise only climbs or holds, so a fall between two frames marks the delayed
        // start. Sixty frames, 6 s, bound the wait.
        dropped = Time::timeScale() < before;
    }
    ASSERT_TRUE(dropped) << "the delayed start drops the scale back to the factor";
    // Allows for one frame of climbing in the same step as the drop: 0.05 + 0.2 * 0.1 = 0.07.
    EXPECT_LE(Time::timeScale(), 0.05f + 1.0f / 5.0f * dt + 1e-4f);
    const float s0 = Time::timeScale();
    Seconds(1.0f);
    EXPECT_NEAR(Time::timeScale() - s0, 0.2f, 1e-3f) << "climbs with length 5";
}

TEST_F(TimeManagerTest, EventCallerAndDeveloperSliders) {
    auto* caller = (new GameObject("Caller"))->AddComponent<SlowMotionEventCaller>();
    caller->DoSlowmotion(3.0f);
    EXPECT_FLOAT_EQ(tm->slowdownLength, 3.0f);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.05f);

    auto* slider = (new GameObject("Slider"))->AddComponent<Slider>();
    slider->minValue = 0.0f;
    slider->maxValue = 200.0f;
    // The range is widened first so that 100 lies inside it.
    slider->SetValue(100.0f);
    tm->UpateDefaultFixedTimeStep(slider);
    EXPECT_FLOAT_EQ(tm->defaultFixedDeltaTime, 0.01f);
    EXPECT_EQ(game::PlayerPrefsHandler::CurrentLevel(), 10);
    EXPECT_EQ(game::PlayerPrefsHandler::LevelUnlocked(), 11);
    tm->UpateLODDistance(slider);
    EXPECT_FLOAT_EQ(tm->lodBias, 1.0f);
}

}  // namespace
