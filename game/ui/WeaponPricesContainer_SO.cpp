/*
 * Registers the price entry and the asset holding the list, under the names by which reflection
 * finds their fields.
 */
#include "game/ui/WeaponPricesContainer_SO.h"

#include "engine/core/Reflect.h"

namespace game {

static Registrar reg([] {
    Struct<WeaponPrice>("WeaponPrice")
        .Field("gunName", &WeaponPrice::gunName)
        .Field("price", &WeaponPrice::price);
    Class<WeaponPricesContainer_SO, ScriptableObject>("WeaponPricesContainer_SO")
        .Field("priceListForWeapons", &WeaponPricesContainer_SO::priceListForWeapons);
});

}  // namespace game
