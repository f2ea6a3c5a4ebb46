// The scene loader's timing against loads of known length, and the consent gate that starts it.
#include <gtest/gtest.h>

#include "engine/device/Device.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/flow/SceneLoader.h"
#include "game/core/flow/SetUserAccessValueForAdNetworkds.h"
#include "game/services/ShowAdsController.h"
#include "tests/game/GameTest.h"

using namespace engine;
using game::SceneLoader;
using game::SetUserAccessValueForAdNetworkds;

namespace {

/// Background loads whose length the test chooses: a load reaches 0.9 after `loadSeconds` of real time
/// and completes in the first frame end at which activation is allowed.
class TimedLoads {
public:
    // Must be above zero, since Tick() divides by it. Tests set it before the load starts, because
    // Tick() reads it afresh in each frame.
    float loadSeconds = 1.0f;
    // Counts calls to the load callback, which lets tests prove that a refused or premature load
    // never began.
    int started = 0;
    std::string lastName;
    AsyncOperationPtr op;
    float startedAt = -1.0f;
    // Negative means "not yet"; switched() relies on real times being zero or more.
    float switchedAt = -1.0f;

    // Puts this object in place of the loader's background loading and moves the operation forward
    // at each frame end. Both callbacks capture this.
    void Install(Engine& e) {
        SceneLoader::backgroundLoader = [this](std::string_view name, LoadSceneMode) {
            ++started;
            lastName = std::string(name);
            op = std::make_shared<AsyncOperation>();
            startedAt = Time::unscaledTime();
            // The loader receives the same operation that Tick() works on: it reads the progress
            // written there, and Tick() reads the activation flag it sets.
            return op;
        };
        e.onFrameEnd = [this] { Tick(); };
    }
    void Tick() {
        // Returning once the load is done keeps switchedAt at the moment of completion.
        if (!op || op->isDone) return;
        const float now = Time::unscaledTime();
        // A linear ramp capped at 0.9, where a load waits while activation is held back. With
        // loadSeconds 8, four seconds give 0.9 * 4 / 8 = 0.45.
        op->progress = std::min(0.9f, 0.9f * (now - startedAt) / loadSeconds);
        // Summed frame times can land a hair below loadSeconds. The tolerance keeps that from
        // costing one more frame, and writing 0.9 outright makes the comparison below hold despite
        // rounding.
        if (now - startedAt >= loadSeconds - 1e-4f) op->progress = 0.9f;
        if (op->progress >= 0.9f && op->allowSceneActivation) {
            op->progress = 1.0f;
            op->isDone = true;
            switchedAt = now;
        }
    }
    bool switched() const { return switchedAt >= 0.0f; }
};

class SceneLoaderTest : public game_testing::GameTest {
protected:
    // Twenty frames per simulated second. Switch times can only fall on frame ends, so the usual
    // tolerance of 0.15 amounts to three frames.
    static constexpr float dt = 0.05f;
    TimedLoads loads;
    SceneLoader* loader = nullptr;
    Image* bar = nullptr;
    Text* label = nullptr;
    float enabledAt = 0.0f;

    void SetUp() override {
        // The base set-up has to come first, because Install() needs eng.
        GameTest::SetUp();
        loads.Install(*eng);
    }
    void MakeLoader(float wait = 5.0f, bool autoLoad = true) {
        bar = (new GameObject("Bar"))->AddComponent<Image>();
        label = (new GameObject("Label"))->AddComponent<Text>();
        // Taken just before the loader is created, so SwitchAfter() measures from its enabling and
        // not from the call to LoadScene().
        enabledAt = Time::unscaledTime();
        loader = MakeWith<SceneLoader>("LoadingScreen", [&](SceneLoader& l) {
            l.sceneName_s = "MainMenu";
            l.waitTimeToLoad = wait;
            l.autoLoadNextSceneOnComplete = autoLoad;
            l.loadingBar_I = bar;
            l.loadingValue_T = label;
        });
    }
    // Runs frames until the switch, or until the given time is used up. Running out is not a
    // failure here, so callers check switched() themselves.
    void RunUntilSwitchOr(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / dt) && !loads.switched(); ++i) Step(1, dt);
    }
    // Meaningful only after the switch; before it, switchedAt is still -1.
    float SwitchAfter() const { return loads.switchedAt - enabledAt; }
};

struct TimingCase {
    const char* name;
    float loadSeconds;
    // The larger of the five-second wait and the load time: max(5, 1) = 5 for the fast load and
    // max(5, 8) = 8 for the slow one.
    float expectedSwitch;
};
// GoogleTest finds this overload through the argument's namespace and prints the case name in
// messages instead of raw bytes.
void PrintTo(const TimingCase& c, std::ostream* os) { *os << c.name; }

class LoaderTiming : public SceneLoaderTest, public ::testing::WithParamInterface<TimingCase> {};

TEST_P(LoaderTiming, SwitchWaitsForBothTheMinimumTimeAndTheLoad) {
    loads.loadSeconds = GetParam().loadSeconds;
    MakeLoader(5.0f);
    loader->LoadScene();
    RunUntilSwitchOr(20.0f);
    ASSERT_TRUE(loads.switched());
    EXPECT_NEAR(SwitchAfter(), GetParam().expectedSwitch, 0.15f);
    EXPECT_EQ(loads.lastName, "MainMenu");
}

INSTANTIATE_TEST_SUITE_P(Cases, LoaderTiming,
                         ::testing::Values(TimingCase{"FastLoadWaitsFiveSeconds", 1.0f, 5.0f},
                                           TimingCase{"SlowLoadSwitchesWhenLoaded", 8.0f, 8.0f}),
                         [](const ::testing::TestParamInfo<TimingCase>& i) {
                             // The name becomes part of the test's name, so it must be unique and
                             // made of characters that GoogleTest accepts there.
                             return std::string(i.param.name);
                         });

TEST_F(SceneLoaderTest, BarAndTextFollowTimeNotTheLoad) {
    loads.loadSeconds = 8.0f;
    MakeLoader(5.0f);
    loader->LoadScene();
    // Half of the five-second wait. The load is then only at about 0.9 * 2.5 / 8 = 0.28, so a bar
    // near 0.5 must be following time.
    Step(static_cast<int>(2.5f / dt), dt);
    EXPECT_NEAR(bar->fillAmount, 0.5f, 0.03f);
    // rfind() with position 0 can match only at the start, which makes this a prefix test. The
    // number after it depends on rounding and is left out.
    EXPECT_EQ(label->text.rfind("LOADING...     ", 0), 0u) << label->text;
    EXPECT_EQ(label->text.back(), '%');
    // This brings the total to 5.5 seconds: past the wait of 5 but short of the load's 8.
    Step(static_cast<int>(3.0f / dt), dt);
    EXPECT_FLOAT_EQ(bar->fillAmount, 1.0f) << "full after the wait although the load runs on";
    // The text is not refreshed in the frames that clamp the elapsed time, so it ends on the last frame
    // at or below the wait: 100 %, or 99 % when the summed frame times land just under it.
    EXPECT_TRUE(label->text == "LOADING...     100%" || label->text == "LOADING...     99%") << label->text;
    EXPECT_FALSE(loads.switched());
}

TEST_F(SceneLoaderTest, WithoutAutoLoadTheSwitchWaitsForTapToContinue) {
    loads.loadSeconds = 1.0f;
    MakeLoader(2.0f, false);
    loader->LoadScene();
    RunUntilSwitchOr(30.0f);
    // The wait of 2 seconds and the load of 1 are both long over, so the missing tap is all that
    // holds the switch back.
    EXPECT_FALSE(loads.switched());
    EXPECT_FLOAT_EQ(loads.op->progress, 0.9f);
    loader->TapToContinue();
    // The tap only permits activation. The operation itself completes at a frame end, so frames
    // have to run.
    Step(2, dt);
    EXPECT_TRUE(loads.switched());
}

TEST_F(SceneLoaderTest, LoweredWaitClampsNextFrameAndSwitchesOnceLoaded) {
    loads.loadSeconds = 1.5f;
    MakeLoader(5.0f);
    loader->LoadScene();
    // Two seconds in, the load of 1.5 seconds is ready and only the five-second wait still blocks
    // the switch.
    Step(static_cast<int>(2.0f / dt), dt);
    EXPECT_FALSE(loads.switched());
    EXPECT_GT(loader->sceneLoaderEnabledTime, 1.0f);
    game::ShowAdsController::SkipLoadingScreen();  // what an app-open ad does
    EXPECT_FLOAT_EQ(loader->waitTimeToLoad, 1.0f);
    Step(1, dt);
    // The elapsed time is cut back from about 2 seconds to the new limit of 1. The time already
    // spent is not waited for again.
    EXPECT_FLOAT_EQ(loader->sceneLoaderEnabledTime, 1.0f);
    Step(2, dt);
    ASSERT_TRUE(loads.switched());
    // Two seconds before the skip plus a few frames after it, so about 2.1 and not the original 5.
    EXPECT_NEAR(SwitchAfter(), 2.1f, 0.15f);
}

TEST_F(SceneLoaderTest, StoppedTimeHoldsTheLoadingScreen) {
    loads.loadSeconds = 0.5f;
    // This stops scaled time only. TimedLoads counts unscaled time, so its load is ready after
    // half a second while the loader's own clock stays at zero.
    Time::SetTimeScale(0.0f);
    MakeLoader(1.0f);
    loader->LoadScene();
    Step(static_cast<int>(10.0f / dt), dt);
    EXPECT_FLOAT_EQ(loader->sceneLoaderEnabledTime, 0.0f);
    EXPECT_FALSE(loads.switched());
    Time::SetTimeScale(1.0f);
    RunUntilSwitchOr(3.0f);
    EXPECT_TRUE(loads.switched());
}

TEST_F(SceneLoaderTest, SecondStartWhileLoadingIsRefused) {
    MakeLoader(5.0f);
    loader->LoadScene();
    // The wait of 5 seconds guarantees that the first load is still pending when the second call
    // arrives.
    Step(1, dt);
    loader->LoadScene("GamePlay");
    Step(1, dt);
    EXPECT_EQ(loads.started, 1);
    // A refused call must leave the stored scene name alone as well, not just avoid a second load.
    EXPECT_EQ(loader->sceneName_s, "MainMenu");
    EXPECT_TRUE(Logged("already loading"));
}

TEST_F(SceneLoaderTest, ModeAwareLoadDeactivatesTheLoaderWhenDone) {
    loads.loadSeconds = 0.2f;
    MakeLoader(0.5f);
    loader->LoadScene("Extra", LoadSceneMode::Additive);
    RunUntilSwitchOr(3.0f);
    ASSERT_TRUE(loads.switched());
    // The operation completes at a frame end, so the loader gets one more frame to notice it and
    // switch its object off.
    Step(1, dt);
    EXPECT_FALSE(loader->gameObject()->activeSelf());
    EXPECT_EQ(label->text.rfind("LOADING Assets...     ", 0), 0u) << label->text;
}

TEST_F(SceneLoaderTest, ExecuteInStartLoadsOnTheFirstFrame) {
    // No bar or label is assigned and LoadScene() is never called: the flag alone starts the load,
    // and the loader runs without its display parts.
    loader = MakeWith<SceneLoader>("LoadingScreen", [](SceneLoader& l) {
        l.sceneName_s = "MainMenu";
        l.executeInStart = true;
    });
    Step(3, dt);
    EXPECT_EQ(loads.started, 1);
}

// ---- the consent gate -----------------------------------------------------------------------------

class ConsentGateTest : public SceneLoaderTest {
protected:
    GameObject* panel = nullptr;
    SetUserAccessValueForAdNetworkds* gate = nullptr;
    void MakeGate() {
        // The loader has to exist first, because the gate is handed a pointer to it and may start
        // it without any button press.
        MakeLoader(5.0f);
        panel = new GameObject("ConsentPanel");
        // Hidden at first, so a visible panel later is the gate's doing.
        panel->SetActive(false);
        gate = MakeWith<SetUserAccessValueForAdNetworkds>("ConsentGate",
                                                          [&](SetUserAccessValueForAdNetworkds& g) {
                                                              g.consentPanelToEnable = panel;
                                                              g.sceneLoader = loader;
                                                          });
    }
};

TEST_F(ConsentGateTest, FirstRunStopsTimeAndAsksThenNoSavesAndLoads) {
    MakeGate();
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_FLOAT_EQ(Time::effectiveTimeScale(), 0.0f);
    EXPECT_EQ(Device::sleepTimeout, SleepTimeout::NeverSleep);
    Step(10, dt);
    EXPECT_EQ(loads.started, 0) << "nothing loads before the answer";

    gate->SetConsentToNo();
    EXPECT_EQ(PlayerPrefs::GetInt("IsConsentSetted", 0), 1);
    // The two keys separate "has answered" from the answer itself. The default of -1 tells a
    // stored 0 (no) from a missing entry.
    EXPECT_EQ(PlayerPrefs::GetInt("ConsentValue", -1), 0);
    EXPECT_FLOAT_EQ(Time::effectiveTimeScale(), 1.0f);
    Step(3, dt);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_TRUE(loader->isLoading());
    EXPECT_EQ(loads.started, 1);
}

TEST_F(ConsentGateTest, ButtonsActOnce) {
    MakeGate();
    gate->SetConsentToYes();
    gate->SetConsentToNo();  // a second press while the first is being handled
    gate->SetConsentToYes();
    Step(3, dt);
    // The first press decides: the value stays 1 although No was pressed straight after Yes.
    EXPECT_EQ(PlayerPrefs::GetInt("ConsentValue", -1), 1);
    EXPECT_EQ(loads.started, 1);
    EXPECT_FALSE(Logged("already loading")) << "the second press did not even reach the loader";
}

TEST_F(ConsentGateTest, LaterRunShowsNoPanelAndLoadsAtOnce) {
    // Both keys are written before the gate is created, since it decides on waking whether to ask.
    PlayerPrefs::SetInt("IsConsentSetted", 1);
    PlayerPrefs::SetInt("ConsentValue", 1);
    MakeGate();
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_FLOAT_EQ(Time::effectiveTimeScale(), 1.0f);
    Step(3, dt);
    EXPECT_EQ(loads.started, 1);
    RunUntilSwitchOr(10.0f);
    EXPECT_TRUE(loads.switched());
    // The loader's minimum wait applies on this path too: skipping the question does not shorten
    // the loading screen.
    EXPECT_NEAR(SwitchAfter(), 5.0f, 0.2f);
}

TEST_F(ConsentGateTest, DisablingTheGateLetsTimeRun) {
    MakeGate();
    ASSERT_FLOAT_EQ(Time::effectiveTimeScale(), 0.0f);
    // A gate that goes away unanswered has to release its stop on time, or the game would stay
    // frozen with nothing left to resume it.
    gate->SetEnabled(false);
    EXPECT_FLOAT_EQ(Time::effectiveTimeScale(), 1.0f);
}

}  // namespace
