#include "game/combat/melee/UNITSTATE.h"

#include "engine/core/Reflect.h"

namespace game {

const char* ToString(UNITSTATE value) {
    switch (value) {
        case UNITSTATE::IDLE:
            return "IDLE";
        case UNITSTATE::WALK:
            return "WALK";
        case UNITSTATE::RUN:
            return "RUN";
        case UNITSTATE::JUMPING:
            return "JUMPING";
        case UNITSTATE::LAND:
            return "LAND";
        case UNITSTATE::JUMPKICK:
            return "JUMPKICK";
        case UNITSTATE::PUNCH:
            return "PUNCH";
        case UNITSTATE::KICK:
            return "KICK";
        case UNITSTATE::ATTACK:
            return "ATTACK";
        case UNITSTATE::DEFEND:
            return "DEFEND";
        case UNITSTATE::HIT:
            return "HIT";
        case UNITSTATE::DEATH:
            return "DEATH";
        case UNITSTATE::THROW:
            return "THROW";
        case UNITSTATE::PICKUPITEM:
            return "PICKUPITEM";
        case UNITSTATE::KNOCKDOWN:
            return "KNOCKDOWN";
        case UNITSTATE::KNOCKDOWNGROUNDED:
            return "KNOCKDOWNGROUNDED";
        case UNITSTATE::GROUNDPUNCH:
            return "GROUNDPUNCH";
        case UNITSTATE::GROUNDKICK:
            return "GROUNDKICK";
        case UNITSTATE::GROUNDHIT:
            return "GROUNDHIT";
        case UNITSTATE::STANDUP:
            return "STANDUP";
        case UNITSTATE::USEWEAPON:
            return "USEWEAPON";
        case UNITSTATE::Climbing:
            return "Climbing";
        case UNITSTATE::Ragdoll:
            return "Ragdoll";
        case UNITSTATE::DoubleJump:
            return "DoubleJump";
        case UNITSTATE::BumpedIntoCharacter:
            return "BumpedIntoCharacter";
        case UNITSTATE::Peeing:
            return "Peeing";
        case UNITSTATE::Emots:
            return "Emots";
    }
    return "";
}

// Data may name the values by name or number.
static engine::Registrar reg([] {
    engine::Enum<UNITSTATE>("UNITSTATE", {{"IDLE", UNITSTATE::IDLE},
                                          {"WALK", UNITSTATE::WALK},
                                          {"RUN", UNITSTATE::RUN},
                                          {"JUMPING", UNITSTATE::JUMPING},
                                          {"LAND", UNITSTATE::LAND},
                                          {"JUMPKICK", UNITSTATE::JUMPKICK},
                                          {"PUNCH", UNITSTATE::PUNCH},
                                          {"KICK", UNITSTATE::KICK},
                                          {"ATTACK", UNITSTATE::ATTACK},
                                          {"DEFEND", UNITSTATE::DEFEND},
                                          {"HIT", UNITSTATE::HIT},
                                          {"DEATH", UNITSTATE::DEATH},
                                          {"THROW", UNITSTATE::THROW},
                                          {"PICKUPITEM", UNITSTATE::PICKUPITEM},
                                          {"KNOCKDOWN", UNITSTATE::KNOCKDOWN},
                                          {"KNOCKDOWNGROUNDED", UNITSTATE::KNOCKDOWNGROUNDED},
                                          {"GROUNDPUNCH", UNITSTATE::GROUNDPUNCH},
                                          {"GROUNDKICK", UNITSTATE::GROUNDKICK},
                                          {"GROUNDHIT", UNITSTATE::GROUNDHIT},
                                          {"STANDUP", UNITSTATE::STANDUP},
                                          {"USEWEAPON", UNITSTATE::USEWEAPON},
                                          {"Climbing", UNITSTATE::Climbing},
                                          {"Ragdoll", UNITSTATE::Ragdoll},
                                          {"DoubleJump", UNITSTATE::DoubleJump},
                                          {"BumpedIntoCharacter", UNITSTATE::BumpedIntoCharacter},
                                          {"Peeing", UNITSTATE::Peeing},
                                          {"Emots", UNITSTATE::Emots}});
});

}  // namespace game
