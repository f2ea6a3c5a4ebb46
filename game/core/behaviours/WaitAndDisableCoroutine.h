#pragma once
// Ends its object waitTime seconds after its latest activation; an earlier wait is dropped.
#include "game/core/helpers/Prelude.h"

namespace game {

class WaitAndDisableCoroutine : public Behaviour {
public:
    float waitTime = 5.0f;             ///< seconds of scaled time after each activation; default 5
    bool dontDestroy = true;           ///< deactivate instead of destroying; default true
    CoroutineHandle disableCoroutine;  ///< the running wait; replaced on each activation

    void OnEnable() override;

private:
    Coroutine After(float seconds);
};

}  // namespace game
