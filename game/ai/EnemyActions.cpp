/*
 * Answers state and death queries from components on the enemy's own object, looked up on each
 * call, and announces deaths through one shared event.
 */
#include "game/ai/EnemyActions.h"

#include "engine/core/Reflect.h"
#include "game/ai/EnemyManager.h"
#include "game/combat/damage/HealthSystem.h"
#include "game/combat/melee/UnitState.h"

namespace game {

UNITSTATE EnemyActions::enemyState() const {
    const auto* state = gameObject()->GetComponent<UnitState>();
    return state ? state->currentState : UNITSTATE::IDLE;
}

bool EnemyActions::isDead() const {
    const auto* health = gameObject()->GetComponent<HealthSystem>();
    return health && health->isDead();
}

Event<GameObject*>& EnemyActions::OnUnitDestroy() {
    // One event serves all units; it is created on the first call, whichever side asks first.
    static Event<GameObject*> event;
    return event;
}

void EnemyActions::DestroyUnit() {
    // The kill is counted before listeners run, so they see the updated count.
    EnemyManager::CountKill();
    OnUnitDestroy().Invoke(gameObject());
}

static Registrar reg([] {
    Class<EnemyActions, Behaviour>("EnemyActions")
        .Field("NoTacticsStates", &EnemyActions::NoTacticsStates)
        .Field("enemyTactic", &EnemyActions::enemyTactic);
});

}  // namespace game
