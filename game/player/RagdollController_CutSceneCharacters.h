#pragma once
// A cut-scene character that falls as a ragdoll when hit (its animator state or a vehicle hit asks):
// every listed body goes non-kinematic, every listed collider on, the animator off, and the death sound.
#include <string>
#include <vector>

#include "game/core/helpers/Prelude.h"

namespace engine {
class Animator;
class AudioSource;
class Collider;
class Rigidbody;
}  // namespace engine

namespace game {

class RagdollController_CutSceneCharacters : public Behaviour {
public:
    std::vector<Ref<Rigidbody>> Rigidbodys;
    std::vector<Ref<Collider>> Colliders;
    Ref<AudioSource> audioSource;
    Ref<Animator> animator;  ///< may be missing: the character still falls
    Ref<Transform> hipJoint;

    /// Let the character fall as a ragdoll, with the sound "EnemyDeath".
    virtual void EnableRagdoll();
    /// Animation events: a sound 1 m above the character; "FootStep"; the web (no effect here).
    void PlaySFX(const std::string& sfxName);
    void PlayStepVoice();
    void SpawnWeb() {}
};

}  // namespace game
