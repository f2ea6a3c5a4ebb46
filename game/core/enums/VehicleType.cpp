/*
 * Gives vehicle kinds their names through a single table shared by ToString and the reflection
 * registration.
 */
#include "game/core/enums/VehicleType.h"

#include "engine/core/EnumNames.h"
#include "engine/core/Reflect.h"

namespace game {

// A further kind of vehicle needs its row here before it can be printed or named in data.
constexpr engine::EnumName<VehicleType> kNames[] = {{"FourWheeler", VehicleType::FourWheeler},
                                                    {"TwoWheeler", VehicleType::TwoWheeler},
                                                    {"Helicopter", VehicleType::Helicopter}};

const char* ToString(VehicleType value) { return engine::NameIn(kNames, value); }

// Data may name the values by name or number.
static engine::Registrar reg([] { engine::RegisterEnum("VehicleType", kNames); });

}  // namespace game
