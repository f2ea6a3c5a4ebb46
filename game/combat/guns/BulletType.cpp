/*
 * Gives each BulletType value a text name in the reflection system.
 */
#include "game/combat/guns/BulletType.h"

#include "engine/core/Reflect.h"

namespace game {

// Data may name bullet types by name or number.
static engine::Registrar reg([] {
    // A new enumerator needs a row here and a larger kBulletTypeCount, which sizes the live
    // ammunition array and bounds its loops. Changing a string changes the name that data must
    // use.
    engine::Enum<BulletType>("BulletType", {{"_5p56mm", BulletType::_5p56mm},
                                            {"_7p62mm", BulletType::_7p62mm},
                                            {"_9mm", BulletType::_9mm},
                                            {"_12Gauge", BulletType::_12Gauge},
                                            {"_RPG", BulletType::_RPG},
                                            {"_FlameThrower", BulletType::_FlameThrower},
                                            {"_MoloTV", BulletType::_MoloTV},
                                            {"_Remoter", BulletType::_Remoter}});
});

}  // namespace game
