#include "game/combat/guns/NPCTracerCollisionController.h"

#include "engine/core/Reflect.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"

namespace game {

void NPCTracerCollisionController::Start() {
    if (!part) part = GetComponent<ParticleSystem>();
}

void NPCTracerCollisionController::OnParticleCollision(GameObject* other) {
    // Called once per colliding particle: one hit each.
    if (!other || !other->GetComponent<Rigidbody>()) return;
    IDamagable<DamageObject>* receiver = DamageReceiverOn(other);
    if (!receiver) return;
    ++hitsDealt;
    receiver->Hit(damageObject, false);
    if (part) part->Stop();
}

static Registrar reg([] {
    Class<NPCTracerCollisionController, Behaviour>("NPCTracerCollisionController")
        .Field("part", &NPCTracerCollisionController::part)
        .Field("damageObject", &NPCTracerCollisionController::damageObject);
});

}  // namespace game
