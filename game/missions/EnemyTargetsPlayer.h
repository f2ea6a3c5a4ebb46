#pragma once
// Points a mission enemy at the player when it becomes active: a level template cannot name the gameplay
// scene's player, so its enemies are given the current one as they come in.
#include "game/core/helpers/Prelude.h"

namespace game {

class EnemyAI;

class EnemyTargetsPlayer : public Behaviour {
public:
    Ref<EnemyAI> enemy;  ///< the enemy's brain; this object's when not set

    void OnEnable() override;
};

}  // namespace game
