/*
 * Passes the game's ad impressions and custom events on to ByteBrew. The ad overloads form a
 * chain: the AdMob entry works out an ad type, the enum overload turns the provider into its text
 * name, and the string overload makes the service call. That last step holds the try block, so it
 * covers impressions from all three entries. Custom events go straight to the service, outside
 * that guard.
 */
#include "game/services/ByteBrewManager.h"

#include <exception>

#include "engine/core/Reflect.h"
#include "engine/sdk/analytics/ByteBrew.h"
#include "game/services/AdmobAdsController.h"

namespace game {

const char* ByteBrewManager::Name(AdNetworkProviderByteBrew provider) {
    switch (provider) {
        case AdNetworkProviderByteBrew::Admob:
            return "Admob";
        case AdNetworkProviderByteBrew::Max:
            return "Max";
        case AdNetworkProviderByteBrew::Ironsource:
            return "Ironsource";
    }
    // Reached only by a value outside the enum, such as a cast integer; it is then reported as
    // Admob.
    return "Admob";
}

void ByteBrewManager::Start() {
    // A duplicate that is not the registered instance does not start the service again.
    if (IsRegisteredInstance()) ByteBrew::InitializeByteBrew();
}

void ByteBrewManager::TrackAdImpression(AdType adType, const std::string& provider, const std::string& unitId,
                                        double revenue, const std::string& adLocationString) {
    try {
        // The cast carries the bare number across, so both enums must keep the same values: Reward
        // is 1 here and must be 1 in ByteBrew::AdType too.
        ByteBrew::TrackAdEvent(static_cast<ByteBrew::AdType>(adType), provider, unitId, adLocationString,
                               revenue);
    } catch (const std::exception& e) {
        Log::Error(this, "ByteBrew ad event failed: {}", e.what());
    }
}

void ByteBrewManager::TrackAdImpression(AdType adType, AdNetworkProviderByteBrew provider,
                                        const std::string& unitId, double revenue,
                                        const std::string& adLocationString) {
    TrackAdImpression(adType, std::string(Name(provider)), unitId, revenue, adLocationString);
}

void ByteBrewManager::TrackAdImpressionAdmob(const std::string& adType, AdNetworkProviderByteBrew provider,
                                             const std::string& unitId, double revenue,
                                             const std::string& adLocationString) {
    TrackAdImpression(GetAdmobAdType(adType), provider, unitId, revenue, adLocationString);
}

ByteBrewManager::AdType ByteBrewManager::GetAdmobAdType(const std::string& adId) {
    const AdmobAdsController* admob = AdmobAdsController::Instance();
    // Without an AdMob wrapper there are no ids to compare, so the fallback type is returned.
    if (!admob) return AdType::Interstitial;
    // The first match wins, so if two settings hold the same id, the earlier test decides the
    // type.
    if (adId == admob->_bannerID || adId == admob->_bannerID_2) return AdType::Banner;
    if (adId == admob->_interstitialID) return AdType::Interstitial;
    if (adId == admob->_rewarded_interstitialID) return AdType::Reward;
    if (adId == admob->appOpenAd_id) return AdType::AppOpen;
    return AdType::Interstitial;
}

void ByteBrewManager::SendCustomEvent(const std::string& eventName,
                                      const std::map<std::string, std::string>& eventParameters) {
    ByteBrew::NewCustomEvent(eventName, eventParameters);
}

void ByteBrewManager::SendCustomEvent(const std::string& eventName) { ByteBrew::NewCustomEvent(eventName); }

static Registrar reg([] { Class<ByteBrewManager, SingletonBase>("ByteBrewManager"); });

}  // namespace game
