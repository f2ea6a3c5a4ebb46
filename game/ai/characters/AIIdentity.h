#pragma once
// Who an AI character on foot is: it decides how the character reacts when its senses wake.
namespace game {

enum class AIIdentity : int {
    Police = 0,
    Gaurd = 1,
    Gangster = 2,
    Public = 3,
};

/// The member's name ("Police"); "" for a value outside the enumeration.
const char* ToString(AIIdentity value);

}  // namespace game
