#include "game/combat/guns/RaycastFireController.h"

#include "engine/core/Reflect.h"

namespace game {

static Registrar reg([] { Class<RaycastFireController, Behaviour>("RaycastFireController"); });

}  // namespace game
