#pragma once
// A thrown or fired object that flies and hurts what it hits.
// For now only the flag its spawner sets; the flight and the damage come with the combat code.
#include "game/core/Prelude.h"

namespace game {

class Projectile : public Behaviour {
public:
    bool isSpawnByPlayer = false;  ///< the player threw it (its hits count as the player's)
};

}  // namespace game
