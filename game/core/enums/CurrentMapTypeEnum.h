#pragma once
// Which map the HUD shows.
namespace game {

enum class CurrentMapTypeEnum : int {
    MiniMap = 0,
    BigMap = 1,
};

/// The member's name ("MiniMap"); "" for a value outside the enumeration.
const char* ToString(CurrentMapTypeEnum value);

}  // namespace game
