/*
 * Watches the state's normalized time and enables the character's ragdoll past a threshold or at
 * state exit, with isReadyEventSent as the latch both paths share.
 */
#include "game/combat/melee/CutSceneRagdollControllers.h"

#include "engine/animation/Animator.h"
#include "engine/core/Reflect.h"
#include "game/player/RagdollController_CutSceneCharacters.h"

namespace game {

void CutSceneRagdollControllers::Send(Animator* animator) {
    if (!ragdoll_ && animator) ragdoll_ = animator->GetComponent<RagdollController_CutSceneCharacters>();
    if (ragdoll_) ragdoll_->EnableRagdoll();
    // Set even when no ragdoll controller was found, so the lookup is not repeated on later
    // updates.
    isReadyEventSent = true;
}

void CutSceneRagdollControllers::OnStateUpdate(Animator* animator, const AnimatorStateInfo& stateInfo, int) {
    currentTime = stateInfo.normalizedTime;
    if (doSendReadyEvent && !isReadyEventSent && stateInfo.normalizedTime > normalizeTimeToSentEvent)
        Send(animator);
}

void CutSceneRagdollControllers::OnStateExit(Animator* animator, const AnimatorStateInfo&, int) {
    // Covers a state that is left early, for example at 0.5 when the threshold is the default
    // 0.85.
    if (doSendReadyEvent && !isReadyEventSent) Send(animator);
}

static Registrar reg([] {
    using S = CutSceneRagdollControllers;
    Class<S, StateMachineBehaviour>("CutSceneRagdollControllers")
        .Field("doSendReadyEvent", &S::doSendReadyEvent)
        .Field("normalizeTimeToSentEvent", &S::normalizeTimeToSentEvent);
});

}  // namespace game
