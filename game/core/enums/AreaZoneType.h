#pragma once
// Where the player stands relative to the playable area.
namespace game {

enum class AreaZoneType : int {
    None = 0,
    Safe = 1,
    Warning = 2,
    Dead = 3,
};

/// The member's name ("Safe"); "" for a value outside the enumeration.
const char* ToString(AreaZoneType value);

}  // namespace game
