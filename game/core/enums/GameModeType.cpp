#include "game/core/enums/GameModeType.h"

#include "engine/core/EnumNames.h"
#include "engine/core/Reflect.h"

namespace game {

constexpr engine::EnumName<GameModeType> kNames[] = {
    {"OpenWorld", GameModeType::OpenWorld}, {"Stunt", GameModeType::Stunt}, {"Racing", GameModeType::Racing}};

const char* ToString(GameModeType value) { return engine::NameIn(kNames, value); }

// Data may name the values by name or number.
static engine::Registrar reg([] { engine::RegisterEnum("GameModeType", kNames); });

}  // namespace game
