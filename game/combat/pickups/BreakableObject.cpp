/*
 * Breaks a prop when it is hit or when a player body meets it fast enough. Collisions, melee hits
 * and bullets or explosions all end in HitFrom, which plays the sound, spawns the broken version,
 * rolls for an item and may destroy the prop. The broken_ flag limits everything after the sound
 * to the first hit.
 */
#include "game/combat/pickups/BreakableObject.h"

#include "engine/core/Reflect.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "game/ai/audio/GlobalAudioPlayer.h"

namespace game {

namespace {
constexpr const char* kDestroyableLayer = "DestroyableObject";
}

void BreakableObject::Start() {
    const int layer = LayerMask::NameToLayer(kDestroyableLayer);
    // NameToLayer gives a negative number for an unknown name, which must not be stored as a
    // layer.
    if (layer >= 0)
        gameObject()->layer = layer;
    else
        Log::Warning(this, "the layer \"{}\" is not defined: the prop keeps layer {}", kDestroyableLayer,
                     gameObject()->layer);
    _rigidBody = GetComponent<Rigidbody>();
}

void BreakableObject::OnCollisionEnter(const Collision& collision) {
    if (!collision.gameObject || !collision.gameObject->CompareTag("Player")) return;
    // The body is looked up through the collider, since it may sit on a parent of the object that
    // was touched.
    _targetRigidBody = collision.collider ? collision.collider->attachedRigidbody() : nullptr;
    const float playerSpeed = _targetRigidBody ? _targetRigidBody->velocity().magnitude() : 0.0f;
    const float ownSpeed = _rigidBody ? _rigidBody->velocity().magnitude() : 0.0f;
    // The contact is reported after the solver has already slowed the bodies, so the speed they met
    // with (the relative velocity before the step) counts as well.
    const float impactSpeed = collision.relativeVelocity.magnitude();
    // One speed above the limit is enough, and exactly 5 does not break the prop. A player slowed
    // to 2 by the contact still breaks it if the two met at 6.
    if (playerSpeed > kBreakSpeed || ownSpeed > kBreakSpeed || impactSpeed > kBreakSpeed)
        HittedByPlayer(collision.gameObject);
}

void BreakableObject::HittedByPlayer(GameObject* target) { HitFrom(target); }

// The damage amount plays no part: one hit of any strength breaks the prop.
void BreakableObject::Hit(DamageObject DO, bool /*isDamageByPlayer*/) { HitFrom(DO.inflictor.get()); }

void BreakableObject::Hit(GameObject* inflictor) { HitFrom(inflictor); }

Quaternion BreakableObject::ImpactFacing(const GameObject* source, float propX) {
    if (!source) return Quaternion::identity();
    // An equal x counts as right, so side is never 0 and LookRotation always gets a usable
    // direction. A source at x 3 and a prop at x 5 give world backward.
    const float side = source->transform()->position().x >= propX ? 1.0f : -1.0f;
    return Quaternion::LookRotation(Vector3::forward() * side);
}

void BreakableObject::HitFrom(GameObject* source) {
    const Vector3 here = transform()->position();
    if (!hitSFX.empty()) GlobalAudioPlayer::PlaySFXAtPosition(hitSFX, here);
    // A prop that stays (no destroyOnHit) breaks once: later hits only sound.
    if (broken_) return;
    // Set before anything is spawned, so a further hit arriving during the spawns below only plays
    // the sound.
    broken_ = true;
    if (destroyedGO) {
        GameObject* broken = Object::Instantiate(destroyedGO.get(), here, Quaternion::identity());
        if (orientToImpactDir && source) broken->transform()->SetRotation(ImpactFacing(source, here.x));
    }
    // The roll's upper bound is exclusive: a chance of 30 drops on rolls 0 to 29, 100 always drops
    // and 0 never does.
    if (spawnItem && DropsItem(spawnChance, Random::Range(0, 100))) {
        GameObject* item = Object::Instantiate(spawnItem.get(), here, Quaternion::identity());
        if (auto* body = item->GetComponent<Rigidbody>())
            body->SetVelocity(Vector3::up() * kItemUpSpeed);
        else
            Log::Warning(this, "the dropped item {} has no Rigidbody", item->name);
    }
    if (destroyOnHit) Object::Destroy(gameObject());
}

static Registrar reg([] {
    using C = BreakableObject;
    Class<C, Behaviour>("BreakableObject")
        .Field("hitSFX", &C::hitSFX)
        .Field("destroyedGO", &C::destroyedGO)
        .Field("orientToImpactDir", &C::orientToImpactDir)
        .Field("spawnItem", &C::spawnItem)
        .Field("spawnChance", &C::spawnChance)
        .Field("destroyOnHit", &C::destroyOnHit)
        .Method("HittedByPlayer", &C::HittedByPlayer);
});

}  // namespace game
