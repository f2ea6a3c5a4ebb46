/*
 * Each update compares the state's progress with the threshold, and the first one past it sends a
 * single call through the unit animator to the enemy's AI.
 */
#include "game/combat/melee/RagdollAfterStealthAttack_StateMachineFunctions.h"

#include "engine/animation/Animator.h"
#include "engine/core/Reflect.h"
#include "game/combat/melee/UnitAnimator.h"

namespace game {

void RagdollAfterStealthAttack_StateMachineFunctions::OnStateUpdate(Animator* animator,
                                                                    const AnimatorStateInfo& stateInfo, int) {
    // The comparison is strict: with a threshold of 0.85, a time of exactly 0.85 still waits for
    // the next update.
    if (!doSendReadyEvent || isReadyEventSent || stateInfo.normalizedTime <= normalizeTimeToSentEvent) return;
    if (!unitAnimator_ && animator) unitAnimator_ = animator->GetComponent<UnitAnimator>();
    if (unitAnimator_) unitAnimator_->EnemyRagdollAfterStealthAttack();
    // Set even when no unit animator was found, so a failed lookup is not repeated.
    isReadyEventSent = true;
}

static Registrar reg([] {
    using S = RagdollAfterStealthAttack_StateMachineFunctions;
    Class<S, StateMachineBehaviour>("RagdollAfterStealthAttack_StateMachineFunctions")
        .Field("doSendReadyEvent", &S::doSendReadyEvent)
        .Field("normalizeTimeToSentEvent", &S::normalizeTimeToSentEvent);
});

}  // namespace game
