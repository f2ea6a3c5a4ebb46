#include "game/ai/AIAdvanceController.h"

#include "engine/core/Reflect.h"

namespace game {

static Registrar reg([] { Class<AIAdvanceController, Behaviour>("AIAdvanceController"); });

}  // namespace game
