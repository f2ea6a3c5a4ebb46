#pragma once
// On the bumped-into reaction states: root motion on for the state's length, and Ready when it ends.
#include "engine/animation/StateMachineBehaviour.h"
#include "game/core/helpers/Prelude.h"

namespace game {

class UnitAnimator;

class BumpedReactionStateMachineFunctions : public StateMachineBehaviour {
public:
    bool NotifyAnimatorOnFinish = false;  ///< Ready when the state ends
    bool applyRootMotionOnStart = false;  ///< root motion on while the state plays

    void OnStateEnter(Animator* animator, const AnimatorStateInfo& stateInfo, int layerIndex) override;
    void OnStateExit(Animator* animator, const AnimatorStateInfo& stateInfo, int layerIndex) override;

private:
    Ref<UnitAnimator> unitAnimator_;
    UnitAnimator* Unit(Animator* animator);
};

}  // namespace game
