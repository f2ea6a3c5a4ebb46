#pragma once
// The data asset of the guns' prices, indexed by gun number. The weapon selector grants every gun priced
// 0 once per installation; the store's other fields come with the user interface.
#include <string>
#include <vector>

#include "engine/core/ScriptableObject.h"
#include "game/core/helpers/Prelude.h"

namespace game {

/// One gun of the price list.
struct WeaponPrice {
    std::string gunName;  ///< title shown in the store
    float price = 0.0f;   ///< coins; 0: given free
};

class WeaponPricesContainer_SO : public ScriptableObject {
public:
    std::vector<WeaponPrice> priceListForWeapons;  ///< by gun number
};

}  // namespace game
