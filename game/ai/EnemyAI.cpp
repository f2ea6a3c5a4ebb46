#include "game/ai/EnemyAI.h"

#include "engine/core/Reflect.h"

namespace game {

static Registrar reg([] { Class<EnemyAI, EnemyActions>("EnemyAI"); });

}  // namespace game
