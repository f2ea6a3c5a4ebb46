#pragma once
// Slowly tops a living health store up: valueToRegenerate points per second of game time, never past
// MaxHp. A dead store (0 points) is never regenerated. Without a store set it takes its own object's.
#include "game/core/helpers/Prelude.h"

namespace game {

class HealthSystem;

class HealthRegenerator : public Behaviour {
public:
    bool canRegenrateHealth = true;  ///< regeneration on
    int valueToRegenerate = 1;       ///< points per second
    Ref<HealthSystem> healthSystem;  ///< the store to refill; default: this object's

    void Awake() override;
    void Update() override;

private:
    float pending_ = 0.0f;  // fraction of a point carried to the next frame
};

}  // namespace game
