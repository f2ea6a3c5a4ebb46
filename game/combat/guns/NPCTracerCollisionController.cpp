#include "game/combat/guns/NPCTracerCollisionController.h"

#include "engine/core/Reflect.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "game/combat/guns/WeaponEffects.h"
#include "game/core/state/GameObjectsContainer.h"

namespace game {

void NPCTracerCollisionController::Awake() {
    if (!part) part = GetComponent<ParticleSystem>();
}

void NPCTracerCollisionController::Start() {
    if (!part) part = GetComponent<ParticleSystem>();
    if (part) {
        // Each particle reports its own hit with its tag; the shared message would not say which shot hit.
        part->collision.sendCollisionMessages = false;
        part->collision.killOnHit = true;
        part->onParticleHit = [this](GameObject* other, uint32_t tag) { ParticleHit(other, tag); };
    }
    // The scene's one enemy tracer system: the enemy guns find it through these.
    if (auto* objects = GameObjectsContainer::Instance(); objects && !objects->npcTracerCollisionController)
        objects->npcTracerCollisionController = this;
    if (auto* fx = WeaponEffects::Instance(); fx && !fx->npcTracerParticles && part)
        fx->npcTracerParticles = part;
}

uint32_t NPCTracerCollisionController::Arm(const DamageObject& record) {
    const uint32_t tag = _nextTag;
    _nextTag = _nextTag == UINT32_MAX ? 1 : _nextTag + 1;
    Slot& slot = _slots[tag % kRecordSlots];
    slot.tag = tag;
    slot.record = record;
    return tag;
}

void NPCTracerCollisionController::ParticleHit(GameObject* other, uint32_t tag) {
    if (tag == 0) {
        Deal(other, damageObject);
        return;
    }
    Slot& slot = _slots[tag % kRecordSlots];
    if (slot.tag != tag) return;  // a shot so old its record was reused
    slot.tag = 0;                 // one hit per shot
    Deal(other, slot.record);
}

void NPCTracerCollisionController::OnParticleCollision(GameObject* other) { Deal(other, damageObject); }

void NPCTracerCollisionController::Deal(GameObject* other, const DamageObject& record) {
    if (!other || !other->GetComponent<Rigidbody>()) return;
    IDamagable<DamageObject>* receiver = DamageReceiverOn(other);
    if (!receiver) return;
    ++hitsDealt;
    receiver->Hit(record, false);
}

static Registrar reg([] {
    Class<NPCTracerCollisionController, Behaviour>("NPCTracerCollisionController")
        .Field("part", &NPCTracerCollisionController::part)
        .Field("damageObject", &NPCTracerCollisionController::damageObject);
});

}  // namespace game
