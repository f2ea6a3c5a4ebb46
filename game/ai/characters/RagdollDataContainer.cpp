/*
 * Turns an animated character into a physics ragdoll in one call: EnableRagdoll detaches it, frees
 * its bodies and colliders, stops the animator and schedules the object's removal. The launch
 * velocity is only stored there; the next FixedUpdate applies it once, to the pelvis alone.
 */
#include "game/ai/characters/RagdollDataContainer.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Reflect.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/vehicles/CycleCharacterIKController.h"

namespace game {

void RagdollDataContainer::Awake() {
    if (!cycleCharacterIKController) cycleCharacterIKController = GetComponent<CycleCharacterIKController>();
}

void RagdollDataContainer::EnableRagdoll(AudioClip* deathSoundClip, float forceMul, bool isStealthDeath) {
    // Exactly -1 is the sentinel for the component's own _forceMultiplyer; other values, 0
    // included, are used as given.
    if (forceMul == -1.0f) forceMul = _forceMultiplyer;
    transform()->SetParent(nullptr, true);
    for (const Ref<Rigidbody>& b : Rigidbodys)
        if (b) b->SetIsKinematic(false);
    for (const Ref<Collider>& c : Colliders)
        if (c) c->SetEnabled(true);
    if (deathSoundClip) {
        if (audioSource)
            audioSource->PlayOneShot(deathSoundClip);
        else
            AudioSource::PlayClipAtPoint(deathSoundClip, transform()->position());
    }
    // The two-wheeler's hand grips have no IK of their own yet; the hands simply go with the ragdoll.
    if (animator) animator->SetEnabled(false);
    // The launch points away from the player, with a 0.2 lift added after normalizing: a ragdoll 3
    // m along x at equal height with forceMul 10 gets (10, 2, 0). A stealth death, or no player
    // found, gives no launch.
    if (!isStealthDeath)
        if (const GameObject* player = GameObject::FindWithTag("Player"))
            SetVelocity(((transform()->position() - player->transform()->position()).normalized() +
                         Vector3(0, 0.2f, 0)) *
                        forceMul);
    Object::Destroy(gameObject(), kRemoveAfterSeconds);
}

void RagdollDataContainer::SetVelocity(Vector3 velocity) {
    fixedVelocity = velocity;
    updateVelocity = true;
}

void RagdollDataContainer::FixedUpdate() {
    if (!updateVelocity) return;
    updateVelocity = false;
    if (pelvis) pelvis->SetVelocity(fixedVelocity);
}

static Registrar reg([] {
    using C = RagdollDataContainer;
    Class<C, Behaviour>("RagdollDataContainer")
        .Field("Rigidbodys", &C::Rigidbodys)
        .Field("Colliders", &C::Colliders)
        .Field("audioSource", &C::audioSource)
        .Field("cycleCharacterIKController", &C::cycleCharacterIKController)
        .Field("animator", &C::animator)
        .Field("pelvis", &C::pelvis)
        .Field("_forceMultiplyer", &C::_forceMultiplyer);
});

}  // namespace game
