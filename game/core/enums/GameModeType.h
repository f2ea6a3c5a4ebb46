#pragma once
// The kind of play the current level is.
namespace game {

enum class GameModeType : int {
    OpenWorld = 0,
    Stunt = 1,
    Racing = 2,
};

/// The member's name ("OpenWorld"); "" for a value outside the enumeration.
const char* ToString(GameModeType value);

}  // namespace game
