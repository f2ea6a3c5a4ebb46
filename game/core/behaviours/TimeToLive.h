#pragma once
// Gives its object a lifetime: each time the object becomes active, after `LifeTime` seconds of scaled
// time the object is deactivated (dontDestroy) or destroyed. Pools use it to take objects back.
#include "game/core/helpers/Prelude.h"

namespace game {

class TimeToLive : public Behaviour {
public:
    float LifeTime = 1.0f;    ///< seconds of scaled time, read when the lifetime is scheduled; default 1
    bool dontDestroy = true;  ///< deactivate instead of destroying; default true

    /// Drops any pending lifetime and schedules a new one of `LifeTime` seconds from now (while active).
    void Restart();
    /// Drops the pending lifetime: the object stays until something else ends it.
    void Cancel();

    void OnEnable() override;

private:
    Coroutine Live(float seconds);
    CoroutineHandle pending_;
};

}  // namespace game
