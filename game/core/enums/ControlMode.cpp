#include "game/core/enums/ControlMode.h"

#include "engine/core/EnumNames.h"
#include "engine/core/Reflect.h"

namespace game {

constexpr engine::EnumName<ControlMode> kNames[] = {{"simple", ControlMode::simple},
                                                    {"touch", ControlMode::touch}};

const char* ToString(ControlMode value) { return engine::NameIn(kNames, value); }

// Data may name the values by name or number.
static engine::Registrar reg([] { engine::RegisterEnum("ControlMode", kNames); });

}  // namespace game
