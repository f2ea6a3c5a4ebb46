#include "game/ui/WeaponPricesContainer_SO.h"

#include "engine/core/Reflect.h"

namespace game {

static Registrar reg([] { Class<WeaponPricesContainer_SO, ScriptableObject>("WeaponPricesContainer_SO"); });

}  // namespace game
