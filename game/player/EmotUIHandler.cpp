#include "game/player/EmotUIHandler.h"

#include "engine/core/Reflect.h"

namespace game {

static Registrar reg([] { Class<EmotUIHandler, Behaviour>("EmotUIHandler"); });

}  // namespace game
