#pragma once
// Physical keys, mouse buttons and game-controller buttons, by the label on the key. Bindings files and
// scripted input name them exactly as the enumerators are spelled ("Space", "LeftShift", "Alpha1",
// "Mouse0", "GamepadA").
#include <cstdint>
#include <string_view>

namespace engine {

// clang-format off
enum class KeyCode : uint16_t {
    None,
    // ---- keyboard ----
    Backspace, Tab, Return, Escape, Space, Delete, Insert, Home, End, PageUp, PageDown, CapsLock,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    UpArrow, DownArrow, LeftArrow, RightArrow,
    LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
    Keypad0, Keypad1, Keypad2, Keypad3, Keypad4, Keypad5, Keypad6, Keypad7, Keypad8, Keypad9,
    KeypadEnter, KeypadPlus, KeypadMinus, KeypadMultiply, KeypadDivide, KeypadPeriod,
    Minus, Equals, LeftBracket, RightBracket, Backslash, Semicolon, Quote, Comma, Period, Slash, BackQuote,
    // ---- mouse: 0 left, 1 right, 2 middle, 3 and 4 the side buttons ----
    Mouse0, Mouse1, Mouse2, Mouse3, Mouse4,
    // ---- game controller (any connected pad), by the Xbox layout's names ----
    GamepadA, GamepadB, GamepadX, GamepadY, GamepadBack, GamepadGuide, GamepadStart,
    GamepadLeftStick, GamepadRightStick, GamepadLeftShoulder, GamepadRightShoulder,
    GamepadDpadUp, GamepadDpadDown, GamepadDpadLeft, GamepadDpadRight,
    Count
};
// clang-format on

/// Number of KeyCode values, None included.
inline constexpr int kKeyCodeCount = static_cast<int>(KeyCode::Count);

/// The enumerator's name ("LeftShift"); "None" for out-of-range values.
std::string_view KeyCodeName(KeyCode key);
/// The key spelled exactly like its enumerator; false (and `out` untouched) for anything else.
bool ParseKeyCode(std::string_view name, KeyCode& out);
/// Mouse0..Mouse4 give 0..4; -1 for other keys.
int MouseButtonIndex(KeyCode key);

}  // namespace engine
