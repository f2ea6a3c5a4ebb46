#pragma once
// Spawns one pooled effect where its object stands when it starts (a burst left by a scripted moment).
#include "game/core/helpers/Prelude.h"

namespace game {

class PoolEffectOnAwake : public Behaviour {
public:
    int effectNo = 28;  ///< pool index of the effect; default 28

    /// ObjectPool::Spawn(effectNo, this position, no rotation); logged when the scene has no pool.
    void Start() override;
};

}  // namespace game
