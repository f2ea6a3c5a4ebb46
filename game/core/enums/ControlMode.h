#pragma once
// How vehicle entry and exit are asked for: `simple` waits for the F key, `touch` for the
// on-screen get-in and get-out buttons. There is no member with value 0.
namespace game {

enum class ControlMode : int {
    simple = 1,
    touch = 2,
};

/// The member's name ("simple"); "" for a value outside the enumeration.
const char* ToString(ControlMode value);

}  // namespace game
