#pragma once
// The handle of a car or two-wheeler (tag "HandleTrigger"): finds the vehicle hub it belongs to.
#include "game/vehicles/HandleTriggerTypeBase.h"

namespace game {

class VehicleScriptsContainer;

class HandleTriggerType : public HandleTriggerTypeBase {
public:
    Ref<VehicleScriptsContainer> _vehicleScriptsContainer;  ///< cached vehicle hub

    /// The nearest vehicle hub on the handle's object or its parents, looked up once; null without one.
    VehicleScriptsContainer* VehicleScriptsContainerInstance();
};

}  // namespace game
