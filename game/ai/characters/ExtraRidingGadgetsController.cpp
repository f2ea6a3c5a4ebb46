#include "game/ai/characters/ExtraRidingGadgetsController.h"

#include "engine/core/Reflect.h"

namespace game {

static Registrar reg([] { Class<ExtraRidingGadgetsController, Behaviour>("ExtraRidingGadgetsController"); });

}  // namespace game
