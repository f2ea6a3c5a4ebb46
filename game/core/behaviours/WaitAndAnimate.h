#pragma once
// Fires an animator's "Animate" trigger after a wait and then at a fixed interval.
#include "engine/animation/Animator.h"
#include "game/core/helpers/Prelude.h"

namespace game {

class WaitAndAnimate : public Behaviour {
public:
    Ref<Animator> _animator;   ///< fired with the trigger "Animate"
    float waitTime = 0.0f;     ///< seconds before the first trigger
    float repeateTime = 0.0f;  ///< seconds between later triggers

    void Start() override;

private:
    Coroutine Loop();
};

}  // namespace game
