/*
 * Finds a unit in its wave by object address to take it out, and registers the wave's fields by
 * name.
 */
#include "game/ai/enemies/EnemyWave.h"

#include <algorithm>

#include "engine/core/Reflect.h"

namespace game {

bool EnemyWave::RemoveEnemyFromWave(const GameObject* g) {
    auto it = std::find_if(EnemyList.begin(), EnemyList.end(),
                           [g](const Ref<GameObject>& e) { return e.get() == g; });
    if (it == EnemyList.end()) return false;
    // Erases the first match only; the entries behind it keep their order.
    EnemyList.erase(it);
    return true;
}

static Registrar reg([] {
    Struct<EnemyWave>("EnemyWave")
        .Field("WaveName", &EnemyWave::WaveName)
        .Field("AreaCollider", &EnemyWave::AreaCollider)
        .Field("EnemyList", &EnemyWave::EnemyList);
});

}  // namespace game
