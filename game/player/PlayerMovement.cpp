#include "game/player/PlayerMovement.h"

#include "engine/core/Reflect.h"

namespace game {

static Registrar reg([] { Class<PlayerMovement, Behaviour>("PlayerMovement"); });

}  // namespace game
