#pragma once
// Stand-in for the AppLovin MAX mediation SDK, on the local fake network (FakeAdNetwork::Max()).
//
// Implements: SDK key, initialisation and its event, load / is-ready / show of interstitial, rewarded and
// app-open units with their callback events (loaded, load failed, displayed, display failed, hidden,
// clicked, received reward, revenue paid), banners created at a position with show / hide / destroy /
// auto-refresh and their events, the mediation debugger (a log line). Events may be raised on a worker
// thread (FakeAdScript::callbacksOffMainThread), as the real SDK may do.
// Leaves out: real ad units, placements, custom data, the creative debugger, MRECs.
#include <string>

#include "engine/core/Event.h"
#include "engine/math/Color.h"

namespace engine {

struct MaxAdInfo {
    std::string AdUnitIdentifier;
    std::string AdFormat;
    std::string NetworkName;
    double Revenue = 0.0;  ///< currency units (USD)
};

struct MaxErrorInfo {
    int Code = 0;
    std::string Message;
    /// The error code's name ("NoFill", "NetworkError", "DisplayFailed", "Unspecified").
    std::string CodeName() const;
};

struct MaxReward {
    std::string Label = "coins";
    int Amount = 1;
};

/// The callback events of one full-screen format.
struct MaxFullScreenEvents {
    Event<std::string, MaxAdInfo> OnAdLoadedEvent;
    Event<std::string, MaxErrorInfo> OnAdLoadFailedEvent;
    Event<std::string, MaxAdInfo> OnAdDisplayedEvent;
    Event<std::string, MaxErrorInfo, MaxAdInfo> OnAdDisplayFailedEvent;
    Event<std::string, MaxAdInfo> OnAdHiddenEvent;
    Event<std::string, MaxAdInfo> OnAdClickedEvent;
    Event<std::string, MaxAdInfo> OnAdRevenuePaidEvent;
    Event<std::string, MaxReward, MaxAdInfo> OnAdReceivedRewardEvent;  ///< rewarded units only
};

struct MaxBannerEvents {
    Event<std::string, MaxAdInfo> OnAdLoadedEvent;
    Event<std::string, MaxErrorInfo> OnAdLoadFailedEvent;
    Event<std::string, MaxAdInfo> OnAdClickedEvent;
    Event<std::string, MaxAdInfo> OnAdRevenuePaidEvent;
};

class MaxSdk {
public:
    enum class BannerPosition { TopLeft, TopCenter, TopRight, BottomLeft, BottomCenter, BottomRight };

    static void SetSdkKey(const std::string& key);
    /// Answers through OnSdkInitializedEvent in a later frame.
    static void InitializeSdk();
    static bool IsInitialized();
    static Event<>& OnSdkInitializedEvent();

    static void LoadInterstitial(const std::string& unit);
    static bool IsInterstitialReady(const std::string& unit);
    static void ShowInterstitial(const std::string& unit);
    static void LoadRewardedAd(const std::string& unit);
    static bool IsRewardedAdReady(const std::string& unit);
    static void ShowRewardedAd(const std::string& unit);
    static void LoadAppOpenAd(const std::string& unit);
    static bool IsAppOpenAdReady(const std::string& unit);
    static void ShowAppOpenAd(const std::string& unit);

    static MaxFullScreenEvents& Interstitial();
    static MaxFullScreenEvents& Rewarded();
    static MaxFullScreenEvents& AppOpen();

    /// Creates and loads a banner of 320 x 50 dp; a unit made twice is the same banner.
    static void CreateBanner(const std::string& unit, BannerPosition position);
    static void SetBannerBackgroundColor(const std::string& unit, Color color);
    static void ShowBanner(const std::string& unit);
    static void HideBanner(const std::string& unit);
    static void DestroyBanner(const std::string& unit);
    static void StartBannerAutoRefresh(const std::string& unit);
    static bool IsBannerShown(const std::string& unit);
    static MaxBannerEvents& Banner();

    static void ShowMediationDebugger();

    /// A fresh run: not initialised, no listeners, no banners (the network's script is reset by its owner).
    static void Reset();
};

}  // namespace engine
