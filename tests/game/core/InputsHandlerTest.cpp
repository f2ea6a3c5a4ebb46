// The input hub: the per-frame events, the driving request's debounce, the lock-outs and the camera hook.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Reflect.h"
#include "engine/input/Input.h"
#include "engine/packages/camera_rig/CameraRig.h"
#include "game/core/input/InputsHandler.h"
#include "game/core/state/GameStateController.h"
#include "game/core/state/UIObjectsContainer.h"
#include "tests/game/GameTest.h"

using namespace engine;
using namespace game;

namespace {

/// Listens to both events while active, as the on-foot controllers do.
class InputRecorder : public Behaviour {
public:
    // Events in the order they were raised, each with its name and state.
    std::vector<std::pair<std::string, BUTTONSTATE>> buttons;
    // One entry per raise, zero directions included; the event's second argument is ignored.
    std::vector<Vector2> directions;
    void OnEnable() override {
        a_ = InputsHandler::OnInputEvent.AddListener(
            this, [this](std::string n, BUTTONSTATE s) { buttons.emplace_back(n, s); });
        b_ = InputsHandler::onDirectionInputEvent.AddListener(
            this, [this](Vector2 d, bool) { directions.push_back(d); });
    }
    // Pairs with OnEnable through the stored ids. Without the removal, switching the component off
    // and on would record each event twice.
    void OnDisable() override {
        InputsHandler::OnInputEvent.RemoveListener(a_);
        InputsHandler::onDirectionInputEvent.RemoveListener(b_);
    }
    // Name and state must both match, so a RELEASE of Fire does not count as a HOLD.
    int Count(const std::string& button, BUTTONSTATE s) const {
        int n = 0;
        for (auto& [b, st] : buttons) n += b == button && st == s;
        return n;
    }
    void Clear() {
        buttons.clear();
        directions.clear();
    }

private:
    // 0 means no subscription, since AddListener returns 0 when it refuses a listener.
    ListenerId a_ = 0, b_ = 0;
};

/// Subscribes and then forgets to unsubscribe, as a careless listener would.
class ForgetfulListener : public Behaviour {
public:
    // Points at a counter owned by the test and is dereferenced on each event, so it must be set
    // before one is raised.
    int* calls = nullptr;
    void Awake() override {
        InputsHandler::OnInputEvent.AddListener(this, [this](std::string, BUTTONSTATE) { ++*calls; });
    }
};

// Runs during static initialisation, so both helper components are registered before a test adds
// them.
static Registrar reg([] {
    Class<InputRecorder, Behaviour>("InputsHandlerTest.InputRecorder");
    Class<ForgetfulListener, Behaviour>("InputsHandlerTest.ForgetfulListener");
});

class InputsHandlerTest : public game_testing::GameTest {
protected:
    InputsHandler* hub = nullptr;
    InputRecorder* rec = nullptr;
    void SetUp() override {
        GameTest::SetUp();
        hub = (new GameObject("Inputs"))->AddComponent<InputsHandler>();
        rec = (new GameObject("Listener"))->AddComponent<InputRecorder>();
        // The first frame already raises a direction event; clearing afterwards gives each test an
        // empty record.
        Step();
        rec->Clear();
    }
    /// One frame at 1/50 s, so every frame has exactly one physics step and timers move by 0.02 s.
    void Frame(int n = 1) { Step(n, 0.02f); }
};

// A listener can tell that firing has ended only by the HOLD events stopping.
TEST_F(InputsHandlerTest, FireHeldRaisesHoldEveryFrameAndNothingOnceLetGo) {
    Input::SetButton("Fire", true);
    Frame(3);
    EXPECT_EQ(rec->Count("Fire", BUTTONSTATE::HOLD), 3);
    Input::SetButton("Fire", false);
    rec->Clear();
    Frame(3);
    EXPECT_TRUE(rec->buttons.empty()) << "no RELEASE, nothing at all";
}

TEST_F(InputsHandlerTest, SprintRaisesRunTwiceInItsFirstFrameThenOncePerFrame) {
    Input::SetButton("Sprint", true);
    Frame();
    EXPECT_EQ(rec->Count("Run", BUTTONSTATE::PRESS), 2);
    EXPECT_TRUE(hub->isRunning);
    rec->Clear();
    Frame(2);
    // The same count as above for another reason: two frames with one event each, where the first
    // frame alone raised two.
    EXPECT_EQ(rec->Count("Run", BUTTONSTATE::PRESS), 2);
    Input::SetButton("Sprint", false);
    Frame();
    EXPECT_FALSE(hub->isRunning);
}

TEST_F(InputsHandlerTest, PressButtonsRaiseOnceInTheFrameTheyGoDown) {
    for (const char* name : {"Punch", "Kick", "Use", "Jump"}) {
        rec->Clear();
        Input::SetButton(name, true);
        Frame(3);
        Input::SetButton(name, false);
        Frame();
        EXPECT_EQ(rec->Count(name, BUTTONSTATE::PRESS), 1) << name;
        // The total shows that the press brought no HOLD or RELEASE along with it and no event of
        // another name.
        EXPECT_EQ(rec->buttons.size(), 1u) << name;
    }
    rec->Clear();
    // Called directly, the handler raises at once, without waiting for a frame.
    hub->OnUsePressedEvent();
    EXPECT_EQ(rec->Count("Use", BUTTONSTATE::PRESS), 1);
}

TEST_F(InputsHandlerTest, DefendHeldIsAFlagNotAnEvent) {
    Input::SetButton("Defend", true);
    Frame();
    EXPECT_TRUE(InputsHandler::isDefendKeyDown);
    EXPECT_TRUE(rec->buttons.empty());
    Input::SetButton("Defend", false);
    Frame();
    EXPECT_FALSE(InputsHandler::isDefendKeyDown);
}

TEST_F(InputsHandlerTest, DirectionIsAUnitVectorOrZeroEveryFrame) {
    struct Case {
        Vector2 stick;
        Vector2 reported;
    } cases[] = {
        {{0.3f, 0.0f}, {1.0f, 0.0f}},
        {{0.3f, -0.4f}, {0.6f, -0.8f}},
        {{0.000005f, 0.0f}, {0.0f, 0.0f}},
        {{0.0f, 0.0f}, {0.0f, 0.0f}},
    };
    // The first frame lets the new axis values settle; after the clear, the second shows what a
    // single frame raises. The stick (0.3, -0.4) has length 0.5 and is reported as (0.6, -0.8),
    // while 0.000005 is too short to normalise and is reported as zero.
    for (const Case& c : cases) {
        Input::SetAxis("Horizontal", c.stick.x);
        Input::SetAxis("Vertical", c.stick.y);
        Frame();
        rec->Clear();
        Frame();
        ASSERT_EQ(rec->directions.size(), 1u) << "raised every frame, also at rest";
        EXPECT_NEAR(rec->directions[0].x, c.reported.x, 1e-5f) << c.stick.x << "," << c.stick.y;
        EXPECT_NEAR(rec->directions[0].y, c.reported.y, 1e-5f) << c.stick.x << "," << c.stick.y;
        EXPECT_NEAR(hub->dir.x, c.stick.x, 1e-6f) << "dir keeps the magnitude";
    }
}

TEST_F(InputsHandlerTest, MovementLockOutMutesAHeldStickForOneSecond) {
    Input::SetAxis("Vertical", 1.0f);
    Frame();
    InputsHandler::StopMovementInput();
    rec->Clear();
    Frame(49);  // 0.98 s
    for (Vector2 d : rec->directions) ASSERT_EQ(d, Vector2(0, 0));
    rec->Clear();
    // Brings the total to 51 frames, or 1.02 s. The first of these two may still fall on the edge
    // of the lock-out, so only the last direction is checked.
    Frame(2);
    ASSERT_FALSE(rec->directions.empty());
    EXPECT_EQ(rec->directions.back(), Vector2(0, 1)) << "the stick's direction returns without a new press";
}

TEST_F(InputsHandlerTest, LookLockOutMutesMouseDirectionButNotTheCameraHook) {
    Input::SetAxis("Mouse X", 0.5f);
    Frame();
    EXPECT_FLOAT_EQ(hub->mouseDirection.x, 0.5f);
    InputsHandler::StopCameraInput();
    Frame();
    EXPECT_EQ(hub->mouseDirection, Vector2(0, 0));
    EXPECT_FLOAT_EQ(CameraRig::GetAxis("Mouse X"), 0.5f) << "the rig keeps turning during a look lock-out";
}

TEST_F(InputsHandlerTest, TimersRunOnScaledTime) {
    // Paused: nothing runs down.
    hub->GetInVehicle();
    InputsHandler::StopMovementInput();
    Time::Pause("test");
    // On real time these 2 seconds would bring the driving timer from 3 to 1 and use up the
    // movement lock-out; both must stay untouched.
    Frame(100);
    EXPECT_FLOAT_EQ(hub->drivingTimer, 3.0f);
    EXPECT_FLOAT_EQ(InputsHandler::stopMovementInputFlagValue, 1.0f);
    Time::Resume("test");

    // Half speed: one second of lock-out lasts two seconds of real time.
    Time::SetTimeScale(0.5f);
    Frame(99);  // 1.98 s real, 0.99 s game
    EXPECT_GT(InputsHandler::stopMovementInputFlagValue, 0.0f);
    Frame(2);
    // 101 frames at half speed make 1.01 s of game time, so a countdown that did not stop at zero
    // would end slightly below it.
    EXPECT_EQ(InputsHandler::stopMovementInputFlagValue, 0.0f) << "reaches exactly 0 and stays";
    // The time scale is global, so it is put back before the test ends.
    Time::SetTimeScale(1.0f);
}

TEST_F(InputsHandlerTest, SecondGetInWithinThreeSecondsHidesTheButtonAndClearsTheRequest) {
    auto* ui = (new GameObject("UI"))->AddComponent<UIObjectsContainer>();
    auto* getIn = new GameObject("getInVehicleButton");
    // The hub hides the button through this container, so the test must supply both.
    ui->getInVehicleButton = getIn;

    hub->GetInVehicle();
    EXPECT_TRUE(InputsHandler::driving);
    Frame(50);  // 1 s later
    hub->GetInVehicle();
    EXPECT_FALSE(InputsHandler::driving);
    EXPECT_FALSE(getIn->activeSelf());

    getIn->SetActive(true);
    Frame(101);  // past 3 s since the accepted press
    // 151 frames, or 3.02 s, have passed since the accepted press. This also shows that the
    // refused press did not restart the timer: if it had, about 0.98 s would be left.
    EXPECT_EQ(hub->drivingTimer, 0.0f);
    hub->GetInVehicle();
    EXPECT_TRUE(InputsHandler::driving) << "accepted again";
    EXPECT_TRUE(getIn->activeSelf());
}

TEST_F(InputsHandlerTest, GetOutIsIgnoredWithinTheDebounceAndAcceptedAfterIt) {
    hub->GetInVehicle();
    Frame(100);  // 2 s
    hub->GetOutVehicle();
    EXPECT_TRUE(InputsHandler::driving) << "within 3 s of the accepted get-in: nothing happens";
    // 100 and 51 frames make 3.02 s, just past the debounce. The accepted get-out then starts a
    // new 3 seconds of its own.
    Frame(51);
    hub->GetOutVehicle();
    EXPECT_FALSE(InputsHandler::driving);
    EXPECT_FLOAT_EQ(hub->drivingTimer, 3.0f);

    // GetOutVehicle would be ignored here because the timer has just restarted; this call goes
    // through without looking at it and leaves it at 3.
    hub->OutVehicleDelayed();  // whatever the timer holds
    EXPECT_FALSE(InputsHandler::driving);
    EXPECT_FLOAT_EQ(hub->drivingTimer, 3.0f);
}

TEST_F(InputsHandlerTest, GetOutWithDelayWaitsScaledTime) {
    // Set directly, because GetInVehicle would also start the 3 second debounce. The delay is then
    // crossed between 0.4 s and 0.6 s.
    InputsHandler::driving = true;
    hub->GetOutVehicleWithDelay(0.5f);
    Frame(20);
    EXPECT_TRUE(InputsHandler::driving);
    Frame(10);
    EXPECT_FALSE(InputsHandler::driving);
}

TEST_F(InputsHandlerTest, CameraHookDividesLookBySensitivityAndMutesOtherAxesWhileAiming) {
    auto* state = (new GameObject("State"))->AddComponent<GameStateController>();
    hub->SetSensitivityX(2.0f);
    hub->SetSensitivityY(4.0f);
    Input::SetAxis("Mouse X", 0.5f);
    Input::SetAxis("Mouse Y", -1.0f);
    Input::SetAxis("UpDown", 0.75f);
    Frame();
    // The look axes are divided by their own sensitivity: 0.5 / 2 is 0.25 and -1 / 4 is -0.25. The
    // hub's _lookInput keeps the undivided values.
    EXPECT_FLOAT_EQ(CameraRig::GetAxis("Mouse X"), 0.25f);
    EXPECT_FLOAT_EQ(CameraRig::GetAxis("Mouse Y"), -0.25f);
    EXPECT_EQ(hub->_lookInput, Vector2(0.5f, -1.0f));
    // Aiming is already on in a new state controller, which is why UpDown reads 0 until the flag
    // is cleared.
    ASSERT_TRUE(state->isAiming);
    EXPECT_EQ(CameraRig::GetAxis("UpDown"), 0.0f);
    state->isAiming = false;
    // No frame runs after the flag changes, so the hook reads it at the moment of the call. UpDown
    // is not divided by a sensitivity.
    EXPECT_FLOAT_EQ(CameraRig::GetAxis("UpDown"), 0.75f);
}

TEST_F(InputsHandlerTest, TheRigReadsInputDirectlyOnceTheHubIsGone) {
    Input::SetAxis("Mouse X", 0.5f);
    hub->SetSensitivityX(5.0f);
    Frame();
    EXPECT_FLOAT_EQ(CameraRig::GetAxis("Mouse X"), 0.1f);
    Object::Destroy(hub->gameObject());
    // Destroy takes effect only as the frame runs. The axis then reads the plain 0.5 instead of
    // 0.5 / 5.
    Frame();
    EXPECT_FLOAT_EQ(CameraRig::GetAxis("Mouse X"), 0.5f);
}

TEST_F(InputsHandlerTest, ListenersOfDestroyedOwnersAreDropped) {
    int calls = 0;
    auto* go = new GameObject("Forgetful");
    // Kept inactive while the component is added, so Awake subscribes only after the counter has
    // been set.
    go->SetActive(false);
    go->AddComponent<ForgetfulListener>()->calls = &calls;
    go->SetActive(true);
    const size_t before = InputsHandler::OnInputEvent.listenerCount();
    hub->OnUsePressedEvent();
    EXPECT_EQ(calls, 1);

    Object::Destroy(go);
    Frame();
    hub->OnUsePressedEvent();
    EXPECT_EQ(calls, 1) << "never called after its owner is gone";
    // The entry itself must leave the list, not merely be skipped when the event is raised.
    EXPECT_EQ(InputsHandler::OnInputEvent.listenerCount(), before - 1);

    // A listener without an owner is refused rather than left dangling.
    EXPECT_EQ(InputsHandler::OnInputEvent.AddListener(nullptr, [](std::string, BUTTONSTATE) {}), 0u);
}

TEST_F(InputsHandlerTest, AListenerDestroyingItsOwnerDuringTheRaiseIsSafe) {
    auto* victim = (new GameObject("Victim"))->AddComponent<InputRecorder>();
    int after = 0;
    // The owner dies in the middle of the raise, while the event is still going through its
    // listeners. The captured pointer is dead from then on, so the second raise must not call this
    // listener again.
    InputsHandler::OnInputEvent.AddListener(
        victim, [victim](std::string, BUTTONSTATE) { Object::DestroyImmediate(victim->gameObject()); });
    // Added after the victim's listener, so its turn comes once the owner is already gone.
    InputsHandler::OnInputEvent.AddListener(rec, [&after](std::string, BUTTONSTATE) { ++after; });
    hub->OnUsePressedEvent();
    EXPECT_EQ(after, 1) << "later listeners still run";
    hub->OnUsePressedEvent();
    EXPECT_EQ(after, 2);
}

TEST_F(InputsHandlerTest, ADuplicateHubRaisesNothing) {
    (new GameObject("Inputs2"))->AddComponent<InputsHandler>();
    Input::SetButton("Fire", true);
    Frame();
    // Two working hubs would each raise HOLD and give 2.
    EXPECT_EQ(rec->Count("Fire", BUTTONSTATE::HOLD), 1);
}

}  // namespace
