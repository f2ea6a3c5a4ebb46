/*
 * Does its whole work in Start: turns the object, plays a sound, then makes one pass over the
 * colliders in the blast sphere. A collider with a Rigidbody on its own object is pushed and
 * handed to PassDamage, which sorts the target by tag. The "Damage" message goes out separately
 * with its own figure, so damage and damageObject can differ.
 */
#include "game/combat/guns/explosionForce.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Reflect.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/combat/damage/HealthSystem.h"
#include "game/combat/pickups/BreakableObject.h"
#include "game/core/saves/PlayerPrefsHandler.h"
#include "game/core/state/PlayerCharacterScriptsContainer.h"
#include "game/vehicles/HelicopterControls.h"

namespace game {

void explosionForce::Start() {
    transform()->SetRotation(Quaternion::Euler(myrotation.x, myrotation.y, myrotation.z));
    if (!myaudio) myaudio = GetComponent<AudioSource>();
    if (!myaudio) myaudio = gameObject()->AddComponent<AudioSource>();
    // The removal is only scheduled, so the object stays for waitTime and its own audio source can
    // play on.
    Object::Destroy(gameObject(), waitTime);
    if (!explodeSounds.empty() && myaudio) {
        const auto i = static_cast<size_t>(Random::Range(0, static_cast<int>(explodeSounds.size())));
        myaudio->pitch = 0.9f + 0.1f * Random::Range(0.0f, 1.0f);
        if (explodeSounds[i]) myaudio->PlayOneShot(explodeSounds[i].get());
    }
    const Vector3 at = transform()->position();
    for (Collider* c : Physics::OverlapSphere(at, radius)) {
        if (!c) continue;
        if (auto* body = c->GetComponent<Rigidbody>()) {
            // A kinematic body ignores forces, so one tagged "Exploded" is released before the
            // push below.
            if (c->CompareTag("Exploded")) {
                body->SetIsKinematic(false);
                body->useGravity = true;
            }
            body->AddExplosionForce(power, at, radius, 3.0f);
            PassDamage(body, isExplosionFromPlayer);
        }
        // Outside the Rigidbody test, so colliders without a body of their own send the message
        // too.
        c->gameObject()->SendMessageUpwards("Damage", damage);
    }
}

void explosionForce::PassDamage(Rigidbody* rb, bool isDamageByPlayer) {
    if (!rb) return;
    auto* hub = PlayerCharacterScriptsContainer::Instance();
    GameObject* player = hub ? hub->gameObject() : nullptr;
    // A copy takes the inflictor, so damageObject keeps its set values. Without the hub the player
    // is null and the calls to damage receivers are skipped.
    DamageObject record = damageObject;
    record.inflictor = player;
    if (rb->CompareTag(PlayerPrefsHandler::enemyTagString)) {
        // An enemy with a receiver is not also charged through HealthSystem; that is the fallback
        // for enemies without one.
        if (IDamagable<DamageObject>* receiver = DamageReceiverOn(rb->gameObject())) {
            if (hub) receiver->Hit(record, isDamageByPlayer);
        } else if (auto* health = rb->GetComponent<HealthSystem>()) {
            health->SubstractHealth(record.damage(), isDamageByPlayer);
        }
    } else if (rb->CompareTag(PlayerPrefsHandler::vehicleTagString)) {
        // A vehicle's controllers take the blast through the damage interface; the helicopter takes its
        // whole damage (its damage-record form would cut a blast like a bump).
        if (auto* copter = rb->GetComponent<HelicopterControls>())
            copter->Hit(static_cast<float>(record.damage()), isDamageByPlayer, player, rb->position(), false);
        else if (IDamagable<DamageObject>* receiver = DamageReceiverOn(rb->gameObject()))
            if (hub) receiver->Hit(record, isDamageByPlayer);
    } else if (rb->CompareTag(PlayerPrefsHandler::drageableTagString)) {
        // The prop is told who hit it but gets no damage figure.
        if (auto* prop = rb->GetComponent<BreakableObject>()) prop->Hit(player);
    }
}

static Registrar reg([] {
    using E = explosionForce;
    Class<E, Behaviour>("explosionForce")
        .Field("radius", &E::radius)
        .Field("power", &E::power)
        .Field("damage", &E::damage)
        .Field("damageObject", &E::damageObject)
        .Field("isExplosionFromPlayer", &E::isExplosionFromPlayer)
        .Field("waitTime", &E::waitTime)
        .Field("explodeSounds", &E::explodeSounds)
        .Field("myrotation", &E::myrotation)
        .Field("myaudio", &E::myaudio);
});

}  // namespace game
