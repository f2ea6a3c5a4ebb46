// Engine module "input" (order 10): reads SDL's events when a window exists (the render module opens it,
// before this module runs), plays scripted input, and forms each frame's input state at the frame's start.
// Headless runs have no SDL at all: only setters and scripted input reach the state there.
#include <SDL.h>

#include <filesystem>
#include <map>
#include <memory>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/input/detail/InputState.h"
#include "engine/input/detail/SdlEvents.h"

namespace engine {

namespace {

// Maps by the symbol the keyboard layout gives, not by the key's physical place. The range cases
// need letters, digits, F1 to F12 and keypad 1 to 9 to be consecutive in KeyCode, as they are in
// SDL: SDLK_c is two past SDLK_a and so becomes A + 2. Keys without a counterpart give None.
KeyCode FromSdlKey(SDL_Keycode k) {
    if (k >= SDLK_a && k <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (k - SDLK_a));
    if (k >= SDLK_0 && k <= SDLK_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (k - SDLK_0));
    if (k >= SDLK_F1 && k <= SDLK_F12)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (k - SDLK_F1));
    if (k >= SDLK_KP_1 && k <= SDLK_KP_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Keypad1) + (k - SDLK_KP_1));
    switch (k) {
        case SDLK_BACKSPACE:
            return KeyCode::Backspace;
        case SDLK_TAB:
            return KeyCode::Tab;
        case SDLK_RETURN:
            return KeyCode::Return;
        case SDLK_ESCAPE:
            return KeyCode::Escape;
        case SDLK_SPACE:
            return KeyCode::Space;
        case SDLK_DELETE:
            return KeyCode::Delete;
        case SDLK_INSERT:
            return KeyCode::Insert;
        case SDLK_HOME:
            return KeyCode::Home;
        case SDLK_END:
            return KeyCode::End;
        case SDLK_PAGEUP:
            return KeyCode::PageUp;
        case SDLK_PAGEDOWN:
            return KeyCode::PageDown;
        case SDLK_CAPSLOCK:
            return KeyCode::CapsLock;
        case SDLK_UP:
            return KeyCode::UpArrow;
        case SDLK_DOWN:
            return KeyCode::DownArrow;
        case SDLK_LEFT:
            return KeyCode::LeftArrow;
        case SDLK_RIGHT:
            return KeyCode::RightArrow;
        case SDLK_LSHIFT:
            return KeyCode::LeftShift;
        case SDLK_RSHIFT:
            return KeyCode::RightShift;
        case SDLK_LCTRL:
            return KeyCode::LeftControl;
        case SDLK_RCTRL:
            return KeyCode::RightControl;
        case SDLK_LALT:
            return KeyCode::LeftAlt;
        case SDLK_RALT:
            return KeyCode::RightAlt;
        // Handled apart from the other keypad digits because SDL places keypad 0 after 9, not
        // before 1.
        case SDLK_KP_0:
            return KeyCode::Keypad0;
        case SDLK_KP_ENTER:
            return KeyCode::KeypadEnter;
        case SDLK_KP_PLUS:
            return KeyCode::KeypadPlus;
        case SDLK_KP_MINUS:
            return KeyCode::KeypadMinus;
        case SDLK_KP_MULTIPLY:
            return KeyCode::KeypadMultiply;
        case SDLK_KP_DIVIDE:
            return KeyCode::KeypadDivide;
        case SDLK_KP_PERIOD:
            return KeyCode::KeypadPeriod;
        case SDLK_MINUS:
            return KeyCode::Minus;
        case SDLK_EQUALS:
            return KeyCode::Equals;
        case SDLK_LEFTBRACKET:
            return KeyCode::LeftBracket;
        case SDLK_RIGHTBRACKET:
            return KeyCode::RightBracket;
        case SDLK_BACKSLASH:
            return KeyCode::Backslash;
        case SDLK_SEMICOLON:
            return KeyCode::Semicolon;
        case SDLK_QUOTE:
            return KeyCode::Quote;
        case SDLK_COMMA:
            return KeyCode::Comma;
        case SDLK_PERIOD:
            return KeyCode::Period;
        case SDLK_SLASH:
            return KeyCode::Slash;
        case SDLK_BACKQUOTE:
            return KeyCode::BackQuote;
        default:
            return KeyCode::None;
    }
}

// Written out case by case because the orders differ: SDL counts left, middle, right, while Mouse1
// is the right button and Mouse2 the middle one.
KeyCode FromSdlMouseButton(Uint8 b) {
    switch (b) {
        case SDL_BUTTON_LEFT:
            return KeyCode::Mouse0;
        case SDL_BUTTON_RIGHT:
            return KeyCode::Mouse1;
        case SDL_BUTTON_MIDDLE:
            return KeyCode::Mouse2;
        case SDL_BUTTON_X1:
            return KeyCode::Mouse3;
        case SDL_BUTTON_X2:
            return KeyCode::Mouse4;
        default:
            return KeyCode::None;
    }
}

// The D-pad arrives from SDL as four ordinary buttons, so it can be bound like any key. Buttons
// not listed, such as paddles, give None.
KeyCode FromSdlPadButton(Uint8 b) {
    switch (b) {
        case SDL_CONTROLLER_BUTTON_A:
            return KeyCode::GamepadA;
        case SDL_CONTROLLER_BUTTON_B:
            return KeyCode::GamepadB;
        case SDL_CONTROLLER_BUTTON_X:
            return KeyCode::GamepadX;
        case SDL_CONTROLLER_BUTTON_Y:
            return KeyCode::GamepadY;
        case SDL_CONTROLLER_BUTTON_BACK:
            return KeyCode::GamepadBack;
        case SDL_CONTROLLER_BUTTON_GUIDE:
            return KeyCode::GamepadGuide;
        case SDL_CONTROLLER_BUTTON_START:
            return KeyCode::GamepadStart;
        case SDL_CONTROLLER_BUTTON_LEFTSTICK:
            return KeyCode::GamepadLeftStick;
        case SDL_CONTROLLER_BUTTON_RIGHTSTICK:
            return KeyCode::GamepadRightStick;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
            return KeyCode::GamepadLeftShoulder;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
            return KeyCode::GamepadRightShoulder;
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            return KeyCode::GamepadDpadUp;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            return KeyCode::GamepadDpadDown;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            return KeyCode::GamepadDpadLeft;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            return KeyCode::GamepadDpadRight;
        default:
            return KeyCode::None;
    }
}

// Window coordinates (top-left, in points) to the game's pixels (bottom-left, in drawable pixels).
struct WindowScale {
    // Drawable pixels per window point: 1 on an ordinary display, 2 where a 1280x720 window is
    // drawn at 2560x1440.
    float sx = 1.0f, sy = 1.0f;
    float width = 0.0f, height = 0.0f;  ///< drawable pixels
};

// Finds the window an event belongs to, falling back to the one under the mouse and then the one
// with keyboard focus, as an event may carry no usable window id. With no window at all it takes
// the configured size, or 1280x720 without an engine, at scale 1.
WindowScale ScaleOf(Uint32 windowId) {
    SDL_Window* w = windowId ? SDL_GetWindowFromID(windowId) : nullptr;
    if (!w) w = SDL_GetMouseFocus();
    if (!w) w = SDL_GetKeyboardFocus();
    WindowScale s;
    if (!w) {
        const Engine* e = Engine::instance();
        s.width = e ? static_cast<float>(e->config().windowWidth) : 1280.0f;
        s.height = e ? static_cast<float>(e->config().windowHeight) : 720.0f;
        return s;
    }
    int ww = 0, wh = 0, pw = 0, ph = 0;
    SDL_GetWindowSize(w, &ww, &wh);
    SDL_GetWindowSizeInPixels(w, &pw, &ph);
    // A size of 0 would mean a division by zero or a scale that flattens every position to 0, so
    // the scale then stays 1.
    if (ww > 0 && wh > 0 && pw > 0 && ph > 0) {
        s.sx = static_cast<float>(pw) / static_cast<float>(ww);
        s.sy = static_cast<float>(ph) / static_cast<float>(wh);
    }
    s.width = static_cast<float>(pw > 0 ? pw : ww);
    s.height = static_cast<float>(ph > 0 ? ph : wh);
    return s;
}

// Fingers come normalised to the window (0..1, top-left).
Vector2 FingerPosition(const SDL_TouchFingerEvent& f) {
    WindowScale s = ScaleOf(f.windowID);
    // Multiplies by the drawable size directly, because the input is a fraction of the window and
    // not in points. In 2560x1440, a finger at (0.25, 0.25) from the top left is at (640, 1080)
    // from the bottom left.
    return {f.x * s.width, (1.0f - f.y) * s.height};
}

// Feeds the shared detail::State() from SDL events and the scripted player, then advances it once
// per frame. Handle() translates each event into calls on that state, converting SDL's key codes,
// coordinates and axis directions to the game's own on the way. The module itself keeps the open
// controllers and whether it started SDL's controller support.
class InputModule : public EngineModule {
public:
    // The reset comes first, so nothing left by an earlier engine in the same process is around
    // when the bindings are loaded.
    InputModule() {
        Input::ResetState();
        LoadBindings();
    }

    // Pads are closed before the subsystem they belong to is shut down, and that happens only if
    // this module started it. The listeners are dropped too, so none is called by a later engine's
    // events.
    ~InputModule() override {
        for (auto& [id, pad] : pads_) SDL_GameControllerClose(pad);
        pads_.clear();
        if (ownsControllers_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
        detail::ClearSdlEventListeners();
        Input::ResetState();
    }

    const char* name() const override { return "input"; }

    // The order matters: device events, then the scripted player, then Advance(). Whatever the
    // first two report is therefore part of the frame that Advance() forms; a player updated after
    // it would be a frame late. Both clocks are the unscaled ones, so playback and axis smoothing
    // do not follow the game's time scale.
    void OnFrameBegin() override {
        if (SDL_WasInit(SDL_INIT_VIDEO)) {
            // Called before the queue is read, so the events announcing pads that are already
            // plugged in can be picked up by the loop below.
            OpenControllers();
            SDL_Event e;
            // Empties the queue every frame, so a press and release that both came since the last
            // frame reach the state before a single Advance().
            while (SDL_PollEvent(&e)) {
                // Listeners get the event first. Nothing they do stops Handle() from seeing it as
                // well.
                detail::DispatchSdlEvent(&e);
                Handle(e);
            }
        }
        detail::InputState& s = detail::State();
        if (s.player) s.player->Update(Time::unscaledTime());
        s.Advance(Time::unscaledDeltaTime());
    }

private:
    // The shipped bindings, or the player's own copy in the data folder when there is one.
    static void LoadBindings() {
        namespace fs = std::filesystem;
        // Chooses the overload of exists() that does not throw; a path that cannot be checked then
        // counts as not there.
        std::error_code ec;
        // An empty data path must give an empty name. Joining it would yield plain
        // "InputBindings.json", which would be looked for in the working directory.
        std::string own = Application::persistentDataPath().empty()
                              ? std::string()
                              : (fs::path(Application::persistentDataPath()) / "InputBindings.json").string();
        std::string shipped = (fs::path(Application::assetsPath()) / "InputBindings.json").string();
        // The first file that exists is the only one tried: if the player's copy turns out to be
        // broken, the shipped file is not read in its place.
        if (!own.empty() && fs::exists(own, ec))
            Input::LoadBindings(own);
        else if (fs::exists(shipped, ec))
            Input::LoadBindings(shipped);
        else
            Log::Warning("{}: no such file; the built-in input bindings apply", shipped);
    }

    void OpenControllers() {
        // Runs every frame but does its work once. The flag is set before the early returns, so a
        // failure is logged once and not on every frame.
        if (triedControllers_) return;
        triedControllers_ = true;
        // Someone else started controller support, so ownsControllers_ stays false and the
        // destructor leaves it running.
        if (SDL_WasInit(SDL_INIT_GAMECONTROLLER)) return;
        if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
            Log::Warning("game controllers are not available: {}", SDL_GetError());
            return;
        }
        // Pads already plugged in arrive as SDL_CONTROLLERDEVICEADDED events.
        ownsControllers_ = true;
    }

    void Handle(const SDL_Event& e) {
        detail::InputState& s = detail::State();
        switch (e.type) {
            case SDL_QUIT:
                Application::Quit();
                break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                    // Once the window has lost focus, key releases go to another window and are
                    // not seen here. Without this, a key held while switching away would stay
                    // down.
                    s.ReleaseAll();
                    Application::SetPaused(true);
                } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
                    Application::SetPaused(false);
                }
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                bool down = e.type == SDL_KEYDOWN;
                // Alt+F4 closes the game even where no window manager turns it into a close request.
                if (down && e.key.keysym.sym == SDLK_F4 && (e.key.keysym.mod & KMOD_ALT) != 0) {
                    Application::Quit();
                    // Leaves before the key is passed on, so this F4 press does not reach the game
                    // as a key.
                    break;
                }
                // SDL's text events carry no control characters, so Backspace and Return are added
                // by hand. This happens before the repeat check below, so holding Backspace keeps
                // deleting.
                if (down && e.key.keysym.sym == SDLK_BACKSPACE) s.Text("\b");
                if (down && (e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER))
                    s.Text("\n");
                // Auto-repeat only says that the key is still held; it is not a new press.
                if (!e.key.repeat) s.DeviceKey(FromSdlKey(e.key.keysym.sym), down);
                break;
            }
            case SDL_TEXTINPUT:
                // UTF-8, and one event may hold several characters, for example from an input
                // method.
                s.Text(e.text.text);
                break;
            case SDL_MOUSEMOTION: {
                if (e.motion.which == SDL_TOUCH_MOUSEID) break;  // touches are read as touches
                WindowScale w = ScaleOf(e.motion.windowID);
                // Flips y and scales to pixels. In a 1280x720 window drawn at 2560x1440, the point
                // (100, 50) becomes (200, 1340), and a move 3 points down becomes a motion of -6.
                s.MouseMoved(
                    {static_cast<float>(e.motion.x) * w.sx, w.height - static_cast<float>(e.motion.y) * w.sy},
                    {static_cast<float>(e.motion.xrel) * w.sx, -static_cast<float>(e.motion.yrel) * w.sy});
                break;
            }
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: {
                // SDL also makes mouse clicks out of touches; letting them through would press
                // Mouse0 for a finger that is already reported as a touch.
                if (e.button.which == SDL_TOUCH_MOUSEID) break;
                WindowScale w = ScaleOf(e.button.windowID);
                // The position is updated before the button, so the click counts where it
                // happened. The motion is left empty because motion events already report it.
                s.MouseMoved(
                    {static_cast<float>(e.button.x) * w.sx, w.height - static_cast<float>(e.button.y) * w.sy},
                    {});
                s.DeviceKey(FromSdlMouseButton(e.button.button), e.type == SDL_MOUSEBUTTONDOWN);
                break;
            }
            case SDL_MOUSEWHEEL: {
                if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
                // With "natural" scrolling SDL reports the wheel reversed and marks it as flipped;
                // multiplying by -1 restores the usual sign. The precise values keep the fractions
                // of a notch that trackpads send.
                float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
                s.Scroll({e.wheel.preciseX * flip, e.wheel.preciseY * flip});
                break;
            }
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) break;  // the mouse is read as the mouse
                auto kind = e.type == SDL_FINGERDOWN ? detail::FingerEvent::Down
                            : e.type == SDL_FINGERUP ? detail::FingerEvent::Up
                                                     : detail::FingerEvent::Move;
                // The finger id stays the same from down to up, which is what ties the three kinds
                // of event together.
                s.FingerChanged(kind, e.tfinger.fingerId, FingerPosition(e.tfinger));
                break;
            }
            case SDL_CONTROLLERDEVICEADDED: {
                // For an added device `which` is an index into the current device list, good only
                // for opening it. The removal, button and axis events carry the instance id
                // instead.
                SDL_GameController* pad = SDL_GameControllerOpen(e.cdevice.which);
                if (!pad) {
                    Log::Warning("a game controller was plugged in but cannot be opened: {}", SDL_GetError());
                    break;
                }
                // The instance id stays with the pad for as long as it is connected, so it is the
                // key for pads_ and for the state.
                int id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
                if (pads_.count(id)) {
                    // Opening a pad twice only raises SDL's reference count on it, so this close
                    // undoes the extra open and the stored handle remains valid.
                    SDL_GameControllerClose(pad);  // already open (added at start-up and announced again)
                    break;
                }
                pads_[id] = pad;
                s.AddPad(id);
                Log::Info("game controller connected: {}",
                          SDL_GameControllerName(pad) ? SDL_GameControllerName(pad) : "?");
                break;
            }
            case SDL_CONTROLLERDEVICEREMOVED: {
                // Here `which` is the instance id, so it can be looked up directly. A pad that
                // could not be opened was never stored and is ignored.
                auto it = pads_.find(e.cdevice.which);
                if (it == pads_.end()) break;
                SDL_GameControllerClose(it->second);
                pads_.erase(it);
                s.RemovePad(e.cdevice.which);
                break;
            }
            case SDL_CONTROLLERBUTTONDOWN:
            case SDL_CONTROLLERBUTTONUP:
                // The pad's id goes along with the button, so the same button on two pads can be
                // told apart.
                s.PadButton(e.cbutton.which, FromSdlPadButton(e.cbutton.button),
                            e.type == SDL_CONTROLLERBUTTONDOWN);
                break;
            case SDL_CONTROLLERAXISMOTION: {
                // Maps SDL's 16-bit range to about -1..1: 32767 gives 1 and 16384 about 0.5. The
                // range reaches one further on the negative side, so -32768 comes out a hair below
                // -1.
                float v = static_cast<float>(e.caxis.value) / 32767.0f;
                switch (e.caxis.axis) {
                    case SDL_CONTROLLER_AXIS_LEFTX:
                        s.PadAxis(e.caxis.which, AnalogAxis::LeftX, v);
                        break;
                    case SDL_CONTROLLER_AXIS_LEFTY:
                        // SDL counts a stick pushed down as positive, while the bindings have up
                        // positive. A stick fully up reads -32767, so v is -1 and LeftY becomes 1.
                        s.PadAxis(e.caxis.which, AnalogAxis::LeftY, -v);
                        break;
                    case SDL_CONTROLLER_AXIS_RIGHTX:
                        s.PadAxis(e.caxis.which, AnalogAxis::RightX, v);
                        break;
                    case SDL_CONTROLLER_AXIS_RIGHTY:
                        s.PadAxis(e.caxis.which, AnalogAxis::RightY, -v);
                        break;
                    case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
                        // Triggers run from 0 to 32767 in SDL, so v is already in 0..1 and needs
                        // no shift or sign change.
                        s.PadAxis(e.caxis.which, AnalogAxis::LeftTrigger, v);
                        break;
                    case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
                        s.PadAxis(e.caxis.which, AnalogAxis::RightTrigger, v);
                        break;
                    default:
                        break;
                }
                break;
            }
            default:
                break;
        }
    }

    // Open pads by instance id. The map owns the handles: each is closed when its pad is removed
    // or, at the latest, in the destructor.
    std::map<int, SDL_GameController*> pads_;
    bool triedControllers_ = false;
    // True only after this module's own SDL_InitSubSystem() succeeded; it tells the destructor
    // whether to undo that.
    bool ownsControllers_ = false;
};

// Nothing refers to this object: its constructor does the work during static initialisation, so
// this file has to be linked into the program for the module to exist. Each call of the lambda
// makes a fresh module.
const ModuleRegistration registration("input", 10, [] { return std::make_unique<InputModule>(); });

}  // namespace

}  // namespace engine
