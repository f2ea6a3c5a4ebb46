#include "game/player/PlayerSwimmingController.h"

#include "engine/core/Reflect.h"

namespace game {

static Registrar reg([] { Class<PlayerSwimmingController, Behaviour>("PlayerSwimmingController"); });

}  // namespace game
