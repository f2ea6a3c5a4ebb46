#pragma once
// The steps of the player's boarding routines and the sides of a vehicle's handles. The numbers are
// written to the animator ("CarStatus", "BikeStatus") and compared; keep them.
namespace game {

/// Steps of the car routine, in the order they run.
enum class PlayerCarStatus : int {
    Idle = 0,
    OpenDoor = 1,
    KickAndInCar = 2,
    inCar = 3,
    RollDoor = 4,
    Sit = 5,
    OutCar = 6,
    CloseDoor = 7,
};

/// Steps of the two-wheeler routine.
enum class PlayerBikeStatus : int { Idle = 0, GettingOn = 1, Sit = 2, GettingOff = 3 };
/// Steps of the helicopter routine.
enum class PlayerCopterStatus : int { Idle = 0, GettingOn = 1, Sit = 2, GettingOff = 3 };
/// Steps of the horse routine.
enum class PlayerHorseStatus : int { Idle = 0, GettingOn = 1, Sit = 2, GettingOff = 3 };

/// From which side of the vehicle a handle boards it.
enum class VehicleHandleType : int { Right = 0, Left = 1, Back = 2 };

/// The member's name ("OpenDoor"); "" for a value outside the enumeration.
const char* ToString(PlayerCarStatus value);
const char* ToString(PlayerBikeStatus value);
const char* ToString(PlayerCopterStatus value);
const char* ToString(PlayerHorseStatus value);
const char* ToString(VehicleHandleType value);

}  // namespace game
