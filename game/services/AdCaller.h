#pragma once
// A spot that asks the ad facade for an ad when its object is enabled or when a UI button calls it; it
// carries the reward id of that spot (9999 by default: 10000 coins once the ad completes).
#include "game/core/helpers/Prelude.h"

namespace game {

class AdCaller : public Behaviour {
public:
    bool doForceToPlayAdmobAd = true;       ///< ask for AdMob first
    bool doShowStaticAdOnEnable = true;     ///< an interstitial when the object is enabled
    bool doShowRewardedAdOnEnable = false;  ///< a rewarded ad when the object is enabled
    int currentRewardedAdId = 9999;         ///< reward id this spot hands over

    /// When rewarded, first writes currentRewardedAdId as the pending reward; then the facade's
    /// ShowInterstitialAd(doForceToPlayAdmobAd, doConsiderAsRewardedAd).
    void ShowStaticAd(bool doConsiderAsRewardedAd);
    /// Writes the reward id, then the facade's ShowRewardedAd(doForceToPlayAdmobAd).
    void ShowRewardedAd();
    static bool IsInternetAvailable();

    void OnEnable() override;
};

}  // namespace game
