#include "game/missions/LevelDetailsData.h"

#include "engine/core/Reflect.h"

namespace game {

static engine::Registrar reg([] { engine::Struct<LevelDetailsData>("LevelDetailsData"); });

}  // namespace game
