/*
 * One table pairs each state with its spelling and serves both directions: ToString goes from
 * value to name, and the registration lets data be turned into values.
 */
#include "game/combat/melee/UNITSTATE.h"

#include "engine/core/EnumNames.h"
#include "engine/core/Reflect.h"

namespace game {

// The spellings are a contract with the data, including their mixed case: "KNOCKDOWN" but
// "Climbing". Renaming an entry breaks data that uses the old name, and a new enumerator needs its
// own row here to have a name at all. Being constexpr, the table is complete before any code runs,
// so the registration below can use it during static initialisation.
constexpr engine::EnumName<UNITSTATE> kNames[] = {{"IDLE", UNITSTATE::IDLE},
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
                                                  {"Emots", UNITSTATE::Emots}};

// KNOCKDOWN (14) gives "KNOCKDOWN" and Ragdoll (22) gives "Ragdoll". The result is a C string, so
// compare its text with strcmp or a string type; == on two such results compares addresses.
const char* ToString(UNITSTATE value) { return engine::NameIn(kNames, value); }

// Data may name the values by name or number.
static engine::Registrar reg([] { engine::RegisterEnum("UNITSTATE", kNames); });

}  // namespace game
