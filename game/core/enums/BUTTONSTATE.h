#pragma once
// The state an input event reports for a button. Listeners compare the numbers.
namespace game {

enum class BUTTONSTATE : int {
    PRESS = 0,
    RELEASE = 5,
    HOLD = 10,
};

/// The member's name ("PRESS"); "" for a value outside the enumeration.
const char* ToString(BUTTONSTATE value);

}  // namespace game
