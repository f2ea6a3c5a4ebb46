/*
 * Keeps the one table that pairs each gadget kind with its text name; ToString reads it for output
 * and the registrar hands it to reflection, so both sides use the same spellings.
 */
#include "game/ai/characters/GadgetType.h"

#include "engine/core/EnumNames.h"
#include "engine/core/Reflect.h"

namespace game {

constexpr engine::EnumName<GadgetType> kNames[] = {{"Skateboard", GadgetType::Skateboard},
                                                   {"SkateboardFlying", GadgetType::SkateboardFlying},
                                                   {"Hoverboard", GadgetType::Hoverboard},
                                                   {"Scooter", GadgetType::Scooter}};

const char* ToString(GadgetType value) { return engine::NameIn(kNames, value); }

// Data may name the values by name or number.
static engine::Registrar reg([] { engine::RegisterEnum("GadgetType", kNames); });

}  // namespace game
