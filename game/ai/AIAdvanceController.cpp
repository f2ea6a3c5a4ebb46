/*
 * Passes melee blows on to the EnemyActions that EnemyManager finds for this object, and registers
 * the type.
 */
#include "game/ai/AIAdvanceController.h"

#include "engine/core/Reflect.h"
#include "game/ai/EnemyActions.h"
#include "game/ai/EnemyManager.h"

namespace game {

EnemyActions* AIAdvanceController::unit() const { return EnemyManager::UnitOf(gameObject()); }

void AIAdvanceController::Hit(DamageObject lastAttack, bool isDamageByPlayer) {
    // The body is looked up on each hit, and the by-value damage is moved on.
    if (EnemyActions* body = unit()) body->Hit(std::move(lastAttack), isDamageByPlayer);
}

static Registrar reg([] { Class<AIAdvanceController, Behaviour>("AIAdvanceController"); });

}  // namespace game
