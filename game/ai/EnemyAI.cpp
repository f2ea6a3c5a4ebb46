/*
 * Ties an enemy's life to the enemy manager and its health store. Start registers the unit, and
 * the health store's death event leads to Death, which takes it off the lists before announcing
 * it.
 */
#include "game/ai/EnemyAI.h"

#include "engine/core/Reflect.h"
#include "game/ai/EnemyManager.h"
#include "game/combat/damage/HealthSystem.h"

namespace game {

void EnemyAI::Start() {
    EnemyActions::Start();
    ListenToDeath();  // a health store added after the unit woke
    Init();
}

void EnemyAI::OnEnable() { ListenToDeath(); }

void EnemyAI::ListenToDeath() {
    auto* health = gameObject()->GetComponent<HealthSystem>();
    // Zero means not listening, so OnEnable followed by Start adds one listener, not two.
    if (health && _deathListener == 0)
        _deathListener = health->onDeath.AddListener(this, [this](bool) { Death(); });
}

void EnemyAI::OnDisable() {
    if (auto* health = gameObject()->GetComponent<HealthSystem>())
        health->onDeath.RemoveListener(_deathListener);
    _deathListener = 0;
}

void EnemyAI::Init() {
    _isDead = false;
    enableAI = true;
    EnemyManager::Register(gameObject());
}

void EnemyAI::Death() {
    if (_isDead) return;
    // Set before the announcement, so a death raised again by a listener returns at once.
    _isDead = true;
    enableAI = false;
    EnemyManager::RemoveEnemyFromList(gameObject());
    DestroyUnit();
}

static Registrar reg([] {
    Class<EnemyAI, EnemyActions>("EnemyAI")
        .Field("enableAI", &EnemyAI::enableAI)
        .Method("Init", &EnemyAI::Init)
        .Method("Death", &EnemyAI::Death);
});

}  // namespace game
