/*
 * Turns root motion on at state entry and off at exit, and can report Ready at exit, through a
 * UnitAnimator found on the animator's object.
 */
#include "game/combat/melee/BumpedReactionStateMachineFunctions.h"

#include "engine/animation/Animator.h"
#include "engine/core/Reflect.h"
#include "game/combat/melee/UnitAnimator.h"

namespace game {

UnitAnimator* BumpedReactionStateMachineFunctions::Unit(Animator* animator) {
    // The lookup runs until it succeeds once, then the kept reference serves. The result is null
    // without an animator or the component, and both callers test for that.
    if (!unitAnimator_ && animator) unitAnimator_ = animator->GetComponent<UnitAnimator>();
    return unitAnimator_.get();
}

void BumpedReactionStateMachineFunctions::OnStateEnter(Animator* animator, const AnimatorStateInfo&, int) {
    if (applyRootMotionOnStart)
        if (UnitAnimator* unit = Unit(animator)) unit->StartRootMotion();
}

void BumpedReactionStateMachineFunctions::OnStateExit(Animator* animator, const AnimatorStateInfo&, int) {
    UnitAnimator* unit = Unit(animator);
    if (!unit) return;
    // The two flags are independent, so a state may use either one alone.
    if (NotifyAnimatorOnFinish) unit->Ready();
    if (applyRootMotionOnStart) unit->StopRootMotion();
}

static Registrar reg([] {
    using S = BumpedReactionStateMachineFunctions;
    Class<S, StateMachineBehaviour>("BumpedReactionStateMachineFunctions")
        .Field("NotifyAnimatorOnFinish", &S::NotifyAnimatorOnFinish)
        .Field("applyRootMotionOnStart", &S::applyRootMotionOnStart);
});

}  // namespace game
