#pragma once
// Sets a background character's idle behaviour (animator float "BehaviourType") when it starts.
#include "engine/animation/Animator.h"
#include "game/core/helpers/Prelude.h"

namespace game {

class NonInteractableAnimatorSetter : public Behaviour {
public:
    int behaviourToSet = 0;   ///< idle behaviour of a background character
    Ref<Animator> _animator;  ///< this object's animator when unset

    void Start() override;
};

}  // namespace game
