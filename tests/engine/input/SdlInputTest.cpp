// Window events as SDL delivers them, on SDL's dummy video driver (no display needed).
#include <SDL2/SDL.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/input/Input.h"
#include "engine/input/detail/SdlEvents.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace engine::detail {
// The Alt+F4 test calls this between its two checks: if the first request were still standing, the
// check on the close button would prove nothing.
void ResetApplicationState();  // the engine's own reset between runs
}

namespace {

class SdlInput : public testing_support::EngineTest {
protected:
    void SetUp() override {
        // SDL picks its video driver inside SDL_Init, so the variable has to be set first; the 1
        // replaces a value already in the environment.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
        EngineTest::SetUp();
        Step(1);  // the module opens the controller subsystem and drains start-up events
    }
    void TearDown() override {
        // Reverse order of SetUp: the engine shuts down while SDL is still initialised.
        EngineTest::TearDown();
        SDL_Quit();
    }
    // Queues a key event made by hand. SDL_PushEvent copies it, so the local may go out of scope,
    // and nothing reaches Input before the next Step. Fields not set here, such as the scancode
    // and window id, stay zero.
    static void Key(Uint32 type, SDL_Keycode k, bool repeat = false, Uint16 mod = KMOD_NONE) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = k;
        e.key.keysym.mod = mod;
        e.key.repeat = repeat ? 1 : 0;
        SDL_PushEvent(&e);
    }
};

TEST_F(SdlInput, KeysReachTheirBindingsAndRepeatsAreNotNewPresses) {
    Key(SDL_KEYDOWN, SDLK_SPACE);
    Step(1);
    EXPECT_TRUE(Input::GetButtonDown("Jump"));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
    // A held key arrives as further SDL_KEYDOWN events with repeat set. The button must stay down
    // without counting as a new press, or holding Space would jump again and again.
    Key(SDL_KEYDOWN, SDLK_SPACE, true);
    Step(1);
    EXPECT_TRUE(Input::GetButton("Jump"));
    EXPECT_FALSE(Input::GetButtonDown("Jump"));
    // One key's release and another's press share a step, and both must show up in that same
    // frame.
    Key(SDL_KEYUP, SDLK_SPACE);
    Key(SDL_KEYDOWN, SDLK_LSHIFT);
    Step(1);
    EXPECT_TRUE(Input::GetButtonUp("Jump"));
    EXPECT_TRUE(Input::GetButtonDown("Sprint"));
}

TEST_F(SdlInput, AListenerThatThrowsOrRemovesAnotherLeavesTheRestRunning) {
    std::vector<std::string> calls;
    // Captured by reference because the listener that removes it is registered before this id
    // exists; the value is read only when the event arrives.
    ListenerId third = 0;
    AddSdlEventListener([&](const void*) {
        calls.push_back("throws");
        throw std::runtime_error("bad listener");
    });
    AddSdlEventListener([&](const void*) {
        calls.push_back("removes");
        RemoveSdlEventListener(third);  // before its turn: not called
    });
    third = AddSdlEventListener([&](const void*) { calls.push_back("removed"); });
    Key(SDL_KEYDOWN, SDLK_a);
    Step(1);
    // An exact match: one event was pushed, so each name may appear once, in order of
    // registration, and "removed" not at all.
    EXPECT_EQ(calls, (std::vector<std::string>{"throws", "removes"}));
    EXPECT_TRUE(Logged("window event listener failed: bad listener"));
}

TEST_F(SdlInput, AltF4AndTheWindowsCloseButtonQuitAndF4AloneDoesNot) {
    Key(SDL_KEYDOWN, SDLK_F4);
    Step(1);
    EXPECT_FALSE(Application::quitRequested()) << "F4 alone";
    Key(SDL_KEYDOWN, SDLK_F4, false, KMOD_LALT);
    Step(1);
    EXPECT_TRUE(Application::quitRequested()) << "Alt+F4";
    detail::ResetApplicationState();
    SDL_Event q{};
    q.type = SDL_QUIT;  // what the window manager's close button sends
    SDL_PushEvent(&q);
    Step(1);
    EXPECT_TRUE(Application::quitRequested()) << "the close button";
    detail::ResetApplicationState();
}

TEST_F(SdlInput, ListenersSeeEveryEventInOrderUntilRemoved) {
    std::vector<Uint32> seen;
    // The event comes as an untyped pointer to SDL's own SDL_Event, hence the cast; only its type
    // is copied out.
    int id =
        AddSdlEventListener([&](const void* p) { seen.push_back(static_cast<const SDL_Event*>(p)->type); });
    Key(SDL_KEYDOWN, SDLK_a);
    Key(SDL_KEYUP, SDLK_a);
    Step(1);
    EXPECT_EQ(seen, (std::vector<Uint32>{SDL_KEYDOWN, SDL_KEYUP}));
    RemoveSdlEventListener(id);
    Key(SDL_KEYDOWN, SDLK_a);
    Step(1);
    // Still the two from before: the third key event was pushed after the removal.
    EXPECT_EQ(seen.size(), 2u);
}

TEST_F(SdlInput, MouseAndFingerPositionsComeBottomLeftInPixels) {
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = 100;
    // SDL counts y down from the top, the engine up from the bottom: 720 - 20 = 700, while x stays
    // 100.
    e.button.y = 20;
    SDL_PushEvent(&e);
    Step(1);
    EXPECT_TRUE(Input::GetButtonDown("Fire"));
    EXPECT_EQ(Input::mousePosition(), Vector3(100, 700, 0));  // no window: the configured 1280x720

    SDL_Event f{};
    f.type = SDL_FINGERDOWN;
    f.tfinger.fingerId = 42;
    // SDL gives finger positions as fractions of the window from its top left: 0.5 * 1280 = 640
    // and (1 - 0.25) * 720 = 540. The id 42 comes out as 0.
    f.tfinger.x = 0.5f;
    f.tfinger.y = 0.25f;
    SDL_PushEvent(&f);
    Step(1);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(640, 540));
}

TEST_F(SdlInput, ControllerSticksAreUpPositiveAndButtonsPressBindings) {
    SDL_Event a{};
    a.type = SDL_CONTROLLERAXISMOTION;
    a.caxis.which = 5;
    a.caxis.axis = SDL_CONTROLLER_AXIS_LEFTY;
    // SDL's stick axis is negative when pushed up, so the sign is turned round; -32767 becomes
    // exactly 1.
    a.caxis.value = -32767;  // pushed up
    SDL_PushEvent(&a);
    SDL_Event b{};
    b.type = SDL_CONTROLLERBUTTONDOWN;
    b.cbutton.which = 5;
    b.cbutton.button = SDL_CONTROLLER_BUTTON_X;
    SDL_PushEvent(&b);
    Step(1);
    EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), 1.0f);
    EXPECT_TRUE(Input::GetButtonDown("Punch"));
    EXPECT_TRUE(Input::GetKey(KeyCode::GamepadX));
}

TEST_F(SdlInput, TypedTextAndEditingKeysFillInputString) {
    SDL_Event t{};
    t.type = SDL_TEXTINPUT;
    std::snprintf(t.text.text, sizeof(t.text.text), "%s", "h\xC3\xA9");
    SDL_PushEvent(&t);
    Key(SDL_KEYDOWN, SDLK_BACKSPACE);
    Key(SDL_KEYDOWN, SDLK_RETURN);
    Step(1);
    // Backspace and Return come as key events, not as text, yet land in the string as \b and \n,
    // in the order they were pushed.
    EXPECT_EQ(Input::inputString(), "h\xC3\xA9\b\n");
}

TEST_F(SdlInput, LosingFocusLetsGoOfEverything) {
    Key(SDL_KEYDOWN, SDLK_w);
    // The second step takes W past the frame of its press, so it is simply held when focus goes.
    Step(2);
    ASSERT_TRUE(Input::GetKey(KeyCode::W));
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    SDL_PushEvent(&e);
    Step(1);
    // No SDL_KEYUP was pushed, so the release comes from the focus event alone.
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::W));
}

TEST_F(SdlInput, ClosingTheWindowQuits) {
    SDL_Event e{};
    e.type = SDL_QUIT;
    SDL_PushEvent(&e);
    Step(1);
    EXPECT_TRUE(Application::quitRequested());
}

}  // namespace
