#include "game/ai/EnemyActions.h"

#include "engine/core/Reflect.h"

namespace game {

static Registrar reg([] { Class<EnemyActions, Behaviour>("EnemyActions"); });

}  // namespace game
