#pragma once
// Marks the point in a weapon bone's children where thrown projectiles appear. No fields, no behaviour.
#include "game/core/helpers/Prelude.h"

namespace game {

class ProjectileSpawnPos : public Behaviour {};

}  // namespace game
