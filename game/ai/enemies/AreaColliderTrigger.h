#pragma once
// Put by a wave system on a cleared wave's area: when the player walks in, the wave system releases its
// current wave and the area goes away.
#include "game/core/helpers/Prelude.h"

namespace game {

class EnemyWaveSystem;

class AreaColliderTrigger : public Behaviour {
public:
    Ref<game::EnemyWaveSystem> EnemyWaveSystem;  ///< the wave system that armed this area

    void OnTriggerEnter(Collider* other) override;
};

}  // namespace game
