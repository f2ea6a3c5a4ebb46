/*
 * Converts KeyCode values to names and back through one table whose index is the enumerator's
 * value, and numbers the mouse buttons. A key added to the enum needs its name at the same
 * position in the table; a name left out leaves the last element empty, and the static_assert then
 * fails.
 */
#include "engine/input/KeyCode.h"

#include <array>

namespace engine {

namespace {

// In enumerator order; the static_assert below keeps the two lists the same length.
// clang-format off
constexpr std::array<std::string_view, kKeyCodeCount> kNames = {
    "None",
    "Backspace", "Tab", "Return", "Escape", "Space", "Delete", "Insert", "Home", "End", "PageUp", "PageDown", "CapsLock",
    "Alpha0", "Alpha1", "Alpha2", "Alpha3", "Alpha4", "Alpha5", "Alpha6", "Alpha7", "Alpha8", "Alpha9",
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W",
    "X", "Y", "Z",
    "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12",
    "UpArrow", "DownArrow", "LeftArrow", "RightArrow",
    "LeftShift", "RightShift", "LeftControl", "RightControl", "LeftAlt", "RightAlt",
    "Keypad0", "Keypad1", "Keypad2", "Keypad3", "Keypad4", "Keypad5", "Keypad6", "Keypad7", "Keypad8", "Keypad9",
    "KeypadEnter", "KeypadPlus", "KeypadMinus", "KeypadMultiply", "KeypadDivide", "KeypadPeriod",
    "Minus", "Equals", "LeftBracket", "RightBracket", "Backslash", "Semicolon", "Quote", "Comma", "Period", "Slash",
    "BackQuote",
    "Mouse0", "Mouse1", "Mouse2", "Mouse3", "Mouse4",
    "GamepadA", "GamepadB", "GamepadX", "GamepadY", "GamepadBack", "GamepadGuide", "GamepadStart",
    "GamepadLeftStick", "GamepadRightStick", "GamepadLeftShoulder", "GamepadRightShoulder",
    "GamepadDpadUp", "GamepadDpadDown", "GamepadDpadLeft", "GamepadDpadRight",
};
// clang-format on
static_assert(kNames.back() == "GamepadDpadRight", "key names out of step with KeyCode");

}  // namespace

std::string_view KeyCodeName(KeyCode key) {
    auto i = static_cast<size_t>(key);
    // KeyCode::Count equals the table's size, so it already falls back to "None".
    return i < kNames.size() ? kNames[i] : kNames[0];
}

bool ParseKeyCode(std::string_view name, KeyCode& out) {
    // Starts at 1 so that "None" is refused like an unknown name.
    for (size_t i = 1; i < kNames.size(); ++i) {
        if (kNames[i] == name) {
            out = static_cast<KeyCode>(i);
            return true;
        }
    }
    return false;
}

int MouseButtonIndex(KeyCode key) {
    // Relies on the five mouse enumerators being consecutive: Mouse2 gives 2, GamepadA right after
    // them gives 5 and so -1, and keyboard keys come out negative.
    int i = static_cast<int>(key) - static_cast<int>(KeyCode::Mouse0);
    return i >= 0 && i <= 4 ? i : -1;
}

}  // namespace engine
