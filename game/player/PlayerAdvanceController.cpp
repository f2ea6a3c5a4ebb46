#include "game/player/PlayerAdvanceController.h"

#include "engine/core/Reflect.h"

namespace game {

static Registrar reg([] { Class<PlayerAdvanceController, Behaviour>("PlayerAdvanceController"); });

}  // namespace game
