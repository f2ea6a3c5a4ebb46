#pragma once
// A handle: a small trigger volume beside a door or a seat that says from which side the player gets on.
// The player's DriveVehicle reads the handle it stands at to choose the boarding routine and the side.
#include "game/core/helpers/Prelude.h"
#include "game/vehicles/DriveVehicleEnums.h"

namespace game {

class HandleTriggerTypeBase : public Behaviour {
public:
    VehicleHandleType vehicleHandleType = VehicleHandleType::Left;  ///< default Left
};

}  // namespace game
