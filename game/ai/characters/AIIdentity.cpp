/*
 * Keeps the four identities and their text names in one table, which both ToString and the
 * reflection registration read, so a name changed here changes for printed text and for data at
 * once.
 */
#include "game/ai/characters/AIIdentity.h"

#include "engine/core/EnumNames.h"
#include "engine/core/Reflect.h"

namespace game {

constexpr engine::EnumName<AIIdentity> kNames[] = {{"Police", AIIdentity::Police},
                                                   {"Gaurd", AIIdentity::Gaurd},
                                                   {"Gangster", AIIdentity::Gangster},
                                                   {"Public", AIIdentity::Public}};

const char* ToString(AIIdentity value) { return engine::NameIn(kNames, value); }

// Data may name the values by name or number.
static engine::Registrar reg([] { engine::RegisterEnum("AIIdentity", kNames); });

}  // namespace game
