#pragma once
// Completes one sub-task of the level's current task: bound to triggers, pick-ups, buttons and cut-scene
// signals; or, as set here, by the player entering its trigger or getting into a vehicle.
#include "game/core/helpers/Prelude.h"

namespace engine {
class Collider;
}

namespace game {

class TaskCompletionCallBack_LC : public Behaviour {
public:
    /// The player walking (or driving) into this object's trigger completes the sub-task, once.
    bool onPlayerEnter = false;
    /// The player sitting in any vehicle (on the watch while this object is active) completes it, once.
    bool onPlayerRides = false;

    void CallBackFunction();
    void CallBackFunctionWithDelay(float delay);

    void OnTriggerEnter(Collider* other) override;
    void Update() override;

private:
    bool reached_ = false;
    Coroutine After(float seconds);
};

}  // namespace game
