#pragma once
// The single reporter of ad events: every ad shown and every revenue report of the two ad networks
// becomes analytics events. Named events go to every sink present (GameAnalytics design events, ByteBrew
// custom events; the Firebase sink joins once its start-up exists in the game); revenue reports go to
// ByteBrew and GameAnalytics as "ad_impression". A running revenue total per AdMob ad format is saved
// under "tROAS" + format; reaching 0.01 sends "ad_revenue_total" with the total and starts it again.
// Nothing is sent while the device is offline.
#include <map>
#include <string>

#include "engine/sdk/ads/MaxSdk.h"
#include "engine/sdk/ads/MobileAdsSdk.h"
#include "game/core/helpers/Singleton.h"

namespace game {

class AdsAnalyticsController : public Singleton<AdsAnalyticsController> {
public:
    enum class AdType {
        admob_appopen = 0,
        admob_interstitial = 1,
        admob_interstitial_asrewarded = 2,
        admob_rewarded = 3,
        admob_rewarded_interstitial = 4,
        mediated_appopen = 5,
        mediated_interstitial = 6,
        mediated_interstitial_adrewarded = 7,
        mediated_rewarded = 8,
        mediated_rewarded_interstitial = 9,
    };
    enum class BannerAdTypes { _first = 0, _second = 1 };

    /// The running total that sends "ad_revenue_total" and starts again, in currency units.
    static constexpr double kRevenueThreshold = 0.01;

    void AdAnalysis(AdType adType);
    void AdAnalysis(BannerAdTypes adType);
    void AdAnalysis(const std::string& adType);
    void SendCustomEvent(const std::string& eventName);
    /// AdMob revenue: `adValue.Value` in millionths of the currency; adds to the saved total of `adString`.
    void PaidAdAnalytics(const std::string& adString, const ResponseInfo& info, const AdValue& adValue);
    /// MAX revenue: as reported, no saved total.
    void PaidAdAnalytics(const std::string& adString, const MaxAdInfo& adInfo);
    /// The saved total "tROAS" + str as text ("0" when unset).
    std::string getAdValue(const std::string& str) const;
    void setAdValue(const std::string& str, const std::string& val);

    static const char* Name(AdType t);
    static const char* Name(BannerAdTypes t);

private:
    void ToAllSinks(const std::string& eventName, const std::map<std::string, std::string>& fields = {});
    void Impression(const std::map<std::string, std::string>& parameters);
};

}  // namespace game
