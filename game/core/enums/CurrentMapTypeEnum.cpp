#include "game/core/enums/CurrentMapTypeEnum.h"

#include "engine/core/EnumNames.h"
#include "engine/core/Reflect.h"

namespace game {

constexpr engine::EnumName<CurrentMapTypeEnum> kNames[] = {{"MiniMap", CurrentMapTypeEnum::MiniMap},
                                                           {"BigMap", CurrentMapTypeEnum::BigMap}};

const char* ToString(CurrentMapTypeEnum value) { return engine::NameIn(kNames, value); }

// Data may name the values by name or number.
static engine::Registrar reg([] { engine::RegisterEnum("CurrentMapTypeEnum", kNames); });

}  // namespace game
