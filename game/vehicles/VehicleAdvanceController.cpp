/*
 * Forwards both handover requests to VehicleHandover, passing the hub found on the same object. It
 * does not touch vehicleStatus itself.
 */
#include "game/vehicles/VehicleAdvanceController.h"

#include "engine/core/Reflect.h"
#include "game/core/state/VehicleScriptsContainer.h"
#include "game/vehicles/VehicleHandover.h"

namespace game {

VehicleScriptsContainer* VehicleAdvanceController::VehicleScriptsContainerInstance() {
    // Only a hub that was found is kept; after a failed lookup the next call searches again, so a
    // hub added later is still picked up.
    if (!_vehicleScriptsContainer) _vehicleScriptsContainer = GetComponent<VehicleScriptsContainer>();
    return _vehicleScriptsContainer.get();
}

void VehicleAdvanceController::OnKelpEnable(bool value) {
    VehicleHandover::OnKelpEnable(VehicleScriptsContainerInstance(), value);
}

void VehicleAdvanceController::SetThisVehicleAsPlayerVehicle() {
    VehicleHandover::SetThisVehicleAsPlayerVehicle(VehicleScriptsContainerInstance());
}

static Registrar reg([] {
    using C = VehicleAdvanceController;
    Class<C, Behaviour>("VehicleAdvanceController")
        .Field("vehicleStatus", &C::vehicleStatus)
        .Method("OnKelpEnable", &C::OnKelpEnable)
        .Method("SetThisVehicleAsPlayerVehicle", &C::SetThisVehicleAsPlayerVehicle);
});

}  // namespace game
