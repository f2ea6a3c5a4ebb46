/*
 * Registers the type and its single spawner flag with reflection.
 */
#include "game/combat/Projectile.h"

#include "engine/core/Reflect.h"

namespace game {

static Registrar reg([] {
    Class<Projectile, Behaviour>("Projectile").Field("isSpawnByPlayer", &Projectile::isSpawnByPlayer);
});

}  // namespace game
