#include "game/vehicles/HandleTriggerTypeCopter.h"

#include "engine/core/Reflect.h"

namespace game {

// The vehicle lookup lives with the Copter boarding routine (DriveVehicleCopterHorse.cpp), which knows the
// vehicle's type.
static Registrar reg([] {
    Class<HandleTriggerTypeCopter, HandleTriggerTypeBase>("HandleTriggerTypeCopter");
});

}  // namespace game
