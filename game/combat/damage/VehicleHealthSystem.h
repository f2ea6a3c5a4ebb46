#pragma once
// The health store as vehicles carry it: the same store under its own name.
#include "game/combat/damage/HealthSystem.h"

namespace game {

class VehicleHealthSystem : public HealthSystem {};

}  // namespace game
