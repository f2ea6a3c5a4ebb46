#include "game/core/enums/BUTTONSTATE.h"

#include "engine/core/EnumNames.h"
#include "engine/core/Reflect.h"

namespace game {

constexpr engine::EnumName<BUTTONSTATE> kNames[] = {
    {"PRESS", BUTTONSTATE::PRESS}, {"RELEASE", BUTTONSTATE::RELEASE}, {"HOLD", BUTTONSTATE::HOLD}};

const char* ToString(BUTTONSTATE value) { return engine::NameIn(kNames, value); }

// Data may name the values by name or number.
static engine::Registrar reg([] { engine::RegisterEnum("BUTTONSTATE", kNames); });

}  // namespace game
