#pragma once
// Switches a character or vehicle off when it is far from the player.
// So far only the switch itself; the distance watch and the per-kind rules (traffic pool, police chase,
// the jump platforms' minimum) come with the AI and world population.
#include "game/core/helpers/Prelude.h"

namespace game {

class DistanceFromPlayerController : public Behaviour {
public:
    bool isAIGeneratedByCreateAI = false;  ///< placed by the population spawner (returns to its pool)
    bool isPolice = false;                 ///< spawned for the police chase
    float distanceFromPlayerValue = 0.0f;  ///< metres from the player, as last measured
    /// Switches the watched object (this component's object) off. `isDueToFarAway`: the player went far
    /// away (false: the game asked, e.g. a mission clearing the streets).
    void DisableAICharacter(bool isDueToFarAway);
};

}  // namespace game
