#pragma once
// The ByteBrew wrapper: starts the service and turns the game's custom events and ad impressions into
// the service's calls. Errors of the ad-event calls are caught and written to the error log.
#include <map>
#include <string>

#include "game/core/helpers/Singleton.h"

namespace game {

class ByteBrewManager : public Singleton<ByteBrewManager> {
public:
    enum class AdNetworkProviderByteBrew { Admob = 0, Max = 1, Ironsource = 2 };
    enum class AdType { Interstitial = 0, Reward = 1, Banner = 2, AppOpen = 3 };

    static const char* Name(AdNetworkProviderByteBrew provider);

    void TrackAdImpression(AdType adType, AdNetworkProviderByteBrew provider, const std::string& unitId,
                           double revenue, const std::string& adLocationString);
    /// The ad type derived from the AdMob unit id (GetAdmobAdType).
    void TrackAdImpressionAdmob(const std::string& adType, AdNetworkProviderByteBrew provider,
                                const std::string& unitId, double revenue,
                                const std::string& adLocationString);
    void TrackAdImpression(AdType adType, const std::string& provider, const std::string& unitId,
                           double revenue, const std::string& adLocationString);
    /// Banner for either AdMob banner unit, interstitial, reward (rewarded interstitial), app-open;
    /// anything else counts as an interstitial.
    static AdType GetAdmobAdType(const std::string& adId);
    void SendCustomEvent(const std::string& eventName,
                         const std::map<std::string, std::string>& eventParameters);
    void SendCustomEvent(const std::string& eventName);

    void Start() override;
};

}  // namespace game
