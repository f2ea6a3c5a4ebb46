#pragma once
// On the tracer particle system of an enemy gun: every particle that collides with a body that can be hit
// (the damage interface) deals this shot's damage record once, and stops the system. The enemy gun writes
// its own record before each shot, so two guns sharing a scene never deal each other's damage.
#include "game/combat/damage/DamageObject.h"
#include "game/core/helpers/Prelude.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class NPCTracerCollisionController : public Behaviour {
public:
    Ref<ParticleSystem> part;   ///< own particle system, taken at start
    DamageObject damageObject;  ///< the damage record of the shot in flight
    int hitsDealt = 0;          ///< hits dealt so far

    void Start() override;
    void OnParticleCollision(GameObject* other) override;
};

}  // namespace game
