/*
 * Holds one name table for the tactic values and uses it both to print a value and to register the
 * enum for data.
 */
#include "game/ai/enemies/ENEMYTACTIC.h"

#include "engine/core/EnumNames.h"
#include "engine/core/Reflect.h"

namespace game {

// A value added to the enum needs an entry here too, or ToString has no name to give for it.
constexpr engine::EnumName<ENEMYTACTIC> kNames[] = {{"ENGAGE", ENEMYTACTIC::ENGAGE},
                                                    {"KEEPCLOSEDISTANCE", ENEMYTACTIC::KEEPCLOSEDISTANCE},
                                                    {"KEEPMEDIUMDISTANCE", ENEMYTACTIC::KEEPMEDIUMDISTANCE},
                                                    {"KEEPFARDISTANCE", ENEMYTACTIC::KEEPFARDISTANCE},
                                                    {"STANDSTILL", ENEMYTACTIC::STANDSTILL}};

const char* ToString(ENEMYTACTIC value) { return engine::NameIn(kNames, value); }

// Data may name the values by name or number.
static engine::Registrar reg([] { engine::RegisterEnum("ENEMYTACTIC", kNames); });

}  // namespace game
