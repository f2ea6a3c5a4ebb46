#include "game/core/enums/EnvironmentType.h"

#include "engine/core/EnumNames.h"
#include "engine/core/Reflect.h"

namespace game {

constexpr engine::EnumName<EnvironmentType> kNames[] = {{"City", EnvironmentType::City}};

const char* ToString(EnvironmentType value) { return engine::NameIn(kNames, value); }

// Data may name the values by name or number.
static engine::Registrar reg([] { engine::RegisterEnum("EnvironmentType", kNames); });

}  // namespace game
