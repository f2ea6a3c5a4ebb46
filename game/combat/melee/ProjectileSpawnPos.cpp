/*
 * Registers the marker component by name, with no fields to load.
 */
#include "game/combat/melee/ProjectileSpawnPos.h"

#include "engine/core/Reflect.h"

namespace game {

static Registrar reg([] { Class<ProjectileSpawnPos, Behaviour>("ProjectileSpawnPos"); });

}  // namespace game
