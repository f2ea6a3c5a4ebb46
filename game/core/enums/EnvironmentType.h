#pragma once
// The kind of world a level is set in.
namespace game {

enum class EnvironmentType : int {
    City = 0,
};

/// The member's name ("City"); "" for a value outside the enumeration.
const char* ToString(EnvironmentType value);

}  // namespace game
