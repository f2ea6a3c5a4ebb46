#include "game/combat/guns/NPCTracerCollisionController.h"

#include "engine/core/Reflect.h"

namespace game {

static Registrar reg([] { Class<NPCTracerCollisionController, Behaviour>("NPCTracerCollisionController"); });

}  // namespace game
