#include "game/player/WallClimbingController.h"

#include "engine/core/Reflect.h"

namespace game {

static Registrar reg([] { Class<WallClimbingController, Behaviour>("WallClimbingController"); });

}  // namespace game
