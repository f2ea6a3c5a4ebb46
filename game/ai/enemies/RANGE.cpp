/*
 * Keeps the distance bands and their names in one table that serves both ToString and the enum's
 * registration, so the two cannot disagree.
 */
#include "game/ai/enemies/RANGE.h"

#include "engine/core/EnumNames.h"
#include "engine/core/Reflect.h"

namespace game {

// A new band needs a row here to get a name.
constexpr engine::EnumName<RANGE> kNames[] = {
    {"ATTACKRANGE", RANGE::ATTACKRANGE},
    {"CLOSERANGE", RANGE::CLOSERANGE},
    {"MIDRANGE", RANGE::MIDRANGE},
    {"FARRANGE", RANGE::FARRANGE},
    {"PULLPLAYEROUTOFVEHICLE", RANGE::PULLPLAYEROUTOFVEHICLE},
    {"PULLPLAYEROUTOFVEHICLEBUSTED", RANGE::PULLPLAYEROUTOFVEHICLEBUSTED}};

const char* ToString(RANGE value) { return engine::NameIn(kNames, value); }

// Data may name the values by name or number.
static engine::Registrar reg([] { engine::RegisterEnum("RANGE", kNames); });

}  // namespace game
