#pragma once
// On attack and reaction states of a fighting character's animator: tells the unit animator when the
// state's action is over (Ready) and switches root motion on for the state's length.
//   enter   applyRootMotionOnStart: StartRootMotion; the sent flag is cleared
//   update  doSendReadyEvent: Ready once the normalized time passes normalizeTimeToSentEvent
//   exit    NotifyAnimatorOnFinish: Ready; applyRootMotionOnStart: StopRootMotion; doSendReadyEvent and
//           not yet sent: Ready; the sent flag is cleared
// So with both NotifyAnimatorOnFinish and doSendReadyEvent, Ready comes twice when the time was reached.
#include "engine/animation/StateMachineBehaviour.h"
#include "game/core/helpers/Prelude.h"

namespace game {

class UnitAnimator;

class StateMachineFunctions : public StateMachineBehaviour {
public:
    bool NotifyAnimatorOnFinish = false;
    bool applyRootMotionOnStart = false;
    bool doSendReadyEvent = false;
    float normalizeTimeToSentEvent = 0.85f;  ///< normalized time (1 = one play) after which Ready is sent
    bool isReadyEventSent = false;           ///< this visit of the state has sent its Ready

    void OnStateEnter(Animator* animator, const AnimatorStateInfo& stateInfo, int layerIndex) override;
    void OnStateUpdate(Animator* animator, const AnimatorStateInfo& stateInfo, int layerIndex) override;
    void OnStateExit(Animator* animator, const AnimatorStateInfo& stateInfo, int layerIndex) override;

private:
    Ref<UnitAnimator> unitAnimator_;
    UnitAnimator* Unit(Animator* animator);
};

}  // namespace game
