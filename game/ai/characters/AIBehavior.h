#pragma once
// What an AI character on foot is doing now; the AI hub turns its components on and off by it. The value is
// also the animator integer "CurrentState".
namespace game {

enum class AIBehavior : int {
    Wandering = 0,
    Fighting = 1,
    Shooting = 2,
    Petrolling = 3,
    Idle = 4,
    Driving = 5,
};

/// The member's name ("Wandering"); "" for a value outside the enumeration.
const char* ToString(AIBehavior value);

}  // namespace game
