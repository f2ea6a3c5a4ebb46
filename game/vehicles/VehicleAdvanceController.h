#pragma once
// The handover switch of a city car as a plain component (what the per-vehicle AI controller does in
// normal play): traffic or player control, and giving the car to the player.
#include "game/core/enums/VehicleStatus.h"
#include "game/core/helpers/Prelude.h"

namespace game {

class VehicleScriptsContainer;

class VehicleAdvanceController : public Behaviour {
public:
    VehicleStatus vehicleStatus = VehicleStatus::EmptyOff;

    /// The car's hub on the same object, looked up once.
    VehicleScriptsContainer* VehicleScriptsContainerInstance();
    /// true: traffic control; false: player control.
    void OnKelpEnable(bool value);
    /// Gives this car to the player and returns the player's former car to traffic.
    void SetThisVehicleAsPlayerVehicle();

private:
    Ref<VehicleScriptsContainer> _vehicleScriptsContainer;
};

}  // namespace game
