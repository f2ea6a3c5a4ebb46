#include "game/combat/guns/PlayerShootingController.h"

#include "engine/core/Reflect.h"

namespace game {

static Registrar reg([] { Class<PlayerShootingController, Behaviour>("PlayerShootingController"); });

}  // namespace game
