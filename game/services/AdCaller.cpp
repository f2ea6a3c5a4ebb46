/*
 * Passes a spot's ad requests on to the shared ad facade, either on enable or on a direct call.
 * The reward id travels separately, through a static field that is written before the facade is
 * called.
 */
#include "game/services/AdCaller.h"

#include "engine/core/Reflect.h"
#include "game/core/saves/Data_Container.h"
#include "game/services/ShowAdsController.h"

namespace game {

bool AdCaller::IsInternetAvailable() { return ShowAdsController::IsInternetAvailable(); }

void AdCaller::OnEnable() {
    // With both flags set both ads are asked for, the interstitial first and without touching the
    // pending reward id.
    if (doShowStaticAdOnEnable) ShowStaticAd(false);
    if (doShowRewardedAdOnEnable) ShowRewardedAd();
}

void AdCaller::ShowStaticAd(bool doConsiderAsRewardedAd) {
    ShowAdsController* facade = ShowAdsController::Instance();
    if (!facade) {
        Log::Warning(this, "no ShowAdsController in the loaded scenes: no ad is asked for");
        return;
    }
    // The facade call carries no id, so it must be stored first; a plain interstitial leaves the
    // earlier pending id as it was.
    if (doConsiderAsRewardedAd) Data_Container::currentRewardedAdId = currentRewardedAdId;
    facade->ShowInterstitialAd(doForceToPlayAdmobAd, doConsiderAsRewardedAd);
}

void AdCaller::ShowRewardedAd() {
    ShowAdsController* facade = ShowAdsController::Instance();
    if (!facade) {
        Log::Warning(this, "no ShowAdsController in the loaded scenes: no ad is asked for");
        return;
    }
    Data_Container::currentRewardedAdId = currentRewardedAdId;
    facade->ShowRewardedAd(doForceToPlayAdmobAd);
}

static Registrar reg([] {
    using C = AdCaller;
    Class<C, Behaviour>("AdCaller")
        .Field("doForceToPlayAdmobAd", &C::doForceToPlayAdmobAd)
        .Field("doShowStaticAdOnEnable", &C::doShowStaticAdOnEnable)
        .Field("doShowRewardedAdOnEnable", &C::doShowRewardedAdOnEnable)
        .Field("currentRewardedAdId", &C::currentRewardedAdId)
        .Method("ShowStaticAd", &C::ShowStaticAd)
        .Method("ShowRewardedAd", &C::ShowRewardedAd);
});

}  // namespace game
