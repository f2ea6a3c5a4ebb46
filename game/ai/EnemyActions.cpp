#include "game/ai/EnemyActions.h"

#include "engine/core/Reflect.h"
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

static Registrar reg([] {
    Class<EnemyActions, Behaviour>("EnemyActions").Field("NoTacticsStates", &EnemyActions::NoTacticsStates);
});

}  // namespace game
