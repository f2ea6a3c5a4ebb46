#include "game/ai/EnemyAI.h"

#include "engine/core/Reflect.h"
#include "game/ai/EnemyManager.h"

namespace game {

void EnemyAI::Init() {
    _isDead = false;
    enableAI = true;
    EnemyManager::Register(gameObject());
}

void EnemyAI::Death() {
    if (_isDead) return;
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
