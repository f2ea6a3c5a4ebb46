#pragma once
// Stand-in for the Google Mobile Ads SDK, on the local fake network (FakeAdNetwork::Admob()).
//
// Implements: initialisation with an adapter-status map, the request configuration (test device ids),
// ad events raised on the main thread when asked, interstitial, rewarded-interstitial and app-open ads
// (load with a callback, can-show, show, destroy, response info, paid / impression / clicked / opened /
// closed / failed events), banner views (create at a size and position, load, show, hide, destroy,
// height in pixels, loaded / failed / paid / impression events), the standard sizes and the landscape
// anchored adaptive size, and the app-state notice (foreground).
// Leaves out: native and rewarded (non-interstitial) formats, server-side verification, ad inspector.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"

namespace engine {

struct AdValue {
    enum class PrecisionType { Unknown, Estimated, PublisherProvided, Precise };
    int64_t Value = 0;  ///< millionths of the currency unit
    std::string CurrencyCode = "USD";
    PrecisionType Precision = PrecisionType::Estimated;
};

struct AdapterResponseInfo {
    std::string AdSourceInstanceName;
    std::string AdapterClassName;
};

struct ResponseInfo {
    std::string ResponseId;
    AdapterResponseInfo LoadedAdapterResponseInfo;
    std::string ToString() const;
};

struct AdError {
    int Code = 0;
    std::string Message;
};

struct GoogleReward {
    std::string Type = "coins";
    double Amount = 1.0;
};

struct AdapterStatus {
    bool ready = true;
    std::string description;
};

struct InitializationStatus {
    std::map<std::string, AdapterStatus> adapters;  ///< adapter name -> state
};

struct AdSize {
    int width = 320, height = 50;  ///< density-independent units; width -1 is the full-width marker
    static constexpr int FullWidth = -1;
    static AdSize Banner() { return {320, 50}; }
    static AdSize MediumRectangle() { return {300, 250}; }
    static AdSize IABBanner() { return {468, 60}; }
    static AdSize Leaderboard() { return {728, 90}; }
    /// An anchored adaptive banner `width` units wide, in landscape (about 1/9 of the width high, 32..90).
    static AdSize GetLandscapeAnchoredAdaptiveBannerAdSizeWithWidth(int width);
};

enum class AdPosition {
    Top = 0,
    Bottom = 1,
    TopLeft = 2,
    TopRight = 3,
    BottomLeft = 4,
    BottomRight = 5,
    Center = 6
};

enum class AppState { Background, Foreground };

/// A loaded full-screen ad: interstitial, rewarded interstitial or app-open.
class GoogleFullScreenAd : public std::enable_shared_from_this<GoogleFullScreenAd> {
public:
    enum class Kind { Interstitial, RewardedInterstitial, AppOpen };
    using LoadCallback =
        std::function<void(std::shared_ptr<GoogleFullScreenAd> ad, std::optional<AdError> error)>;

    /// Loads `unit`; the callback answers in a later frame with the ad or an error.
    static void Load(Kind kind, const std::string& unit, LoadCallback done);

    bool CanShowAd() const;
    /// Shows the ad; for a rewarded interstitial `onReward` runs when the viewer earned the reward.
    void Show(std::function<void(GoogleReward)> onReward = {});
    void Destroy();
    ResponseInfo GetResponseInfo() const { return response_; }
    const std::string& unit() const { return unit_; }

    Event<AdValue> OnAdPaid;
    Event<> OnAdImpressionRecorded;
    Event<> OnAdClicked;
    Event<> OnAdFullScreenContentOpened;
    Event<> OnAdFullScreenContentClosed;
    Event<AdError> OnAdFullScreenContentFailed;

    GoogleFullScreenAd(Kind kind, std::string unit);

private:
    Kind kind_;
    std::string unit_;
    ResponseInfo response_;
    bool destroyed_ = false, shown_ = false;
};

class BannerView {
public:
    BannerView(std::string unit, AdSize size, AdPosition position);
    ~BannerView();
    BannerView(const BannerView&) = delete;
    BannerView& operator=(const BannerView&) = delete;

    void LoadAd();
    void Show();
    void Hide();
    void Destroy();
    float GetHeightInPixels() const;
    bool isVisible() const;
    const std::string& unit() const { return unit_; }
    AdSize size() const { return size_; }
    AdPosition position() const { return position_; }
    ResponseInfo GetResponseInfo() const;

    Event<> OnBannerAdLoaded;
    Event<AdError> OnBannerAdLoadFailed;
    Event<AdValue> OnAdPaid;
    Event<> OnAdImpressionRecorded;

private:
    std::string unit_;
    AdSize size_;
    AdPosition position_;
    int id_ = 0;
    std::shared_ptr<bool> alive_;
};

class MobileAds {
public:
    /// Answers in a later frame with the adapters' states, or without a status when it failed.
    static void Initialize(std::function<void(const InitializationStatus* status)> done);
    static void SetRequestConfiguration(std::vector<std::string> testDeviceIds);
    static const std::vector<std::string>& testDeviceIds();
    static void SetiOSAppPauseOnBackground(bool pause);
    /// When set, ad events are queued to the main thread before they are raised.
    static inline bool RaiseAdEventsOnUnityMainThread = false;
    /// The app's foreground / background notice.
    static Event<AppState>& AppStateChanged();
    /// Raises the app-state notice (the window's focus changes; tests).
    static void NotifyAppState(AppState state);
    /// A fresh run.
    static void Reset();
};

}  // namespace engine
