#include "game/vehicles/HandleTriggerTypeHorse.h"

#include "engine/core/Reflect.h"

namespace game {

// The vehicle lookup lives with the Horse boarding routine (DriveVehicleCopterHorse.cpp), which knows the
// vehicle's type.
static Registrar reg([] { Class<HandleTriggerTypeHorse, HandleTriggerTypeBase>("HandleTriggerTypeHorse"); });

}  // namespace game
