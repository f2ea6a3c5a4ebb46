#pragma once
// What the player controls and how. `None` only tells ChangeCurrentPlayer to keep the state.
namespace game {

enum class CurrentPlayerStateEnum : int {
    TPCombatMode = 0,
    TPShootingMode = 1,
    Driving = 2,
    Flying = 3,
    WallClimbing = 4,
    CopterFlying = 5,
    HorseRidding = 6,
    Swimming = 7,
    None = 8,
};

/// The member's name ("TPCombatMode"); "" for a value outside the enumeration.
const char* ToString(CurrentPlayerStateEnum value);

}  // namespace game
