#pragma once
// Ends its object waitTime seconds after each activation: deactivated (dontDestroy) or destroyed.
#include "game/core/helpers/Prelude.h"

namespace game {

class waitAndDestroy : public Behaviour {
public:
    float waitTime = 5.0f;     ///< seconds of scaled time after each activation; default 5
    bool dontDestroy = false;  ///< deactivate instead of destroying; default false

    /// Deactivates the object (dontDestroy) or destroys it.
    void DestroyGameObject();
    void OnEnable() override;

private:
    Coroutine After(float seconds);
};

}  // namespace game
