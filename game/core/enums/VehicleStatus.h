#pragma once
// Who is driving a vehicle (or that nobody is).
namespace game {

enum class VehicleStatus : int {
    EmptyOff = 0,       ///< parked, engine off
    EmptyOn = 1,        ///< nobody at the wheel, engine running (the player is getting in or just left)
    AI = 2,             ///< traffic
    Player = 3,         ///< the player's vehicle
    Chasing = 4,        ///< police chasing the player
    FollowingPath = 5,  ///< scripted route
};

/// The member's name ("Player"); "" for a value outside the enumeration.
const char* ToString(VehicleStatus value);

}  // namespace game
