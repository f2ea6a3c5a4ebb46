/*
 * Finds the vehicle hub above a handle on first request and keeps it for later ones.
 */
#include "game/vehicles/HandleTriggerType.h"

#include "engine/core/Reflect.h"
#include "game/core/state/VehicleScriptsContainer.h"

namespace game {

VehicleScriptsContainer* HandleTriggerType::VehicleScriptsContainerInstance() {
    // A search that finds nothing leaves the reference empty, so the next call searches again.
    if (!_vehicleScriptsContainer)
        _vehicleScriptsContainer = GetComponentInParent<VehicleScriptsContainer>(true);
    return _vehicleScriptsContainer.get();
}

static Registrar reg([] {
    using C = HandleTriggerType;
    Class<C, HandleTriggerTypeBase>("HandleTriggerType")
        .Field("_vehicleScriptsContainer", &C::_vehicleScriptsContainer);
});

}  // namespace game
