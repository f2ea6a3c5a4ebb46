#include "game/vehicles/DriveVehicle.h"

#include "engine/core/Reflect.h"

namespace game {

static Registrar reg([] { Class<DriveVehicle, Behaviour>("DriveVehicle"); });

}  // namespace game
