// On-screen controls feeding the virtual axes and buttons game code reads.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/packages/touch_controls/Joystick.h"
#include "engine/packages/touch_controls/TouchButton.h"
#include "engine/packages/touch_controls/TouchPad.h"
#include "engine/ui/PointerEventData.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

// Presses, drags and releases on-screen controls by hand and reads the result back through Input,
// the way game code would. A control is made by Make, fed pointer calls that carry a position and
// a finger id, and then Step runs the frame that makes the new values readable. The finger that
// went down first owns the control until it is lifted or the control is switched off. Sticks and
// buttons keep their value while held, whereas the pad reports movement and falls back to zero.
class TouchControls : public testing_support::EngineTest {
protected:
    // Puts the control on an object of its own, so a test can switch one control off without
    // touching another.
    template <class T>
    T* Make(const char* name) {
        return (new GameObject(name))->AddComponent<T>();
    }
    Vector2 Axes() { return {Input::GetAxis("Horizontal"), Input::GetAxis("Vertical")}; }
};

TEST_F(TouchControls, AJoystickTurnsTheDragIntoAxesScaledByItsRange) {
    auto* stick = Make<Joystick>("Stick");
    struct Row {
        const char* what;
        Vector2 to;
        Vector2 axes;
    };
    // Each target is measured from the press at (200, 200) and divided by a range of 100: (170,
    // 240) is (-30, 40) away and gives (-0.3, 0.4). (200, -400) would give -6 and is cut to length
    // 1, while (205, 203) is only about 0.06 long and counts as rest.
    const std::vector<Row> rows = {
        {"half way right", {250, 200}, {0.5f, 0.0f}},
        {"up and left", {170, 240}, {-0.3f, 0.4f}},
        {"far past the range: clamped to length 1", {200, -400}, {0.0f, -1.0f}},
        {"inside the dead zone", {205, 203}, {0.0f, 0.0f}},
    };
    stick->PointerDown({200, 200}, 0);  // the centre is where the finger went down
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        stick->PointerDrag(r.to, 0);
        Step(1);
        EXPECT_NEAR(Input::GetAxis("Horizontal"), r.axes.x, 1e-5f);
        EXPECT_NEAR(Input::GetAxis("Vertical"), r.axes.y, 1e-5f);
        EXPECT_NEAR(stick->direction().x, r.axes.x, 1e-5f);
    }
    stick->PointerDrag({200, -400}, 0);
    // The handle is clamped along with the axes: a drag 600 down moves it by the range of 100 and
    // no further.
    EXPECT_NEAR(stick->handleOffset().y, -100.0f, 1e-4f);
    stick->PointerUp({200, -400}, 0);
    Step(1);
    EXPECT_EQ(Axes(), Vector2(0, 0));
    EXPECT_FALSE(stick->isPressed());
}

TEST_F(TouchControls, AJoystickCanSnapLimitItsAxesAndUseOtherNames) {
    auto* stick = Make<Joystick>("Stick");
    stick->snapX = true;
    stick->axesToUse = JoystickAxes::OnlyHorizontal;
    stick->horizontalAxisName = "Steer";
    stick->PointerDown({0, 0}, 0);
    // Without snapping, x would read -0.3; snapX pushes it to the full -1. The 80 upwards is
    // dropped because only the horizontal axis is in use.
    stick->PointerDrag({-30, 80}, 0);
    Step(1);
    EXPECT_EQ(Input::GetAxis("Steer"), -1.0f);
    EXPECT_EQ(Input::GetAxis("Vertical"), 0.0f);
}

TEST_F(TouchControls, OnlyTheFingerThatGrabbedTheStickMovesIt) {
    auto* stick = Make<Joystick>("Stick");
    stick->PointerDown({0, 0}, 1);
    stick->PointerDown({500, 500}, 2);  // a second finger on the same control
    stick->PointerDrag({600, 500}, 2);
    // The centre must still be (0, 0) from finger 1, so 50 up reads as 0.5. Had finger 2 moved the
    // centre to (500, 500), both axes would come out negative.
    stick->PointerDrag({0, 50}, 1);
    stick->PointerUp({600, 500}, 2);
    Step(1);
    EXPECT_NEAR(Input::GetAxis("Vertical"), 0.5f, 1e-5f);
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0.0f);
    EXPECT_TRUE(stick->isPressed());
}

TEST_F(TouchControls, TheUisPointerEventsDriveTheStick) {
    auto* stick = Make<Joystick>("Stick");
    PointerEventData e;
    e.pointerId = 3;
    e.position = {10, 10};
    static_cast<IPointerDownHandler*>(stick)->OnPointerDown(&e);
    static_cast<IInitializePotentialDragHandler*>(stick)->OnInitializePotentialDrag(&e);
    EXPECT_FALSE(e.useDragThreshold);  // the stick follows the finger from the first pixel
    // The same event object is reused with a new position, 100 above the press, which is exactly
    // the full range.
    e.position = {10, 110};
    static_cast<IDragHandler*>(stick)->OnDrag(&e);
    Step(1);
    EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), 1.0f);
    static_cast<IPointerUpHandler*>(stick)->OnPointerUp(&e);
    Step(1);
    EXPECT_EQ(Input::GetAxis("Vertical"), 0.0f);
}

TEST_F(TouchControls, HidingAHeldControlLetsGo) {
    auto* stick = Make<Joystick>("Stick");
    auto* jump = Make<TouchButton>("Jump");
    jump->buttonName = "Jump";
    stick->PointerDown({0, 0}, 0);
    stick->PointerDrag({100, 0}, 0);
    jump->PointerDown({0, 0}, 1);
    Step(1);
    ASSERT_TRUE(Input::GetButton("Jump"));
    ASSERT_EQ(Input::GetAxis("Horizontal"), 1.0f);
    // Two ways of switching off are covered, the whole object for the stick and just the component
    // for the button. Neither gets a PointerUp, so the controls themselves must let go, or the
    // axis and button would stay stuck.
    stick->gameObject()->SetActive(false);
    jump->SetEnabled(false);
    Step(1);
    EXPECT_TRUE(Input::GetButtonUp("Jump"));
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0.0f);
    jump->PointerDown({0, 0}, 1);  // a disabled button takes no presses
    Step(1);
    EXPECT_FALSE(Input::GetButton("Jump"));
}

TEST_F(TouchControls, ATouchButtonHoldsItsButtonFromPressToRelease) {
    auto* fire = Make<TouchButton>("Fire");
    fire->PointerDown({5, 5}, 0);
    Step(1);
    EXPECT_TRUE(Input::GetButtonDown("Fire"));
    EXPECT_FLOAT_EQ(Input::GetAxis("Fire"), 1.0f);  // read as an axis too
    fire->PointerUp({5, 5}, 4);                     // not the finger holding it
    Step(1);
    EXPECT_TRUE(Input::GetButton("Fire"));
    EXPECT_FALSE(Input::GetButtonDown("Fire"));
    fire->PointerUp({5, 5}, 0);
    Step(1);
    EXPECT_TRUE(Input::GetButtonUp("Fire"));
}

TEST_F(TouchControls, ATouchPadGivesEachFramesMovementOnceThenRests) {
    auto* pad = Make<TouchPad>("Look");
    pad->PointerDown({300, 300}, 0);
    pad->PointerDrag({320, 300}, 0);
    // Drags within one frame add up: 20 + 10 across and 0 - 5 upwards make (30, -5), read as (3.0,
    // -0.5) at a tenth per unit.
    pad->PointerDrag({330, 295}, 0);
    Step(1);  // the movement is handed on at the end of this frame...
    EXPECT_EQ(Input::GetAxis("Mouse X"), 0.0f);
    Step(1);  // ...and read in the next
    EXPECT_NEAR(Input::GetAxis("Mouse X"), 3.0f, 1e-5f);
    EXPECT_NEAR(Input::GetAxis("Mouse Y"), -0.5f, 1e-5f);
    Step(1);  // the finger rests
    EXPECT_EQ(Input::GetAxis("Mouse X"), 0.0f);
    pad->PointerDrag({340, 295}, 0);
    // The release position counts as movement too: 10 from the drag plus 10 from the release gives
    // 2.0. Step(2) covers the frame that hands it on and the one that reads it.
    pad->PointerUp({350, 295}, 0);
    Step(2);
    EXPECT_NEAR(Input::GetAxis("Mouse X"), 2.0f, 1e-5f);
    Step(2);
    EXPECT_EQ(Input::GetAxis("Mouse X"), 0.0f);
}

TEST_F(TouchControls, ControlsAreRegisteredForScenes) {
    auto* go = new GameObject("Controls");
    // Adding by name goes through the component registry instead of the C++ type, so these strings
    // must match the registered names.
    EXPECT_NE(go->AddComponent("Joystick"), nullptr);
    EXPECT_NE(go->AddComponent("TouchButton"), nullptr);
    EXPECT_NE(go->AddComponent("TouchPad"), nullptr);
}

}  // namespace
