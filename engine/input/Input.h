#pragma once
// Everything the player does this frame: virtual axes and buttons by name, raw keys, the mouse, touches
// and typed text.
//
// All state changes land at the start of a frame (the input module's OnFrameBegin), whatever their
// source: keyboard, mouse, game controller, on-screen controls (SetAxis/SetButton) or scripted input. So
// a change is seen by the whole frame, GetButtonDown/GetKeyDown are true in exactly the frame the button
// went down and GetButtonUp/GetKeyUp in exactly the frame it came up. A press and release that both happen
// between two frames still give one frame down, then one frame up. Setters called during a frame take
// effect in the next one.
//
// A virtual input's value is the strongest of its sources: keys (+1/-1, smoothed by GetAxis per the
// binding's gravity and sensitivity), analog sources (dead zone applied, not smoothed), the value an
// on-screen control set with SetAxis, and 1 while SetButton holds it. Values are in -1..1, except mouse
// motion (pixels times the binding's mouseScale), which is not clamped. Names not in the bindings still
// work once a setter has used them; asking for a name nothing knows logs one warning and reads 0/false.
#include <memory>
#include <string>
#include <string_view>

#include "engine/input/InputBindings.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class ScriptedInputPlayer;

class Input {
public:
    // ---- virtual axes and buttons ----
    /// The smoothed value, in -1..1 (mouse motion unclamped).
    static float GetAxis(std::string_view name);
    /// The value without smoothing: -1, 0 or 1 from keys, analog values as they are.
    static float GetAxisRaw(std::string_view name);
    /// True while any source holds the button: a bound key or controller button (positive or negative),
    /// SetButton, or an analog or SetAxis value of at least the binding's pressPoint (0.5 by default;
    /// positive values only, so a stick pushed left does not press "Horizontal").
    static bool GetButton(std::string_view name);
    /// True only in the frame the button went down.
    static bool GetButtonDown(std::string_view name);
    /// True only in the frame the button came up.
    static bool GetButtonUp(std::string_view name);

    // ---- keys (keyboard, mouse buttons, controller buttons) ----
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    /// Any key or button held this frame.
    static bool anyKey();
    /// Any key or button went down this frame.
    static bool anyKeyDown();

    // ---- mouse ----
    /// Pixels, origin bottom-left, z 0.
    static Vector3 mousePosition();
    /// Wheel notches this frame (y up positive, x right positive).
    static Vector2 mouseScrollDelta();
    /// 0 left, 1 right, 2 middle.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);

    // ---- touches ----
    /// Fingers listed this frame (those that ended this frame included); the mouse is finger 0 while
    /// the left button is held and no real finger is down.
    static int touchCount();
    /// Touch `i` in 0..touchCount()-1; a default Touch (logged) for anything else.
    static Touch GetTouch(int i);
    /// A real finger has touched the screen during this run (the mouse playing finger 0 does not count):
    /// the HUD shows its on-screen sticks and buttons from then on.
    static bool touchSeen();
    /// Counts as a first touch (a touch driver, or a test).
    static void NoteTouch();

    /// Text typed this frame; "\b" for Backspace and "\n" for Return come in it too.
    static const std::string& inputString();

    // ---- setters for on-screen controls and scripted input; each holds until changed ----
    static void SetAxis(std::string_view name, float value);
    static void SetButton(std::string_view name, bool down);
    static void SetKey(KeyCode key, bool down);
    /// Mouse position (pixels, bottom-left) and buttons (bit 0 left, bit 1 right, bit 2 middle).
    static void SetMouse(Vector2 position, int buttonMask);
    /// Wheel notches for the next frame.
    static void AddScroll(Vector2 notches);
    /// Text for the next frame's inputString().
    static void AddText(std::string text);

    // ---- bindings ----
    /// The bindings in force: assets/InputBindings.json, replaced whole by <dataDir>/InputBindings.json when
    /// the player has one; the built-in defaults when neither is there or the one read is broken.
    static const InputBindings& bindings();
    /// Replaces the bindings (a settings screen); the held state of every name is kept.
    static void SetBindings(InputBindings bindings);
    /// Reads a bindings file and uses it; on a bad file logs every problem, uses the built-in defaults
    /// and returns false.
    static bool LoadBindings(const std::string& path);

    // ---- scripted input ----
    /// Plays `player` from the next frame on (at each frame's start, just before the frame's state is
    /// formed); null stops playing.
    static void Play(std::shared_ptr<ScriptedInputPlayer> player);
    static ScriptedInputPlayer* scriptedInput();

    /// Everything released and forgotten (the module does this when an engine starts and ends).
    static void ResetState();
};

}  // namespace engine
