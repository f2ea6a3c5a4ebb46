#include "game/ai/characters/AIShootingController.h"

#include "engine/core/Reflect.h"

namespace game {

static Registrar reg([] { Class<AIShootingController, Behaviour>("AIShootingController"); });

}  // namespace game
