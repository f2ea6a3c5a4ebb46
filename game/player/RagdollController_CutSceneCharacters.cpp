/*
 * Hands a character from its animator to physics in one call, with no way back here, and plays
 * sounds by name at its position. The methods are registered by name, which lets animation events
 * reach them.
 */
#include "game/player/RagdollController_CutSceneCharacters.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Reflect.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/ai/audio/GlobalAudioPlayer.h"

namespace game {

void RagdollController_CutSceneCharacters::EnableRagdoll() {
    for (const Ref<Rigidbody>& body : Rigidbodys)
        if (body) body->SetIsKinematic(false);
    for (const Ref<Collider>& collider : Colliders)
        if (collider) collider->SetEnabled(true);
    // An animator left on would keep posing the bones against the physics.
    if (animator) animator->SetEnabled(false);
    PlaySFX("EnemyDeath");
}

// The offset is along the world's up axis, so the sound comes from above the origin even when the
// character is tilted.
void RagdollController_CutSceneCharacters::PlaySFX(const std::string& sfxName) {
    GlobalAudioPlayer::PlaySFXAtPosition(sfxName, transform()->position() + Vector3::up());
}

void RagdollController_CutSceneCharacters::PlayStepVoice() { PlaySFX("FootStep"); }

static Registrar reg([] {
    using C = RagdollController_CutSceneCharacters;
    Class<C, Behaviour>("RagdollController_CutSceneCharacters")
        .Field("Rigidbodys", &C::Rigidbodys)
        .Field("Colliders", &C::Colliders)
        .Field("audioSource", &C::audioSource)
        .Field("animator", &C::animator)
        .Field("hipJoint", &C::hipJoint)
        .Method("EnableRagdoll", &C::EnableRagdoll)
        .Method("PlaySFX", &C::PlaySFX)
        .Method("PlayStepVoice", &C::PlayStepVoice)
        .Method("SpawnWeb", &C::SpawnWeb);
});

}  // namespace game
