#pragma once
// On a cut-scene character's falling state: once the normalized time passes normalizeTimeToSentEvent (or
// when the state ends before that), the character falls as a ragdoll
// (RagdollController_CutSceneCharacters::EnableRagdoll). Fires once per behaviour instance.
#include "engine/animation/StateMachineBehaviour.h"
#include "game/core/helpers/Prelude.h"

namespace game {

class RagdollController_CutSceneCharacters;

class CutSceneRagdollControllers : public StateMachineBehaviour {
public:
    bool doSendReadyEvent = false;
    float normalizeTimeToSentEvent = 0.85f;  ///< normalized time after which the ragdoll starts
    float currentTime = 0.0f;                ///< the state's normalized time at the last update
    bool isReadyEventSent = false;

    void OnStateUpdate(Animator* animator, const AnimatorStateInfo& stateInfo, int layerIndex) override;
    void OnStateExit(Animator* animator, const AnimatorStateInfo& stateInfo, int layerIndex) override;

private:
    Ref<RagdollController_CutSceneCharacters> ragdoll_;
    void Send(Animator* animator);
};

}  // namespace game
