#include "game/player/EmotsController.h"

#include "engine/core/Reflect.h"

namespace game {

static Registrar reg([] { Class<EmotsController, Behaviour>("EmotsController"); });

}  // namespace game
