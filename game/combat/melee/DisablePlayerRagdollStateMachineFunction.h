#pragma once
// On the player's getting-up state after a ragdoll fall: root motion on for the state's length, and the
// controls given back (PlayerRagdollController::EnableControls) when it ends.
#include "engine/animation/StateMachineBehaviour.h"
#include "game/core/helpers/Prelude.h"

namespace game {

class PlayerRagdollController;
class UnitAnimator;

class DisablePlayerRagdollStateMachineFunction : public StateMachineBehaviour {
public:
    bool NotifyAnimatorOnFinish = false;  ///< give the controls back when the state ends
    bool applyRootMotionOnStart = false;  ///< root motion on while the state plays

    void OnStateEnter(Animator* animator, const AnimatorStateInfo& stateInfo, int layerIndex) override;
    void OnStateExit(Animator* animator, const AnimatorStateInfo& stateInfo, int layerIndex) override;

private:
    Ref<UnitAnimator> unitAnimator_;
    Ref<PlayerRagdollController> ragdoll_;
};

}  // namespace game
