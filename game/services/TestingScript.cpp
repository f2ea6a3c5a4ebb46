/*
 * Zeroes the facade's two ad delays on request and refreshes a label every update with the MAX
 * wrapper's interstitial state.
 */
#include "game/services/TestingScript.h"

#include "engine/core/Reflect.h"
#include "game/services/ApplovinAdsController.h"
#include "game/services/ShowAdsController.h"

namespace game {

void TestingScript::ResetTimers() {
    // A button keeps calling a switched-off component: the check is here, not only in Awake.
    if (!DeveloperMode()) return;
    if (ShowAdsController* f = ShowAdsController::Instance()) {
        // Only the delays change, not the times of the last ads, and the fixed app-open spacing
        // still applies.
        f->interstitialAdDelayTime = 0.0f;
        f->rewardedAdDelayTime = 0.0f;
    }
}

void TestingScript::Update() {
    const ApplovinAdsController* max = ApplovinAdsController::Instance();
    // A missing wrapper reads as "False", the same as an idle one.
    if (Text* label = a.get())
        label->text = std::string("isInterstitialInProgress ") +
                      (max && max->isInterstitialInProgress ? "True" : "False");
}

static Registrar reg([] {
    Class<TestingScript, DeveloperOnlyBehaviour>("TestingScript")
        .Field("a", &TestingScript::a)
        .Field("b", &TestingScript::b)
        .Field("c", &TestingScript::c)
        .Method("ResetTimers", &TestingScript::ResetTimers);
});

}  // namespace game
