/*
 * Drains or refills the tank by one time step and returns the engine's torque factor; the caller
 * drives it, as there is no update hook.
 */
#include "engine/packages/vehicle_physics/Torvo_Nitro.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"

namespace engine {

float Torvo_Nitro::Step(float input, float dt) {
    // Inputs up to 0.1 count as released. A disabled component cannot boost but still refills when
    // stepped.
    boosting = isActiveAndEnabled() && input > 0.1f && nitroAmount > 0.0f;
    if (boosting)
        nitroAmount = std::max(0.0f, nitroAmount - depletionRate * dt);
    else
        nitroAmount = std::min(1.0f, nitroAmount + regenerationRate * dt);
    // A multiplier set below 1 cannot weaken the engine.
    return boosting ? std::max(1.0f, torqueMultiplier) : 1.0f;
}

static Registrar reg([] {
    using N = Torvo_Nitro;
    Class<N, Behaviour>("Torvo_Nitro")
        .Field("nitroAmount", &N::nitroAmount)
        .Field("torqueMultiplier", &N::torqueMultiplier)
        .Field("depletionRate", &N::depletionRate)
        .Field("regenerationRate", &N::regenerationRate);
});

}  // namespace engine
