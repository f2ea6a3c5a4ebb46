#pragma once
// On an enemy's stealth-kill state: once the normalized time passes normalizeTimeToSentEvent, the enemy
// falls dead (UnitAnimator::EnemyRagdollAfterStealthAttack). Fires once per behaviour instance: the sent
// flag is never cleared.
#include "engine/animation/StateMachineBehaviour.h"
#include "game/core/helpers/Prelude.h"

namespace game {

class UnitAnimator;

class RagdollAfterStealthAttack_StateMachineFunctions : public StateMachineBehaviour {
public:
    bool doSendReadyEvent = false;
    float normalizeTimeToSentEvent = 0.85f;  ///< normalized time after which the event is sent
    bool isReadyEventSent = false;

    void OnStateUpdate(Animator* animator, const AnimatorStateInfo& stateInfo, int layerIndex) override;

private:
    Ref<UnitAnimator> unitAnimator_;
};

}  // namespace game
