#include "game/vehicles/CycleCharacterIKController.h"

#include "engine/core/Reflect.h"

namespace game {

static Registrar reg([] { Class<CycleCharacterIKController, Behaviour>("CycleCharacterIKController"); });

}  // namespace game
