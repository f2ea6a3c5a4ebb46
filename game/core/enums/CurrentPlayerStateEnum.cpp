/*
 * Binds player states to their names once, for ToString and for the reflection registry alike.
 */
#include "game/core/enums/CurrentPlayerStateEnum.h"

#include "engine/core/EnumNames.h"
#include "engine/core/Reflect.h"

namespace game {

// None is a real entry with value 8, so it can be named in data like the others; a
// zero-initialised state is TPCombatMode, not None.
constexpr engine::EnumName<CurrentPlayerStateEnum> kNames[] = {
    {"TPCombatMode", CurrentPlayerStateEnum::TPCombatMode},
    {"TPShootingMode", CurrentPlayerStateEnum::TPShootingMode},
    {"Driving", CurrentPlayerStateEnum::Driving},
    {"Flying", CurrentPlayerStateEnum::Flying},
    {"WallClimbing", CurrentPlayerStateEnum::WallClimbing},
    {"CopterFlying", CurrentPlayerStateEnum::CopterFlying},
    {"HorseRidding", CurrentPlayerStateEnum::HorseRidding},
    {"Swimming", CurrentPlayerStateEnum::Swimming},
    {"None", CurrentPlayerStateEnum::None}};

const char* ToString(CurrentPlayerStateEnum value) { return engine::NameIn(kNames, value); }

// Data may name the values by name or number.
static engine::Registrar reg([] { engine::RegisterEnum("CurrentPlayerStateEnum", kNames); });

}  // namespace game
