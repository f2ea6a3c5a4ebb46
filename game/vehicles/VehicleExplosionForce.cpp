/*
 * Runs a wreck's explosion as a coroutine started by each activation. The routine first readies
 * the loose pieces, then pushes them, starts the deactivation timer and the sound, and last walks
 * the colliders in range, pushing bodies and handing each collider to DamageByTag. The fields for
 * the current collider and body hold values only while that walk runs. The timer runs on its own,
 * so the wreck switches off waitTime seconds after the push, whether or not the walk has ended.
 */
#include "game/vehicles/VehicleExplosionForce.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Reflect.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/combat/damage/HealthSystem.h"
#include "game/combat/pickups/BreakableObject.h"
#include "game/core/state/PlayerCharacterScriptsContainer.h"
#include "game/vehicles/HelicopterControls.h"
#include "game/vehicles/TransformStateReinitializerOnEnable.h"

namespace game {

void VehicleExplosionForce::Reset() {
    transformStateReinitializers.clear();
    for (auto* piece : GetComponentsInChildren<TransformStateReinitializerOnEnable>(true))
        transformStateReinitializers.emplace_back(piece);
}

void VehicleExplosionForce::Awake() {
    // A list that came with the data is kept; only an empty one is filled from the hierarchy.
    if (transformStateReinitializers.empty()) Reset();
}

void VehicleExplosionForce::OnEnable() { Blast(); }

void VehicleExplosionForce::Blast() {
    // Two routines at once would share the colliders list and the current-hit fields, so the
    // earlier one has to end first.
    if (blastCoroutine) StopCoroutine(blastCoroutine);
    blastCoroutine = StartCoroutine(BlastTask());
}

Coroutine VehicleExplosionForce::BlastTask() {
    co_await WaitForEndOfFrame();
    co_await WaitForSeconds(Time::deltaTime());
    // Readying and pushing are separate passes with a wait between them, so the push meets pieces
    // that are already back in place and free to move.
    for (auto& piece : transformStateReinitializers)
        if (piece) piece->MakeItReadyForBlast();
    co_await WaitForSeconds(Time::deltaTime());
    // Read once, so the pieces, the overlap query and every later push share one centre even if
    // the wreck moves during the routine.
    const Vector3 at = transform()->position();
    for (auto& piece : transformStateReinitializers)
        if (piece) piece->AddExplosionForce(power, at, radius);
    transform()->SetRotation(Quaternion::Euler(myrotation));

    if (!myaudio) myaudio = GetComponent<AudioSource>();
    if (!myaudio) myaudio = gameObject()->AddComponent<AudioSource>();
    // Called by name, so the string must match the method name registered at the end.
    Invoke("DisableAfterDestroy", waitTime);
    ++blasts;
    if (!explodeSounds.empty()) {
        const auto i = static_cast<size_t>(Random::Range(0, static_cast<int>(explodeSounds.size())));
        Ref<AudioClip> clip = explodeSounds[i];
        // Pitch varies between 0.9 and 1.0; a draw of 0.5 gives 0.95.
        myaudio->pitch = 0.9f + 0.1f * Random::Range(0.0f, 1.0f);
        if (clip) myaudio->PlayOneShot(clip.get());
        // Swaps the played clip with slot 0: after playing C, the list A, B, C becomes C, B, A.
        // The clip variable holds the entry while its slot is overwritten.
        explodeSounds[i] = explodeSounds[0];
        explodeSounds[0] = clip;
    }

    colliders = Physics::OverlapSphere(at, radius);
    for (size_t k = 0; k < colliders.size(); ++k) {
        Collider* c = colliders[k];
        if (!c) continue;
        // Held as a Ref so that the check after the one-frame wait can tell whether the collider
        // still exists.
        colliderHitted = c;
        rbHitted = c->GetComponent<Rigidbody>();
        if (rbHitted) {
            // Forces do not move a kinematic body, so it is released before the push.
            if (c->CompareTag("Exploded")) {
                rbHitted->SetIsKinematic(false);
                rbHitted->useGravity = true;
            }
            rbHitted->AddExplosionForce(power, at, radius, 3.0f);
        }
        // With a player present the whole walk finishes within one frame; without one it handles
        // one collider per frame.
        if (!PlayerCharacterScriptsContainer::Instance()) {
            co_await NextFrame();
            // A frame later the collider may be gone with its object.
            c = colliderHitted.get();
            if (!c) continue;
        }
        DamageByTag(c);
    }
    colliders.clear();
    rbHitted = nullptr;
    colliderHitted = nullptr;
    // Cleared so that the next Blast does not try to stop a finished routine.
    blastCoroutine = {};
}

// Chooses the receiver by the collider's tag; other tags take no damage. The record carries whole
// points, so a damage of 150.5 arrives as 150 there, while HealthSystem and the helicopter get the
// float.
void VehicleExplosionForce::DamageByTag(Collider* c) {
    auto* hub = PlayerCharacterScriptsContainer::Instance();
    GameObject* player = hub ? hub->gameObject() : nullptr;
    Rigidbody* body = c->attachedRigidbody();
    // The blast is nobody's doing: never counted as the player's, although the player is the inflictor.
    const DamageObject record(static_cast<int>(damage), false, player);
    if (c->CompareTag("Enemy")) {
        // The receiver is looked up on the object of the attached body, the health fallback on the
        // collider's own object. The fallback also works without a player hub.
        IDamagable<DamageObject>* receiver = body ? DamageReceiverOn(body->gameObject()) : nullptr;
        if (receiver) {
            if (hub) receiver->Hit(record, false);
        } else if (auto* health = c->GetComponent<HealthSystem>()) {
            health->SubstractHealth(damage, false);
        }
    } else if (c->CompareTag("Vehicle")) {
        if (!body || !hub) return;
        // The helicopter is tried first because its own Hit also takes the position of the
        // collider that was struck.
        if (auto* copter = body->GetComponent<HelicopterControls>())
            copter->Hit(damage, false, player, c->transform()->position(), false);
        else if (IDamagable<DamageObject>* receiver = DamageReceiverOn(body->gameObject()))
            receiver->Hit(record, false);
    } else if (c->CompareTag("Drageable")) {
        if (auto* prop = c->GetComponent<BreakableObject>())
            if (hub) prop->Hit(player);
    }
}

void VehicleExplosionForce::DisableAfterDestroy() {
    // Does nothing when the wreck was already switched off before the timer fired.
    if (isActiveAndEnabled()) gameObject()->SetActive(false);
}

static Registrar reg([] {
    using V = VehicleExplosionForce;
    Class<V, Behaviour>("VehicleExplosionForce")
        .Field("radius", &V::radius)
        .Field("power", &V::power)
        .Field("waitTime", &V::waitTime)
        .Field("damage", &V::damage)
        .Field("myaudio", &V::myaudio)
        .Field("explodeSounds", &V::explodeSounds)
        .Field("myrotation", &V::myrotation)
        .Field("transformStateReinitializers", &V::transformStateReinitializers)
        .Method("DisableAfterDestroy", &V::DisableAfterDestroy);
});

}  // namespace game
