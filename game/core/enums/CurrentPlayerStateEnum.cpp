#include "game/core/enums/CurrentPlayerStateEnum.h"

#include "engine/core/Reflect.h"

namespace game {

const char* ToString(CurrentPlayerStateEnum value) {
    switch (value) {
        case CurrentPlayerStateEnum::TPCombatMode:
            return "TPCombatMode";
        case CurrentPlayerStateEnum::TPShootingMode:
            return "TPShootingMode";
        case CurrentPlayerStateEnum::Driving:
            return "Driving";
        case CurrentPlayerStateEnum::Flying:
            return "Flying";
        case CurrentPlayerStateEnum::WallClimbing:
            return "WallClimbing";
        case CurrentPlayerStateEnum::CopterFlying:
            return "CopterFlying";
        case CurrentPlayerStateEnum::HorseRidding:
            return "HorseRidding";
        case CurrentPlayerStateEnum::Swimming:
            return "Swimming";
        case CurrentPlayerStateEnum::None:
            return "None";
    }
    return "";
}

// Data may name the values by name or number.
static engine::Registrar reg([] {
    engine::Enum<CurrentPlayerStateEnum>("CurrentPlayerStateEnum",
                                         {{"TPCombatMode", CurrentPlayerStateEnum::TPCombatMode},
                                          {"TPShootingMode", CurrentPlayerStateEnum::TPShootingMode},
                                          {"Driving", CurrentPlayerStateEnum::Driving},
                                          {"Flying", CurrentPlayerStateEnum::Flying},
                                          {"WallClimbing", CurrentPlayerStateEnum::WallClimbing},
                                          {"CopterFlying", CurrentPlayerStateEnum::CopterFlying},
                                          {"HorseRidding", CurrentPlayerStateEnum::HorseRidding},
                                          {"Swimming", CurrentPlayerStateEnum::Swimming},
                                          {"None", CurrentPlayerStateEnum::None}});
});

}  // namespace game
