/*
 * Builds event names and field maps from ad types and revenue reports, then hands them to one of
 * two private senders: ToAllSinks for named events, Impression for "ad_impression". ToAllSinks
 * checks the connection itself, while Impression relies on its callers, the two PaidAdAnalytics
 * overloads, having checked it. Both senders catch standard exceptions and log them, so a failing
 * sink does not break the ad handler that reported the event. The only state kept between calls is
 * the revenue total per format, stored as text in the saved preferences.
 */
#include "game/services/AdsAnalyticsController.h"

#include <exception>

#include "engine/core/Reflect.h"
#include "engine/sdk/analytics/DecimalText.h"
#include "game/core/helpers/LumenDebugExtensions.h"
#include "game/core/saves/PlayerPrefsHandler.h"
#include "game/services/ByteBrewManager.h"
#include "game/services/GameAnalyticsController.h"
#include "game/services/ShowAdsController.h"

namespace game {

// The text is sent as the event name, so changing a string here changes the event that analytics
// receives. The final return covers a value outside the enum.
const char* AdsAnalyticsController::Name(AdType t) {
    switch (t) {
        case AdType::admob_appopen:
            return "admob_appopen";
        case AdType::admob_interstitial:
            return "admob_interstitial";
        case AdType::admob_interstitial_asrewarded:
            return "admob_interstitial_asrewarded";
        case AdType::admob_rewarded:
            return "admob_rewarded";
        case AdType::admob_rewarded_interstitial:
            return "admob_rewarded_interstitial";
        case AdType::mediated_appopen:
            return "mediated_appopen";
        case AdType::mediated_interstitial:
            return "mediated_interstitial";
        case AdType::mediated_interstitial_adrewarded:
            return "mediated_interstitial_adrewarded";
        case AdType::mediated_rewarded:
            return "mediated_rewarded";
        case AdType::mediated_rewarded_interstitial:
            return "mediated_rewarded_interstitial";
    }
    return "";
}

// The leading underscore joins the name to a prefix: "ad_banner_mediated" and _first give
// "ad_banner_mediated_first".
const char* AdsAnalyticsController::Name(BannerAdTypes t) {
    return t == BannerAdTypes::_first ? "_first" : "_second";
}

// A sink without an instance is skipped. One try covers both sinks, so an exception from the first
// ends the call before the second is reached.
void AdsAnalyticsController::ToAllSinks(const std::string& eventName,
                                        const std::map<std::string, std::string>& fields) {
    if (!ShowAdsController::IsInternetAvailable()) return;
    try {
        if (auto* ga = GameAnalyticsController::Instance()) {
            if (fields.empty())
                ga->SendCustomEvent(eventName);
            else
                ga->SendCustomEvent(eventName, fields);
        }
        if (auto* bb = ByteBrewManager::Instance()) bb->SendCustomEvent(eventName, fields);
    } catch (const std::exception& e) {
        Log::Error(this, "analytics event '{}' failed: {}", eventName, e.what());
    }
}

void AdsAnalyticsController::AdAnalysis(AdType adType) { ToAllSinks(Name(adType)); }
void AdsAnalyticsController::AdAnalysis(const std::string& adType) { ToAllSinks(adType); }
void AdsAnalyticsController::SendCustomEvent(const std::string& eventName) { ToAllSinks(eventName); }

// The mediated flag wins over the banner count, and the double prefix stands for everything else,
// including a missing facade. With mediation off and SingleBanner set, _first is sent as
// "ad_banner_admob_single_first".
void AdsAnalyticsController::AdAnalysis(BannerAdTypes adType) {
    if (!ShowAdsController::IsInternetAvailable()) return;
    ShowAdsController* facade = ShowAdsController::Instance();
    std::string prefix = "ad_banner_admob_double";
    if (facade && facade->doShowMediatedBanner)
        prefix = "ad_banner_mediated";
    else if (facade && facade->bannerCountType == BannerCountType::SingleBanner)
        prefix = "ad_banner_admob_single";
    ToAllSinks(prefix + Name(adType));
}

// Makes no connection check of its own; a new caller has to make it first.
void AdsAnalyticsController::Impression(const std::map<std::string, std::string>& parameters) {
    try {
        if (auto* bb = ByteBrewManager::Instance()) bb->SendCustomEvent("ad_impression", parameters);
        if (auto* ga = GameAnalyticsController::Instance()) ga->SendCustomEvent("ad_impression", parameters);
    } catch (const std::exception& e) {
        Log::Error(this, "ad_impression failed: {}", e.what());
    }
}

// The key prefix must match the one in setAdValue, or the running total would start from "0" on
// each report.
std::string AdsAnalyticsController::getAdValue(const std::string& str) const {
    return PlayerPrefs::GetString("tROAS" + str, "0");
}

void AdsAnalyticsController::setAdValue(const std::string& str, const std::string& val) {
    PlayerPrefsHandler::SaveString("tROAS" + str, val);
}

// Example: a Value of 2500 is 0.0025. With "0.004" saved the total is 0.0065 and is only stored;
// with "0.008" saved it is 0.0105, which reaches the threshold, so 0.0105 is sent and "0" is
// stored.
void AdsAnalyticsController::PaidAdAnalytics(const std::string& adString, const ResponseInfo& info,
                                             const AdValue& adValue) {
    if (!ShowAdsController::IsInternetAvailable()) return;
    // Single precision, as the network reports it (about seven significant digits).
    const float valueF = static_cast<float>(adValue.Value) / 1000000.0f;
    // Going through text gives the double the short decimal that FormatSingle writes, not the
    // float's binary tail, so the tail does not build up in the saved total. Text that cannot be
    // parsed counts as 0.
    const double value = engine::DecimalText::Parse(engine::DecimalText::FormatSingle(valueF)).value_or(0.0);
    const std::string saved = getAdValue(adString);
    std::optional<double> before = engine::DecimalText::Parse(saved);
    if (!before) {
        Log::Warning(this, "saved revenue total 'tROAS{}' is '{}', not a number; counting from 0", adString,
                     saved);
        before = 0.0;
    }
    const double total = *before + value;
    // The whole total is sent, including the part above the threshold, so nothing is carried into
    // the next round.
    if (total >= kRevenueThreshold) {
        setAdValue(adString, "0");
        ToAllSinks(
            "ad_revenue_total",
            {{"ad_format", adString}, {"currency", "USD"}, {"value", engine::DecimalText::Format(total)}});
    } else {
        setAdValue(adString, engine::DecimalText::Format(total));
    }
    // Sent for each paid ad whichever branch ran, with this ad's own value and not the running
    // total.
    Impression({{"ad_platform", "admob"},
                {"ad_source", "admob"},
                {"ad_unit_name", info.LoadedAdapterResponseInfo.AdSourceInstanceName},
                {"ad_format", adString},
                {"currency", "USD"},
                {"value", engine::DecimalText::Format(value)}});
}

// The format comes from the network's own report, so the passed name is not needed. Revenue is
// already in whole currency units and is not divided.
void AdsAnalyticsController::PaidAdAnalytics(const std::string& /*adString*/, const MaxAdInfo& adInfo) {
    if (!ShowAdsController::IsInternetAvailable()) return;
    Impression({{"ad_platform", "max"},
                {"ad_source", adInfo.NetworkName},
                {"ad_unit_name", adInfo.AdUnitIdentifier},
                {"ad_format", adInfo.AdFormat},
                {"currency", "USD"},
                {"value", engine::DecimalText::Format(adInfo.Revenue)}});
}

static Registrar reg([] { Class<AdsAnalyticsController, SingletonBase>("AdsAnalyticsController"); });

}  // namespace game
