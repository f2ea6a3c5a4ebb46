/*
 * Registers the memory tiers with reflection by name, with no ToString beside it.
 */
#include "game/core/enums/RamType.h"

#include "engine/core/Reflect.h"

namespace game {

static engine::Registrar reg([] {
    // The strings keep the leading underscore of the identifiers, so data names a tier as _4GB,
    // not 4GB.
    engine::Enum<RamType>("RamType", {{"_2GB", RamType::_2GB},
                                      {"_3GB", RamType::_3GB},
                                      {"_4GB", RamType::_4GB},
                                      {"_6GB", RamType::_6GB},
                                      {"_8GB", RamType::_8GB},
                                      {"_12GB", RamType::_12GB}});
});

}  // namespace game
