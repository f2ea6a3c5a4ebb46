#pragma once
// The band of an enemy's distance to its target. The numbers are fixed.
namespace game {

enum class RANGE : int {
    ATTACKRANGE = 0,
    CLOSERANGE = 1,
    MIDRANGE = 2,
    FARRANGE = 3,
    PULLPLAYEROUTOFVEHICLE = 4,
    PULLPLAYEROUTOFVEHICLEBUSTED = 5,
};

/// The member's name ("ATTACKRANGE"); "" for a value outside the enumeration.
const char* ToString(RANGE value);

}  // namespace game
