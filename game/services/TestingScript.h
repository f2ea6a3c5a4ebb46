#pragma once
// Developer read-out beside the MAX wrapper: label `a` shows whether an interstitial load is under way;
// ResetTimers (a button) clears the facade's ad spacing. Developer mode only: outside it the component
// switches itself off and its button does nothing.
#include "engine/ui/Text.h"
#include "game/core/devtools/DeveloperOnlyBehaviour.h"

namespace game {

class TestingScript : public DeveloperOnlyBehaviour {
public:
    Ref<Text> a, b, c;  ///< only `a` is written

    /// Sets the facade's interstitialAdDelayTime and rewardedAdDelayTime to 0 (developer mode only).
    void ResetTimers();
    void Update() override;
};

}  // namespace game
