/*
 * Registers the field-less health type with reflection under its name.
 */
#include "game/combat/HealthSystem.h"

#include "engine/core/Reflect.h"

namespace game {

static Registrar reg([] { Class<HealthSystem, Behaviour>("HealthSystem"); });

}  // namespace game
