#pragma once
// The scene's enemy manager component: after all other per-frame work it promotes one waiting unit
// while fewer than the allowed number attack, and it holds the two area settings the AI hub reads when
// a character alerts its neighbours or asks to join a fight.
#include "game/core/helpers/Singleton.h"

namespace game {

class EnemyManagerController : public Singleton<EnemyManagerController> {
public:
    int layerMaskToAlertNearbyEnemies = 0;  ///< layers searched when a character alerts its neighbours
    int totalMaxEnemiesInArea = 4;  ///< attackers plus waiting units before others stop joining; default 4

    void LateUpdate() override;
};

}  // namespace game
