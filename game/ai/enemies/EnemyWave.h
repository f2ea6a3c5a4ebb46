#pragma once
// One wave of an arena: its enemies and the area the player crosses to release the next wave.
#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "game/core/helpers/Prelude.h"

namespace game {

struct EnemyWave {
    std::string WaveName;                    ///< label
    Ref<BoxCollider> AreaCollider;           ///< this wave's area (may be absent)
    std::vector<Ref<GameObject>> EnemyList;  ///< the wave's enemies; entries leave as they die

    /// Every enemy of the wave has died (or it never had one).
    bool waveComplete() const { return EnemyList.empty(); }
    /// Takes `g` out of the wave; true when it belonged to it.
    bool RemoveEnemyFromWave(const GameObject* g);
};

}  // namespace game
