/*
 * A static front over one shared input state: queries read it, and the Set, Add and NoteTouch
 * calls feed it. Names are looked up on every query, and keys, mouse buttons and touches come from
 * the same state. LoadBindings and SetBindings replace the mapping in use.
 */
#include "engine/input/Input.h"

#include "engine/core/Log.h"
#include "engine/input/ScriptedInput.h"
#include "engine/input/detail/InputState.h"

namespace engine {

using detail::State;

// A name that is not found reads as 0, or as not pressed in the button queries, without any
// message.
float Input::GetAxis(std::string_view name) {
    const auto* v = State().Find(name);
    return v ? v->value : 0.0f;
}

float Input::GetAxisRaw(std::string_view name) {
    const auto* v = State().Find(name);
    return v ? v->raw : 0.0f;
}

bool Input::GetButton(std::string_view name) {
    const auto* v = State().Find(name);
    return v && v->held;
}

// Compares the current and previous held flags, so it is true for the press itself and not for the
// rest of the hold. GetButtonUp is the mirror case.
bool Input::GetButtonDown(std::string_view name) {
    const auto* v = State().Find(name);
    return v && v->held && !v->wasHeld;
}

bool Input::GetButtonUp(std::string_view name) {
    const auto* v = State().Find(name);
    return v && !v->held && v->wasHeld;
}

bool Input::GetKey(KeyCode key) { return State().Key(key); }
bool Input::GetKeyDown(KeyCode key) { return State().KeyDown(key); }
bool Input::GetKeyUp(KeyCode key) { return State().KeyUp(key); }
bool Input::anyKey() { return State().AnyKey(); }
bool Input::anyKeyDown() { return State().AnyKeyDown(); }

Vector3 Input::mousePosition() {
    Vector2 p = State().mousePosition();
    return {p.x, p.y, 0.0f};
}

Vector2 Input::mouseScrollDelta() { return State().scroll(); }

// Relies on the mouse key codes being consecutive from Mouse0, so button 2 maps to Mouse0 + 2. It
// does no range check; callers must pass 0 to 4.
static KeyCode MouseKey(int button) {
    return static_cast<KeyCode>(static_cast<int>(KeyCode::Mouse0) + button);
}

bool Input::GetMouseButton(int button) {
    // Without this check an index such as 7 would be turned into a key code outside the five mouse
    // buttons.
    if (!Check(button >= 0 && button <= 4, nullptr, "mouse button index in 0..4")) return false;
    return State().Key(MouseKey(button));
}

bool Input::GetMouseButtonDown(int button) {
    if (!Check(button >= 0 && button <= 4, nullptr, "mouse button index in 0..4")) return false;
    return State().KeyDown(MouseKey(button));
}

bool Input::GetMouseButtonUp(int button) {
    if (!Check(button >= 0 && button <= 4, nullptr, "mouse button index in 0..4")) return false;
    return State().KeyUp(MouseKey(button));
}

bool Input::touchSeen() { return State().touchSeen(); }

void Input::NoteTouch() { State().NoteTouch(); }

int Input::touchCount() { return static_cast<int>(State().touches().size()); }

// A bad index gives a default Touch, so callers should bound their loop by touchCount().
Touch Input::GetTouch(int i) {
    const auto& t = State().touches();
    if (!Check(i >= 0 && i < static_cast<int>(t.size()), nullptr, "touch index in 0..touchCount()-1"))
        return {};
    return t[static_cast<size_t>(i)];
}

const std::string& Input::inputString() { return State().text(); }

void Input::SetAxis(std::string_view name, float value) { State().SetAxis(name, value); }
void Input::SetButton(std::string_view name, bool down) { State().SetButton(name, down); }
void Input::SetKey(KeyCode key, bool down) { State().VirtualKey(key, down); }

void Input::SetMouse(Vector2 position, int buttonMask) {
    State().MouseMovedTo(position);
    // All five buttons are written, so a clear bit releases its button. A mask of 5 (binary 101)
    // presses 0 and 2 and releases 1, 3 and 4.
    for (int b = 0; b < 5; ++b) State().VirtualKey(MouseKey(b), (buttonMask >> b) & 1);
}

void Input::AddScroll(Vector2 notches) { State().Scroll(notches); }
void Input::AddText(std::string text) { State().Text(text); }

const InputBindings& Input::bindings() { return State().bindings(); }
void Input::SetBindings(InputBindings bindings) { State().SetBindings(std::move(bindings)); }

bool Input::LoadBindings(const std::string& path) {
    // Filled locally, so a file that fails midway leaves nothing half-loaded in the shared state.
    InputBindings b;
    std::vector<std::string> errors;
    if (!InputBindings::LoadFile(path, b, errors)) {
        for (const auto& e : errors) Log::Error("{}", e);
        Log::Error("{}: input bindings not used; the built-in defaults apply", path);
        // Failure does not keep the earlier bindings: they are replaced by the defaults, and the
        // caller gets false.
        State().SetBindings(InputBindings::Defaults());
        return false;
    }
    State().SetBindings(std::move(b));
    return true;
}

// The state shares ownership of the player, and a null pointer removes the current one.
// scriptedInput() returns a plain pointer that does not keep the player alive.
void Input::Play(std::shared_ptr<ScriptedInputPlayer> player) { State().player = std::move(player); }
ScriptedInputPlayer* Input::scriptedInput() { return State().player.get(); }

void Input::ResetState() { State().Reset(); }

}  // namespace engine
