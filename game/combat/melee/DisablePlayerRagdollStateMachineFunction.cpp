/*
 * Turns root motion on when the state starts, and at its end hands the controls back and turns
 * root motion off. Each of the two jobs has its own flag, and the components they need are looked
 * up on first use and kept.
 */
#include "game/combat/melee/DisablePlayerRagdollStateMachineFunction.h"

#include "engine/animation/Animator.h"
#include "engine/core/Reflect.h"
#include "game/combat/melee/UnitAnimator.h"
#include "game/player/PlayerRagdollController.h"

namespace game {

void DisablePlayerRagdollStateMachineFunction::OnStateEnter(Animator* animator, const AnimatorStateInfo&,
                                                            int) {
    if (!applyRootMotionOnStart || !animator) return;
    if (!unitAnimator_) unitAnimator_ = animator->GetComponent<UnitAnimator>();
    if (unitAnimator_) unitAnimator_->StartRootMotion();
}

void DisablePlayerRagdollStateMachineFunction::OnStateExit(Animator* animator, const AnimatorStateInfo&,
                                                           int) {
    // Without an animator there is nothing to look the components up on, so both exit jobs are
    // skipped.
    if (!animator) return;
    if (NotifyAnimatorOnFinish) {
        if (!ragdoll_) ragdoll_ = animator->GetComponent<PlayerRagdollController>();
        if (ragdoll_) ragdoll_->EnableControls();
    }
    if (applyRootMotionOnStart) {
        // Looked up here too, because the entry call may have found no component or had no
        // animator.
        if (!unitAnimator_) unitAnimator_ = animator->GetComponent<UnitAnimator>();
        if (unitAnimator_) unitAnimator_->StopRootMotion();
    }
}

static Registrar reg([] {
    using S = DisablePlayerRagdollStateMachineFunction;
    Class<S, StateMachineBehaviour>("DisablePlayerRagdollStateMachineFunction")
        .Field("NotifyAnimatorOnFinish", &S::NotifyAnimatorOnFinish)
        .Field("applyRootMotionOnStart", &S::applyRootMotionOnStart);
});

}  // namespace game
