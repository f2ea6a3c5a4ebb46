#pragma once
// The kill report of a mission enemy: while enabled it listens to its health system's death and counts
// a kill for the level's current task, whoever caused the death. Only enemies carrying one count.
#include "game/core/helpers/Prelude.h"

namespace game {

class HealthSystem;

class EnemyKilledCallBack_LC : public Behaviour {
public:
    Ref<HealthSystem> healthSystem;  ///< the enemy's health; this object's (or its parent's) when not set

    void CallBackFunction(bool isDeathByPlayer);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    ListenerId listener_ = 0;
};

}  // namespace game
