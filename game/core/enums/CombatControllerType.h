#pragma once
// How the player moves while fighting on foot.
namespace game {

enum class CombatControllerType : int {
    SemiAutoFighting = 0,
    StrafeFighting = 1,
};

/// The member's name ("SemiAutoFighting"); "" for a value outside the enumeration.
const char* ToString(CombatControllerType value);

}  // namespace game
