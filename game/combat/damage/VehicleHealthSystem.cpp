/*
 * Registers the vehicle store under its own name, with HealthSystem as its base.
 */
#include "game/combat/damage/VehicleHealthSystem.h"

#include "engine/core/Reflect.h"

namespace game {

static Registrar reg([] { Class<VehicleHealthSystem, HealthSystem>("VehicleHealthSystem"); });

}  // namespace game
