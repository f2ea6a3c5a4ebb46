#include "game/ai/characters/AIAdvanceController.h"

#include "engine/core/Reflect.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/ai/enemies/EnemyAI.h"
#include "game/ai/enemies/EnemyManager.h"
#include "game/combat/damage/HealthSystem.h"

namespace game {

EnemyActions* AIAdvanceController::unit() const { return EnemyManager::UnitOf(gameObject()); }

void AIAdvanceController::Hit(DamageObject lastAttack, bool isDamageByPlayer) {
    if (EnemyActions* body = unit()) body->Hit(std::move(lastAttack), isDamageByPlayer);
}

void AIAdvanceController::ListenToDeath() {
    auto* health = gameObject()->GetComponent<HealthSystem>();
    if (health && _deathListener == 0)
        _deathListener = health->onDeath.AddListener(this, [this](bool byPlayer) { Death(byPlayer); });
}

void AIAdvanceController::OnEnable() { ListenToDeath(); }

void AIAdvanceController::Start() { ListenToDeath(); }  // a health store added after the hub woke

void AIAdvanceController::OnDisable() {
    if (auto* health = gameObject()->GetComponent<HealthSystem>())
        health->onDeath.RemoveListener(_deathListener);
    _deathListener = 0;
}

void AIAdvanceController::Death(bool /*isDeathByPlayer*/) {
    if (_isDead) return;
    _isDead = true;
    if (auto* body = gameObject()->GetComponent<Rigidbody>()) body->SetIsKinematic(true);
    if (auto* capsule = gameObject()->GetComponent<CapsuleCollider>()) capsule->SetEnabled(false);
    if (auto* brain = dynamic_cast<EnemyAI*>(unit())) brain->Death();
    Object::Destroy(gameObject(), kCorpseSeconds);
}

static Registrar reg([] {
    Class<AIAdvanceController, Behaviour>("AIAdvanceController").Method("Death", &AIAdvanceController::Death);
});

}  // namespace game
