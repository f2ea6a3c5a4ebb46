#include "game/core/enums/CombatControllerType.h"

#include "engine/core/EnumNames.h"
#include "engine/core/Reflect.h"

namespace game {

constexpr engine::EnumName<CombatControllerType> kNames[] = {
    {"SemiAutoFighting", CombatControllerType::SemiAutoFighting},
    {"StrafeFighting", CombatControllerType::StrafeFighting}};

const char* ToString(CombatControllerType value) { return engine::NameIn(kNames, value); }

// Data may name the values by name or number.
static engine::Registrar reg([] { engine::RegisterEnum("CombatControllerType", kNames); });

}  // namespace game
