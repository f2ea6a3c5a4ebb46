#include "game/player/PlayerFlyingController.h"

#include "engine/core/Reflect.h"

namespace game {

static Registrar reg([] { Class<PlayerFlyingController, Behaviour>("PlayerFlyingController"); });

}  // namespace game
