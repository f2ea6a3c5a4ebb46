#pragma once
// The role the enemy manager gives a fighting unit: attack, or keep a distance while others attack.
// The numbers are fixed.
namespace game {

enum class ENEMYTACTIC : int {
    ENGAGE = 0,
    KEEPCLOSEDISTANCE = 1,
    KEEPMEDIUMDISTANCE = 2,
    KEEPFARDISTANCE = 3,
    STANDSTILL = 4,
};

/// The member's name ("ENGAGE"); "" for a value outside the enumeration.
const char* ToString(ENEMYTACTIC value);

}  // namespace game
