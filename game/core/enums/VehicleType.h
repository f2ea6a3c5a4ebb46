#pragma once
// The kind of a drivable vehicle.
namespace game {

enum class VehicleType : int {
    FourWheeler = 0,
    TwoWheeler = 1,
    Helicopter = 2,
};

/// The member's name ("FourWheeler"); "" for a value outside the enumeration.
const char* ToString(VehicleType value);

}  // namespace game
