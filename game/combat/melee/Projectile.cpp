/*
 * Start turns the configured speed into a velocity once, so facing and speed must be set before it
 * runs; later changes to them do not alter the flight. The damage record is read only on contact,
 * when OnTriggerEnter hands it to the receiver found on the enemy's object.
 */
#include "game/combat/melee/Projectile.h"

#include "engine/core/Reflect.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace game {

void Projectile::Start() {
    if (auto* body = GetComponent<Rigidbody>()) {
        const Vector3 forward = transform()->forward();
        const float length = forward.magnitude();
        // Dividing by the length keeps the speed exact for a forward that is not unit length:
        // speed 10 and length 2 scale it by 5. A forward of almost zero gives a standstill instead
        // of a huge or undefined velocity.
        body->SetVelocity(length > 1e-6f ? forward * (speed / length) : Vector3::zero());
    }
    if (auto* collider = GetComponent<Collider>()) collider->SetIsTrigger(true);
    if (EffectOnSpawn) Object::Instantiate(EffectOnSpawn.get(), transform()->position(), Quaternion::identity());
    // A miss would otherwise fly on for ever.
    if (lifeTime > 0.0f) Object::Destroy(gameObject(), lifeTime);
}

void Projectile::OnTriggerEnter(Collider* other) {
    if (!other || !other->CompareTag("Enemy")) return;
    IDamagable<DamageObject>* receiver = DamageReceiverOn(other->gameObject());
    if (!receiver) return;
    receiver->Hit(damage, isSpawnByPlayer);
    if (destroyOnHit) Object::Destroy(gameObject());
}

static Registrar reg([] {
    using C = Projectile;
    Class<C, Behaviour>("Projectile")
        .Field("isSpawnByPlayer", &C::isSpawnByPlayer)
        .Field("speed", &C::speed)
        .Field("destroyOnHit", &C::destroyOnHit)
        .Field("EffectOnSpawn", &C::EffectOnSpawn)
        .Field("damage", &C::damage)
        .Field("lifeTime", &C::lifeTime);
});

}  // namespace game
