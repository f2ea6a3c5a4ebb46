#include "game/player/PlayerRagdollController.h"

#include "engine/core/Reflect.h"

namespace game {

static Registrar reg([] { Class<PlayerRagdollController, Behaviour>("PlayerRagdollController"); });

}  // namespace game
