#pragma once
// Script attached to a controller state. Subclass it, register the subclass (Class<MyBehaviour,
// StateMachineBehaviour>("MyBehaviour") with its fields) and name it in the state's "behaviours". Each
// animator gets its own instance per state; exceptions thrown from the callbacks are logged.
#include "engine/animation/AnimatorStateInfo.h"
#include "engine/core/ScriptableObject.h"

namespace engine {

class Animator;

class StateMachineBehaviour : public ScriptableObject {
public:
    /// The first update the state plays in (also when a transition into it starts).
    virtual void OnStateEnter(Animator* /*animator*/, const AnimatorStateInfo& /*stateInfo*/,
                              int /*layerIndex*/) {}
    /// Every update the state plays in, after the state machine moved.
    virtual void OnStateUpdate(Animator* /*animator*/, const AnimatorStateInfo& /*stateInfo*/,
                               int /*layerIndex*/) {}
    /// The update the state stops playing (its transition out ended, or Play/CrossFade replaced it).
    virtual void OnStateExit(Animator* /*animator*/, const AnimatorStateInfo& /*stateInfo*/,
                             int /*layerIndex*/) {}
};

}  // namespace engine
