/*
 * One name table serves both ToString and the reflection registration, so printed names and the
 * names data may use stay the same.
 */
#include "game/core/enums/AreaZoneType.h"

#include "engine/core/EnumNames.h"
#include "engine/core/Reflect.h"

namespace game {

// A new member needs a row here too, since neither user of the table looks at the enumeration
// itself.
constexpr engine::EnumName<AreaZoneType> kNames[] = {{"None", AreaZoneType::None},
                                                     {"Safe", AreaZoneType::Safe},
                                                     {"Warning", AreaZoneType::Warning},
                                                     {"Dead", AreaZoneType::Dead}};

const char* ToString(AreaZoneType value) { return engine::NameIn(kNames, value); }

// Data may name the values by name or number.
static engine::Registrar reg([] { engine::RegisterEnum("AreaZoneType", kNames); });

}  // namespace game
