#pragma once
// A driver's ragdoll: when the vehicle it sits in kills it, the driver is thrown out of its seat as a
// ragdoll, pushed away from the player, and removed after ten seconds.
#include "game/core/helpers/Prelude.h"

namespace engine {
class Animator;
class AudioClip;
class AudioSource;
class Collider;
class Rigidbody;
}  // namespace engine

namespace game {

class CycleCharacterIKController;

class RagdollDataContainer : public Behaviour {
public:
    static constexpr float kRemoveAfterSeconds = 10.0f;
    std::vector<Ref<Rigidbody>> Rigidbodys;  ///< the ragdoll's bodies
    std::vector<Ref<Collider>> Colliders;    ///< the ragdoll's colliders
    Ref<AudioSource> audioSource;            ///< optional: plays the death sound on the character
    Ref<CycleCharacterIKController> cycleCharacterIKController;
    Ref<Animator> animator;  ///< optional
    Ref<Rigidbody> pelvis;   ///< receives the throw
    Vector3 fixedVelocity;
    bool updateVelocity = false;
    float _forceMultiplyer = 5.0f;  ///< the throw speed when the caller passes -1

    /// Throws the character out as a ragdoll: off its seat, bodies loose, the death sound, no hand IK, no
    /// animator, pushed away from the player `forceMul` m/s (-1: _forceMultiplyer; none for a stealth
    /// death), removed after ten seconds.
    void EnableRagdoll(AudioClip* deathSoundClip, float forceMul, bool isStealthDeath);
    /// The pelvis's velocity at the next physics step.
    void SetVelocity(Vector3 velocity);

    void Awake() override;
    void FixedUpdate() override;
};

}  // namespace game
