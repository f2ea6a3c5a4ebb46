// The timeline player: camera shots on a bound brain and the hand-back to the priorities, activation
// clips, signals in time order even across a long frame, skipping (retroactive signals only) and
// stopping, and the length worked out from the tracks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/packages/camera_rig/CameraBrain.h"
#include "engine/packages/camera_rig/VirtualCamera.h"
#include "engine/timeline/TimelinePlayer.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

class TimelinePlayerTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        brain = (new GameObject("Main Camera"))->AddComponent<CameraBrain>();
        brain->defaultBlend = 0.0f;
        gameplay = (new GameObject("GameplayCamera"))->AddComponent<VirtualCamera>();
        gameplay->priority = 10;
        for (int i = 0; i < 2; ++i) {
            auto* go = new GameObject("Shot" + std::to_string(i));
            shots[i] = go->AddComponent<VirtualCamera>();
            shots[i]->priority = 0;
            shots[i]->SetEnabled(false);
        }
        prop = new GameObject("Prop");
        prop->SetActive(false);
    }

    /// A timeline (not yet playing): shot 0 over [0, 2), shot 1 over [2, 4), the prop shown over [1, 3),
    /// and signals at 0.5, 2.5 (retroactive) and 3.5 that write their names into `calls`.
    TimelinePlayer* Make() {
        auto* go = new GameObject("CutScene");
        go->SetActive(false);
        TimelinePlayer* t = go->AddComponent<TimelinePlayer>();
        t->playOnAwake = false;
        t->cameraTracks.push_back({nullptr, {{0, 2, shots[0]}, {2, 4, shots[1]}}});
        t->activationTracks.push_back({prop, {{1, 3}}, false});
        const std::vector<std::pair<float, bool>> at{{3.5f, false}, {0.5f, false}, {2.5f, true}};
        t->signals.resize(at.size());
        for (size_t i = 0; i < at.size(); ++i) {
            t->signals[i].time = at[i].first;
            t->signals[i].retroactive = at[i].second;
            const std::string name = std::to_string(at[i].first).substr(0, 3);
            t->signals[i].onSignal.AddListener([this, name] { calls.push_back(name); });
        }
        t->BindCameraBrain(brain);
        go->SetActive(true);
        t->stopped.AddListener([this] { ++stops; });
        return t;
    }

    CameraBrain* brain = nullptr;
    VirtualCamera* gameplay = nullptr;
    VirtualCamera* shots[2] = {};
    GameObject* prop = nullptr;
    std::vector<std::string> calls;
    int stops = 0;
};

TEST_F(TimelinePlayerTest, ShotsDriveTheBoundBrainAndTheViewGoesBackAtTheEnd) {
    TimelinePlayer* t = Make();
    EXPECT_FLOAT_EQ(t->Duration(), 4.0f) << "the end of the last shot";
    Step();
    EXPECT_EQ(brain->ActiveVirtualCamera(), gameplay) << "nothing plays yet";
    t->Play();
    Step();
    EXPECT_EQ(brain->ActiveVirtualCamera(), shots[0]) << "the shot wins over a higher priority";
    Step(90);  // 1.5 s in
    EXPECT_TRUE(prop->activeSelf());
    EXPECT_EQ(calls, std::vector<std::string>{"0.5"});
    Step(60);  // 2.5 s
    EXPECT_EQ(brain->ActiveVirtualCamera(), shots[1]);
    EXPECT_FALSE(shots[0]->enabled()) << "a shot's camera is off outside its shot";
    Step(120);  // past the end
    EXPECT_FALSE(t->isPlaying());
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(calls, (std::vector<std::string>{"0.5", "2.5", "3.5"}));
    EXPECT_FALSE(prop->activeSelf()) << "after the timeline the prop takes its done state";
    EXPECT_FALSE(shots[1]->enabled());
    EXPECT_EQ(brain->CameraOverride(), nullptr);
    EXPECT_EQ(brain->ActiveVirtualCamera(), gameplay) << "the gameplay camera is handed back";
}

TEST_F(TimelinePlayerTest, OneFrameFiresEverySignalItPassesInTimeOrder) {
    TimelinePlayer* t = Make();
    // Listed out of order and close together: one 0.25 s frame passes 0.1 and 0.2.
    t->signals[0].time = 0.2f;
    t->signals[1].time = 0.1f;
    t->Play();
    Step(1, 0.25f);
    EXPECT_EQ(calls, (std::vector<std::string>{"0.5", "3.5"}))
        << "named by their first times: 0.1 fired first";
}

TEST_F(TimelinePlayerTest, SkipFiresOnlyTheRetroactiveSignalsStillDueAndStopFiresNothing) {
    TimelinePlayer* t = Make();
    t->Play();
    Step(60);  // 1 s: the first signal has fired
    t->Skip();
    EXPECT_EQ(calls, (std::vector<std::string>{"0.5", "2.5"})) << "3.5 is not retroactive";
    EXPECT_FALSE(t->isPlaying());
    EXPECT_EQ(stops, 1);
    Step();
    EXPECT_EQ(brain->ActiveVirtualCamera(), gameplay);
    EXPECT_FALSE(prop->activeSelf());

    calls.clear();
    t->Play();
    Step(20);  // 0.33 s: before the first signal
    t->Stop();
    Step(300);
    EXPECT_TRUE(calls.empty()) << "a stopped timeline fires nothing more";
    EXPECT_EQ(stops, 2);
}

TEST_F(TimelinePlayerTest, DeactivatingItsObjectStopsItAndHandsTheCameraBack) {
    TimelinePlayer* t = Make();
    t->Play();
    Step();
    ASSERT_EQ(brain->ActiveVirtualCamera(), shots[0]);
    t->gameObject()->SetActive(false);
    Step();
    EXPECT_FALSE(t->isPlaying());
    EXPECT_EQ(brain->ActiveVirtualCamera(), gameplay);
}

}  // namespace
