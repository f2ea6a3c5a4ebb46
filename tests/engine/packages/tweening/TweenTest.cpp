// The scale tween: its curves, the time it takes on game time, the single call back, and replacing or
// cancelling a running tween.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/packages/tweening/Tween.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

// Runs the scale tween on game time, frame by frame, and reads back the panel's scale and the
// number of call backs. The curve test calls Evaluate directly and needs no object. The other two
// make a panel, step once, start a tween and then count frames of 1/60 s against its duration, so
// a changed duration needs changed step counts.
class TweenTest : public testing_support::EngineTest {};

TEST_F(TweenTest, CurvesStartAtZeroEndAtOneAndTheSpringOvershoots) {
    for (Tween::Ease ease : {Tween::Ease::Linear, Tween::Ease::Spring}) {
        EXPECT_FLOAT_EQ(Tween::Evaluate(ease, 0.0f), 0.0f);
        EXPECT_NEAR(Tween::Evaluate(ease, 1.0f), 1.0f, 1e-5f);
        EXPECT_NEAR(Tween::Evaluate(ease, 2.0f), 1.0f, 1e-5f) << "t is clamped";
    }
    float highest = 0.0f;
    // The ends are pinned at 0 and 1 above, so only a sample in between can pass 1.05; steps of
    // 0.01 are fine enough to meet the overshoot.
    for (int i = 0; i <= 100; ++i)
        highest = std::max(highest, Tween::Evaluate(Tween::Ease::Spring, i / 100.0f));
    EXPECT_GT(highest, 1.05f) << "a spring passes its goal before it settles";
}

TEST_F(TweenTest, ShrinksOverItsTimeOnGameTimeThenCallsBackOnce) {
    auto* panel = new GameObject("Panel");
    Step();
    int calls = 0;
    ASSERT_NE(Tween::ScaleTo(panel, Vector3::zero(), 0.8f, Tween::Ease::Spring, [&] { ++calls; }), nullptr);
    EXPECT_TRUE(Tween::IsTweening(panel));

    // A paused game holds the tween where it is.
    Time::SetTimeScale(0.0f);
    Step(30);
    EXPECT_EQ(panel->transform()->localScale(), Vector3::one());
    Time::SetTimeScale(1.0f);

    // The 30 paused frames do not count: these 24 bring the tween to half of its 0.8 s, and the
    // next 30 to 54 frames, 0.9 s.
    Step(24);  // 0.4 s
    EXPECT_EQ(calls, 0);
    EXPECT_NE(panel->transform()->localScale(), Vector3::zero());
    Step(30);  // past 0.8 s
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(panel->transform()->localScale(), Vector3::zero());
    EXPECT_FALSE(Tween::IsTweening(panel));
    Step(30);
    EXPECT_EQ(calls, 1) << "the call back runs once";
}

TEST_F(TweenTest, ANewTweenOrACancelDropsTheRunningOnesCallBack) {
    auto* panel = new GameObject("Panel");
    Step();
    int first = 0, second = 0;
    Tween::ScaleTo(panel, Vector3::zero(), 0.5f, Tween::Ease::Linear, [&] { ++first; });
    // About 0.17 s of 0.5 s, so the first tween is still running when the second replaces it. The
    // 40 frames after that, 0.67 s, are enough for either to end.
    Step(10);
    Tween::ScaleTo(panel, Vector3(2, 2, 2), 0.5f, Tween::Ease::Linear, [&] { ++second; });
    Step(40);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(panel->transform()->localScale(), Vector3(2, 2, 2));

    Tween::ScaleTo(panel, Vector3::zero(), 0.5f, Tween::Ease::Linear, [&] { ++first; });
    Step(10);
    Tween::Cancel(panel);
    // Cancelling neither finishes the tween nor resets the scale, so the value caught here, part
    // of the way to zero, must still be there 40 frames later.
    const Vector3 held = panel->transform()->localScale();
    Step(40);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(panel->transform()->localScale(), held);
    EXPECT_EQ(Tween::ScaleTo(nullptr, Vector3::zero(), 1.0f, Tween::Ease::Linear), nullptr);
    EXPECT_TRUE(Logged("a scale tween needs a target object"));
}

}  // namespace
