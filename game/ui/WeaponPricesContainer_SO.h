#pragma once
// The data asset of the guns' prices.
// For now only the type, so that the scene hub can hold it; the prices come with the user interface.
#include "engine/core/ScriptableObject.h"
#include "game/core/helpers/Prelude.h"

namespace game {

class WeaponPricesContainer_SO : public ScriptableObject {};

}  // namespace game
