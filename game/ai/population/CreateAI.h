#pragma once
// Spawns and despawns pedestrians and police around the player.
// For now the type and the player's speed, which the player's controller writes on foot, in the air and
// on walls; the spawning comes with the AI and world population.
#include "game/core/helpers/Prelude.h"

namespace game {

class CreateAI : public Behaviour {
public:
    float currentPlayerVelocity = 0.0f;  ///< the player's speed, m/s; runtime
};

}  // namespace game
