/*
 * Registers the script quality levels with reflection by name; the table sits inside the
 * registration because no ToString shares it.
 */
#include "game/core/enums/MobileMode.h"

#include "engine/core/Reflect.h"

namespace game {

static engine::Registrar reg([] {
    engine::Enum<MobileMode>("MobileMode", {{"LowQuality", MobileMode::LowQuality},
                                            {"MediumQuality", MobileMode::MediumQuality},
                                            {"HighQuality", MobileMode::HighQuality},
                                            {"UltraQuality", MobileMode::UltraQuality}});
});

}  // namespace game
