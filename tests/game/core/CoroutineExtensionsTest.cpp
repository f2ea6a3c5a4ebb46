// Delayed and conditional callbacks: scaled and real time, the fade image test, the consent wait.
#include <gtest/gtest.h>

#include "engine/sdk/consent/ConsentInformation.h"
#include "engine/ui/Image.h"
#include "game/core/helpers/CoroutineExtensions.h"
#include "tests/game/GameTest.h"

using namespace engine;
using game::CoroutineExtensions;

namespace {

// Checks callbacks that wait for time, for a dark enough fade image or for a consent answer. One
// CoroutineExtensions component runs all the waits: a test starts one, advances frames with Step
// or Seconds, or changes the value being waited for, and then compares how often the callback ran.
// Waits whose condition already holds are checked without any Step, as they must call back before
// returning.
class CoroutineExtensionsTest : public game_testing::GameTest {
protected:
    CoroutineExtensions* ce = nullptr;
    int calls = 0;
    void SetUp() override {
        GameTest::SetUp();
        ce = (new GameObject("Callbacks"))->AddComponent<CoroutineExtensions>();
    }
    CoroutineExtensions::Action Count() {
        return [this] { ++calls; };
    }
    static constexpr float dt = 0.1f;
    // Adding 0.5 rounds to the nearest frame: 1.8 s gives about 18.5, cut to 18. Plain truncation
    // could lose a frame when the division lands just under 18.
    void Seconds(float s) { Step(static_cast<int>(s / dt + 0.5f), dt); }
};

TEST_F(CoroutineExtensionsTest, ScaledWaitHoldsWhileTimeIsStoppedRealTimeWaitDoesNot) {
    int scaled = 0, real = 0;
    Time::SetTimeScale(0.0f);
    ce->ReturnEventAfterTime(2.0f, [&] { ++scaled; });
    ce->ReturnEventAfterTime_RealTime(2.0f, [&] { ++real; });
    // 18 frames stop short of the 2 s limit and the next 4 pass it at 2.2 s, which leaves room for
    // a frame's difference.
    Seconds(1.8f);
    EXPECT_EQ(real, 0);
    Seconds(0.4f);
    EXPECT_EQ(real, 1);
    Seconds(10.0f);
    EXPECT_EQ(scaled, 0) << "no game time has passed";
    Time::SetTimeScale(1.0f);
    Seconds(1.8f);
    EXPECT_EQ(scaled, 0);
    Seconds(0.4f);
    EXPECT_EQ(scaled, 1);
    Seconds(5.0f);
    EXPECT_EQ(scaled, 1);
    EXPECT_EQ(real, 1) << "each callback runs once";
}

TEST_F(CoroutineExtensionsTest, ScreenAlreadyBlackCallsBeforeReturning) {
    auto* img = (new GameObject("Fade"))->AddComponent<Image>();
    img->color.a = 1.0f;
    ce->ReturnEventWhenScreenIsBlack(img, Count());
    EXPECT_EQ(calls, 1);
}

TEST_F(CoroutineExtensionsTest, AlmostBlackWaitsForTheThreshold) {
    auto* img = (new GameObject("Fade"))->AddComponent<Image>();
    // The threshold lies above 0.98 and no higher than 0.99, so the image need not be fully
    // opaque.
    img->color.a = 0.98f;
    ce->ReturnEventWhenScreenIsBlack(img, Count());
    Step(10);
    EXPECT_EQ(calls, 0);
    img->color.a = 0.99f;
    Step(2);
    EXPECT_EQ(calls, 1);
    Step(5);
    EXPECT_EQ(calls, 1);
}

TEST_F(CoroutineExtensionsTest, ConsentWaitEndsOnObtainedOrNotRequired) {
    for (ConsentStatus done : {ConsentStatus::Obtained, ConsentStatus::NotRequired}) {
        calls = 0;
        // Reset on each pass, or the Obtained left by the first would end the second wait at once.
        ConsentInformation::SetStatusForTesting(ConsentStatus::Unknown);
        ce->WaitUntilConsentIsTaken(Count());
        Step(3);
        // Required is a known status but not an answer, so the wait must go on.
        ConsentInformation::SetStatusForTesting(ConsentStatus::Required);
        Step(3);
        EXPECT_EQ(calls, 0);
        ConsentInformation::SetStatusForTesting(done);
        Step(1);
        EXPECT_EQ(calls, 1);
        Step(3);
        EXPECT_EQ(calls, 1);
    }
}

TEST_F(CoroutineExtensionsTest, ConsentAlreadyKnownCallsAtOnce) {
    ConsentInformation::SetStatusForTesting(ConsentStatus::NotRequired);
    ce->WaitUntilConsentIsTaken(Count());
    EXPECT_EQ(calls, 1);
}

TEST_F(CoroutineExtensionsTest, DeactivatingTheManagerDropsPendingCallbacks) {
    ce->ReturnEventAfterTime(0.5f, Count());
    Step(1, dt);
    ce->gameObject()->SetActive(false);
    Seconds(2.0f);
    ce->gameObject()->SetActive(true);
    // The wait runs past its time again after reactivation, which shows that the callback was
    // dropped and not merely held back.
    Seconds(2.0f);
    EXPECT_EQ(calls, 0);
}

TEST_F(CoroutineExtensionsTest, ThrowingCallbackEndsOnlyItsOwnTask) {
    // Throws at 0.5 s, while the other wait is still pending until 1 s, so the survivor has to
    // outlive the exception.
    ce->ReturnEventAfterTime(0.5f, [] { throw std::runtime_error("callback failed"); });
    ce->ReturnEventAfterTime(1.0f, Count());
    Seconds(2.0f);
    EXPECT_EQ(calls, 1);
}

}  // namespace
