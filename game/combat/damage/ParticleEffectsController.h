#pragma once
// A character's blood, punch and defence particles: each Play* creates its effect template at a point, as
// a child of this object, and makes every active particle system among the new object's direct children
// emit one burst of its emission rate (rounded to the nearest integer, ties to even). The created objects
// remove themselves (their templates' own business).
#include "game/core/helpers/Prelude.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class ParticleEffectsController : public Behaviour {
public:
    Ref<GameObject> bloodParticleEffect;     ///< effect template
    Ref<GameObject> punchParticleEffect;     ///< effect template
    Ref<GameObject> defendParticleEffect;    ///< effect template
    Ref<GameObject> tempInstantiated;        ///< the last created effect object
    Ref<ParticleSystem> tempParticleEffect;  ///< the particle system last handled

    void PlayBloodEffect(Vector3 positionToInstantiate, Quaternion rotationToAssign, Vector3 rayNormal);
    void PlayPunchHitEffect(Vector3 positionToInstantiate, Quaternion rotationToAssign, Vector3 rayNormal);
    void PlayDefendEffect(Vector3 positionToInstantiate, Quaternion rotationToAssign, Vector3 rayNormal);
    /// Creates `particleToInstantiate` and bursts its children's systems (see above); null template: nothing.
    void PlayerParticleEffect(GameObject* particleToInstantiate, Vector3 positionToInstantiate,
                              Quaternion rotationToAssign, Vector3 rayNormal);
    /// Emits round-half-even(emission rate constant) particles at once; `direction` is not used.
    void EmitRotatedParticle(ParticleSystem* partSysToRotate, Vector3 direction);
};

}  // namespace game
