#pragma once
// Nitro of a package car, an optional add-on: while the nitro input is held and some is left, the
// engine gives `torqueMultiplier` times its torque and the tank drains; it refills slowly otherwise.
#include "engine/core/Behaviour.h"

namespace engine {

class Torvo_Nitro : public Behaviour {
public:
    float nitroAmount = 1.0f;        ///< 0..1: what is left in the tank; default full
    float torqueMultiplier = 1.6f;   ///< engine torque factor while boosting; default 1.6
    float depletionRate = 0.25f;     ///< tank per second while boosting; default 0.25 (4 s of boost)
    float regenerationRate = 0.05f;  ///< tank per second while not boosting; default 0.05
    bool boosting = false;           ///< read-only: the last step boosted

    /// Advances the tank by `dt` seconds with the nitro input `input` (0..1); the torque factor to use.
    float Step(float input, float dt);
};

}  // namespace engine
