// Virtual buttons and axes as game code reads them during a frame, from every kind of source.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/input/Input.h"
#include "engine/input/detail/InputState.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

// What one frame's Update saw of a button.
struct Seen {
    bool held, down, up;
    // Lets a whole history of frames be compared as one vector, so an extra or missing frame fails
    // as well as a wrong flag.
    bool operator==(const Seen&) const = default;
};

// GoogleTest finds this by the type's namespace when it prints a failed comparison. Outside that
// namespace it would not be found, and failures would show raw bytes.
std::ostream& operator<<(std::ostream& o, const Seen& s) {
    return o << "{held " << s.held << ", down " << s.down << ", up " << s.up << "}";
}

// Reads a button in Update, so the test sees what game code sees mid-frame.
class ButtonProbe : public Behaviour {
public:
    std::string button = "Jump";
    // Grows by one entry per Update, so the index is the number of frames since the probe was
    // added.
    std::vector<Seen> frames;
    void Update() override {
        frames.push_back(
            {Input::GetButton(button), Input::GetButtonDown(button), Input::GetButtonUp(button)});
    }
};

// Presses a virtual button late in its first frame, as an on-screen control's pointer event would.
class LatePresser : public Behaviour {
public:
    bool pressed = false;
    // LateUpdate runs after the Update calls of the same frame, so a probe has already taken its
    // reading by then. The flag makes this a single press that is never let go.
    void LateUpdate() override {
        if (!pressed) Input::SetButton("Jump", true);
        pressed = true;
    }
};

// A namespace-scope object, so the lambda runs during static initialisation and both types are
// registered with their Behaviour base before a test adds them.
const Registrar reg([] {
    Class<ButtonProbe, Behaviour>("InputButtonProbe");
    Class<LatePresser, Behaviour>("InputLatePresser");
});

class InputTest : public testing_support::EngineTest {
protected:
    // The name is set after the component is added but before any step, so the first Update
    // already reads the right button. The returned pointer is good only as long as its object
    // lives.
    ButtonProbe* Probe(const std::string& button) {
        auto* p = (new GameObject("probe"))->AddComponent<ButtonProbe>();
        p->button = button;
        return p;
    }
};

// One way of pressing a button. The release must undo exactly what the press did, or the button
// stays held into the last two frames.
struct Source {
    const char* what;
    const char* button;
    std::function<void()> press, release;
};

// Press before frame 1, hold through frame 2, release before frame 3: down in frame 1 only, up in frame 3
// only, held in between, whatever did the pressing.
TEST_F(InputTest, ButtonDownAndUpFallOnExactlyTheFramesOfTheChangeForEverySource) {
    // The rows use whichever button the source is bound to. The analog ones press by passing a
    // threshold: 0.9 on the trigger and 0.8 on the stick count as held, and 0 lets go.
    const std::vector<Source> sources = {
        {"key bound to the button", "Jump", [] { Input::SetKey(KeyCode::Space, true); },
         [] { Input::SetKey(KeyCode::Space, false); }},
        {"second key of the binding", "Punch", [] { Input::SetKey(KeyCode::J, true); },
         [] { Input::SetKey(KeyCode::J, false); }},
        {"on-screen button", "Jump", [] { Input::SetButton("Jump", true); },
         [] { Input::SetButton("Jump", false); }},
        {"left mouse button", "Fire",
         [] {
             Input::SetMouse({10, 10}, 1);
         },
         [] {
             Input::SetMouse({10, 10}, 0);
         }},
        {"controller button", "Jump",
         [] {
             // The pad is added by the press itself, so each controller row sets up its own device
             // and does not lean on the row before it.
             detail::State().AddPad(7);
             detail::State().PadButton(7, KeyCode::GamepadA, true);
         },
         [] { detail::State().PadButton(7, KeyCode::GamepadA, false); }},
        {"trigger past the press point", "Fire",
         [] {
             detail::State().AddPad(7);
             detail::State().PadAxis(7, AnalogAxis::RightTrigger, 0.9f);
         },
         [] { detail::State().PadAxis(7, AnalogAxis::RightTrigger, 0.0f); }},
        {"on-screen stick past the press point", "Horizontal", [] { Input::SetAxis("Horizontal", 0.8f); },
         [] { Input::SetAxis("Horizontal", 0.0f); }},
    };
    // One entry per step: pressed, still held, let go, quiet. The last entry shows that the up
    // flag does not linger.
    const std::vector<Seen> expected = {
        {true, true, false}, {true, false, false}, {false, false, true}, {false, false, false}};
    for (const Source& s : sources) {
        SCOPED_TRACE(s.what);
        // Clears what the previous source left behind, so that each row starts with nothing held.
        Input::ResetState();
        // A new probe for each row, so its history starts empty and lines up with the four
        // expected frames.
        ButtonProbe* probe = Probe(s.button);
        s.press();
        Step(2);
        s.release();
        Step(2);
        EXPECT_EQ(probe->frames, expected);
        // Destroyed only after its frames have been compared; the pointer must not be used past
        // this line.
        Object::DestroyImmediate(probe->gameObject());
    }
}

// The key is already up again when the first frame runs. The press is still shown for one whole
// frame and the release is put off to the next, so a quick tap is not lost on a slow frame.
TEST_F(InputTest, PressAndReleaseBetweenTwoFramesStillGiveAFrameDownThenAFrameUp) {
    ButtonProbe* probe = Probe("Jump");
    Input::SetKey(KeyCode::Space, true);
    Input::SetKey(KeyCode::Space, false);
    Step(3);
    std::vector<Seen> expected = {{true, true, false}, {false, false, true}, {false, false, false}};
    EXPECT_EQ(probe->frames, expected);
}

// In frame 1 the probe reads before the presser acts and sees nothing. The press then counts as
// new in frame 2, so no reader misses the down flag by running earlier in the frame than the
// change.
TEST_F(InputTest, AChangeMadeDuringAFrameIsSeenFromTheNextFrameOn) {
    ButtonProbe* probe = Probe("Jump");
    (new GameObject("presser"))->AddComponent<LatePresser>();
    Step(3);
    std::vector<Seen> expected = {{false, false, false}, {true, true, false}, {true, false, false}};
    EXPECT_EQ(probe->frames, expected);
}

// The button is the sum of its sources: Space alone, then both, then the on-screen button alone,
// then neither. A second source joining gives no new down frame, and the first one leaving gives
// no up frame.
TEST_F(InputTest, KeysHeldTogetherKeepTheButtonDownUntilTheLastIsLetGo) {
    ButtonProbe* probe = Probe("Jump");
    Input::SetKey(KeyCode::Space, true);
    Step(1);
    Input::SetButton("Jump", true);  // an on-screen button joins in
    Step(1);
    Input::SetKey(KeyCode::Space, false);
    Step(1);
    Input::SetButton("Jump", false);
    Step(1);
    std::vector<Seen> expected = {
        {true, true, false}, {true, false, false}, {true, false, false}, {false, false, true}};
    EXPECT_EQ(probe->frames, expected);
}

TEST_F(InputTest, RawKeysReportDownAndUpFrames) {
    Input::SetKey(KeyCode::F, true);
    Step(1);
    EXPECT_TRUE(Input::GetKey(KeyCode::F));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::F));
    EXPECT_TRUE(Input::anyKeyDown());
    Step(1);
    EXPECT_TRUE(Input::GetKey(KeyCode::F));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::F));
    EXPECT_TRUE(Input::anyKey());
    EXPECT_FALSE(Input::anyKeyDown());
    Input::SetKey(KeyCode::F, false);
    Step(1);
    EXPECT_FALSE(Input::GetKey(KeyCode::F));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::F));
    EXPECT_FALSE(Input::anyKey());
}

// Keys move GetAxis toward their value at `sensitivity` per second and back at `gravity` (3 and 3 for
// "Horizontal"); GetAxisRaw jumps at once. Pressing the other way snaps through 0.
TEST_F(InputTest, KeyAxesAreSmoothedWhileRawValuesJump) {
    // change is applied just before the step, and the rows build on one another, so their order
    // matters.
    struct Row {
        const char* what;
        std::function<void()> change;
        float raw, smoothed;
    };
    // A 0.1 s step at 3 per second moves the value by 0.3. From 0.9 it would reach 1.2 and is
    // capped at 1, and letting go gives 1 - 0.3 = 0.7. Pressing A drops that 0.7 to 0 first and
    // then moves 0.3, giving -0.3 and not 0.4. With both keys raw is 1 - 1 = 0, and -0.3 returns
    // to 0.
    const std::vector<Row> rows = {
        {"D pressed", [] { Input::SetKey(KeyCode::D, true); }, 1.0f, 0.3f},
        {"held", [] {}, 1.0f, 0.6f},
        {"held", [] {}, 1.0f, 0.9f},
        {"held, capped at 1", [] {}, 1.0f, 1.0f},
        {"let go", [] { Input::SetKey(KeyCode::D, false); }, 0.0f, 0.7f},
        {"A pressed: snaps through 0", [] { Input::SetKey(KeyCode::A, true); }, -1.0f, -0.3f},
        {"both held cancel out", [] { Input::SetKey(KeyCode::D, true); }, 0.0f, 0.0f},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        r.change();
        // The step length is fixed at 0.1 s because the smoothed values depend on it.
        Step(1, 0.1f);
        EXPECT_FLOAT_EQ(Input::GetAxisRaw("Horizontal"), r.raw);
        EXPECT_NEAR(Input::GetAxis("Horizontal"), r.smoothed, 1e-5f);
    }
}

TEST_F(InputTest, SticksGoThroughTheDeadZoneUnsmoothed) {
    detail::State().AddPad(3);
    detail::State().PadAxis(3, AnalogAxis::LeftX, 0.1f);  // inside the 0.19 dead zone
    // What lies beyond the dead zone is stretched over the remaining 1 - 0.19 = 0.81, so the value
    // starts from 0 at the edge and a full push still reaches 1.
    detail::State().PadAxis(3, AnalogAxis::LeftY, 0.676f);
    Step(1, 0.1f);
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0.0f);
    EXPECT_FALSE(Input::GetButton("Horizontal"));
    EXPECT_NEAR(Input::GetAxis("Vertical"), 0.6f, 1e-5f);  // (0.676 - 0.19) / 0.81, at once
    EXPECT_NEAR(Input::GetAxisRaw("Vertical"), 0.6f, 1e-5f);
    EXPECT_TRUE(Input::GetButton("Vertical"));  // past the 0.5 press point
    // Taking the pad away drops its axes at once. If this went through key smoothing, 0.6 would
    // fall by only 0.3 in the step and the check for 0 would fail.
    detail::State().RemovePad(3);
    Step(1, 0.1f);
    EXPECT_EQ(Input::GetAxis("Vertical"), 0.0f);
}

// Sources are compared by size without regard to sign, and the winner keeps its sign; they are not
// added up. Here -0.6 beats 0.4, where a sum would give -0.2.
TEST_F(InputTest, AnOnScreenValueHoldsUntilChangedAndTheStrongestSourceWins) {
    Input::SetAxis("Horizontal", 0.4f);
    Step(10);
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 0.4f);
    Input::SetKey(KeyCode::A, true);
    Step(1, 0.2f);  // keys smoothed to -0.6: stronger than the stick's 0.4
    EXPECT_NEAR(Input::GetAxis("Horizontal"), -0.6f, 1e-5f);
    Input::SetKey(KeyCode::A, false);
    // The first of these steps already brings the key value from -0.6 to 0, as 3 per second over
    // 0.2 s is 0.6. The on-screen 0.4 was there all along and shows again.
    Step(5, 0.2f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 0.4f);
    // Setting 0 is how an on-screen control lets go; until then its value stays in force without
    // being sent again.
    Input::SetAxis("Horizontal", 0.0f);
    Step(1);
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0.0f);
}

TEST_F(InputTest, MouseMotionDrivesTheLookAxesForOneFrame) {
    // The first position and its frame only set the starting point, so that the next move is
    // measured from a known place.
    Input::SetMouse({100, 100}, 0);
    Step(1);
    Input::SetMouse({130, 80}, 0);
    Step(1);
    EXPECT_EQ(Input::mousePosition(), Vector3(130, 80, 0));
    EXPECT_NEAR(Input::GetAxis("Mouse X"), 3.0f, 1e-5f);  // 30 px at 0.1 per pixel: not clamped
    // The pointer's y went from 100 to 80, and -20 px at 0.1 per pixel gives -2, so the sign
    // follows the raw coordinate.
    EXPECT_NEAR(Input::GetAxis("Mouse Y"), -2.0f, 1e-5f);
    Step(1);
    EXPECT_EQ(Input::GetAxis("Mouse X"), 0.0f);
}

// A notch has no release event of its own. It acts as a press lasting one frame, and the up flag
// follows in the next frame without any further call; the sign of y picks the button.
TEST_F(InputTest, WheelNotchesPressTheWeaponSelectButtonsForAFrame) {
    Input::AddScroll({0, 1});
    Step(1);
    EXPECT_TRUE(Input::GetButtonDown("Select Next Weapon"));
    EXPECT_FALSE(Input::GetButton("Select Previous Weapon"));
    EXPECT_EQ(Input::mouseScrollDelta(), Vector2(0, 1));
    Step(1);
    EXPECT_TRUE(Input::GetButtonUp("Select Next Weapon"));
    Input::AddScroll({0, -1});
    Step(1);
    EXPECT_TRUE(Input::GetButtonDown("Select Previous Weapon"));
}

// Follows one touch through its whole life: Began, Stationary while the pointer rests, Moved when
// x goes from 50 to 58, Ended, then gone.
TEST_F(InputTest, TheLeftMouseButtonIsFingerZeroWithoutARealTouch) {
    Input::SetMouse({50, 60}, 1);
    Step(1);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(50, 60));
    Step(1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    Input::SetMouse({58, 60}, 1);
    Step(1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(8, 0));
    Input::SetMouse({58, 60}, 0);
    Step(1);
    // A finished touch stays in the list for the frame that reports Ended, so game code can react
    // to it. Only the frame after that has a count of 0.
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    Step(1);
    EXPECT_EQ(Input::touchCount(), 0);
}

// The device numbers 501 to 503 are mapped to small ids counted from 0. As with a tapped key, a
// finger that goes down and up between frames shows Began first and Ended a frame later.
TEST_F(InputTest, RealFingersGetTheLowestFreeIdsAndATapLastsTwoFrames) {
    auto& s = detail::State();
    s.FingerChanged(detail::FingerEvent::Down, 501, {10, 10});
    s.FingerChanged(detail::FingerEvent::Down, 502, {20, 20});
    s.FingerChanged(detail::FingerEvent::Up, 501, {10, 10});  // a tap between two frames
    Input::SetMouse({0, 0}, 1);                               // a real finger hides the mouse one
    Step(1);
    // Two and not three: the pressed mouse adds no touch of its own while real fingers are down.
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
    Step(1);
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Stationary);
    // Finger 0 has reported Ended by now, so the newcomer takes id 0, while 502 keeps id 1 and the
    // count stays at two.
    s.FingerChanged(detail::FingerEvent::Down, 503, {30, 30});
    Step(1);
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);  // the tapped finger's id is free again
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(30, 30));
}

// Pieces added between two frames are joined in the order they came, and the next frame starts
// with an empty string again.
TEST_F(InputTest, TypedTextIsThereForOneFrame) {
    Input::AddText("he");
    Input::AddText("llo");
    Step(1);
    EXPECT_EQ(Input::inputString(), "hello");
    Step(1);
    EXPECT_EQ(Input::inputString(), "");
}

TEST_F(InputTest, AnUnknownNameReadsZeroAndIsReportedOnce) {
    EXPECT_EQ(Input::GetAxis("Nitro"), 0.0f);
    EXPECT_FALSE(Input::GetButtonDown("Nitro"));
    EXPECT_TRUE(Logged("no input named \"Nitro\""));
    // Emptied so that the check below sees only new messages; without this the first report would
    // still match.
    log.clear();
    EXPECT_FALSE(Input::GetButton("Nitro"));
    EXPECT_FALSE(Logged("Nitro"));
    // A name an on-screen control sets needs no binding.
    Input::SetButton("Nitro", true);
    Step(1);
    EXPECT_TRUE(Input::GetButtonDown("Nitro"));
    // An on-screen button read as an axis gives the full 1 in its first frame, without the ramp
    // that keys have.
    EXPECT_FLOAT_EQ(Input::GetAxis("Nitro"), 1.0f);
}

TEST_F(InputTest, NothingHeldLeaksIntoTheNextEngine) {
    Input::SetKey(KeyCode::Space, true);
    Input::SetButton("Fire", true);
    Step(1);
    // Shows that the press really was in force, since otherwise the checks on the new engine would
    // pass without proving anything.
    ASSERT_TRUE(Input::GetButton("Jump"));
    // The old engine has to be gone first. Assigning straight away would build the new one while
    // the old one still existed, as the right-hand side is evaluated before the old object is
    // released.
    eng.reset();
    eng = std::make_unique<Engine>(EngineConfig{});
    Step(1);
    EXPECT_FALSE(Input::GetButton("Jump"));
    EXPECT_FALSE(Input::GetButton("Fire"));
    // The held state is dropped and not released, so the new engine does not start with an up
    // frame for a press it never saw.
    EXPECT_FALSE(Input::GetButtonUp("Jump"));
}

}  // namespace
