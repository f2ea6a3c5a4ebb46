/*
 * Turns the enter, update and exit callbacks of an animator state into calls on the character's
 * UnitAnimator. The sent flag ties them together: update sets it, exit reads it to decide whether
 * a Ready is still owed, and both enter and exit clear it for the next visit.
 */
#include "game/combat/melee/StateMachineFunctions.h"

#include "engine/animation/Animator.h"
#include "engine/core/Reflect.h"
#include "game/combat/melee/UnitAnimator.h"

namespace game {

// Looks the component up on the animator's own object and keeps it; a failed lookup is tried again
// on the next call.
UnitAnimator* StateMachineFunctions::Unit(Animator* animator) {
    if (!unitAnimator_ && animator) unitAnimator_ = animator->GetComponent<UnitAnimator>();
    return unitAnimator_.get();
}

void StateMachineFunctions::OnStateEnter(Animator* animator, const AnimatorStateInfo&, int) {
    if (applyRootMotionOnStart)
        if (UnitAnimator* unit = Unit(animator)) unit->StartRootMotion();
    isReadyEventSent = false;
}

void StateMachineFunctions::OnStateUpdate(Animator* animator, const AnimatorStateInfo& stateInfo, int) {
    if (!doSendReadyEvent || isReadyEventSent || stateInfo.normalizedTime <= normalizeTimeToSentEvent) return;
    if (UnitAnimator* unit = Unit(animator)) unit->Ready();
    isReadyEventSent = true;
}

void StateMachineFunctions::OnStateExit(Animator* animator, const AnimatorStateInfo&, int) {
    UnitAnimator* unit = Unit(animator);
    if (unit) {
        // Ready goes out before root motion is switched off, so its handler still runs with root
        // motion on.
        if (NotifyAnimatorOnFinish) unit->Ready();
        if (applyRootMotionOnStart) unit->StopRootMotion();
        // Covers a state left early: interrupted at 0.4 with a threshold of 0.85, the character
        // still gets its Ready.
        if (doSendReadyEvent && !isReadyEventSent) unit->Ready();
    }
    isReadyEventSent = false;
}

static Registrar reg([] {
    using S = StateMachineFunctions;
    Class<S, StateMachineBehaviour>("StateMachineFunctions")
        .Field("NotifyAnimatorOnFinish", &S::NotifyAnimatorOnFinish)
        .Field("applyRootMotionOnStart", &S::applyRootMotionOnStart)
        .Field("doSendReadyEvent", &S::doSendReadyEvent)
        .Field("normalizeTimeToSentEvent", &S::normalizeTimeToSentEvent);
});

}  // namespace game
