/*
 * Registers the level record and its fields by name with the engine's reflection.
 */
#include "game/missions/LevelDetailsData.h"

#include "engine/core/Reflect.h"

namespace game {

static engine::Registrar reg([] {
    engine::Struct<LevelDetailsData>("LevelDetailsData")
        .Field("levelNo", &LevelDetailsData::levelNo)
        .Field("levelCompleteReward", &LevelDetailsData::levelCompleteReward)
        .Field("levelDescription", &LevelDetailsData::levelDescription);
});

}  // namespace game
