#include "game/ai/characters/GadgetsIKController.h"

#include "engine/core/Reflect.h"

namespace game {

static Registrar reg([] { Class<GadgetsIKController, Behaviour>("GadgetsIKController"); });

}  // namespace game
