/*
 * Offers a MAX-style static interface on top of the fake network, turning its callbacks into
 * events that carry the unit id and ad info. Requests go straight to the network, while one shared
 * state holds the listeners and the map from banner unit to network banner id. Answers come back
 * in later ticks, possibly on a worker thread, and are raised on the event group of the format
 * that asked. Listeners should be added before the request whose answer they need.
 */
#include "engine/sdk/ads/MaxSdk.h"

#include <map>

#include "engine/core/Log.h"
#include "engine/sdk/ads/FakeAdNetwork.h"

namespace engine {

namespace {
// Callbacks waiting in the network hold references to these event groups, so the object must stay
// at one address for the whole program.
struct MaxState {
    std::string sdkKey;
    Event<> initialized;
    MaxFullScreenEvents interstitial, rewarded, appOpen;
    MaxBannerEvents banner;
    std::map<std::string, int> banners;  ///< unit -> fake banner id
};
MaxState& S() {
    static MaxState s;
    return s;
}
FakeAdNetwork& Net() { return FakeAdNetwork::Max(); }

// Revenue stays 0 except in the revenue-paid events, which pass the impression's amount.
MaxAdInfo InfoFor(const std::string& unit, const char* format, double revenue = 0.0) {
    return MaxAdInfo{unit, format, "FakeNetwork", revenue};
}

void Load(FakeAdFormat format, const char* formatName, MaxFullScreenEvents& events, const std::string& unit) {
    // The unit is copied because the answer outlives this call. formatName is kept as a bare
    // pointer, so it has to be a string literal or live as long.
    Net().Load(format, unit, [&events, unit, formatName](const FakeAdLoadResult& r) {
        if (r.errorCode == 0)
            events.OnAdLoadedEvent.Invoke(unit, InfoFor(unit, formatName));
        else
            events.OnAdLoadFailedEvent.Invoke(unit, MaxErrorInfo{r.errorCode == 3 ? 204 : -1009, r.message});
    });
}

// Wires up all five callbacks before the show, because displayed and revenuePaid are raised inside
// Net().Show itself. The reward follows when the countdown ends, and hidden when the ad closes.
void Show(FakeAdFormat format, const char* formatName, MaxFullScreenEvents& events, const std::string& unit) {
    FakeAdShowCallbacks cb;
    cb.displayed = [&events, unit, formatName] {
        events.OnAdDisplayedEvent.Invoke(unit, InfoFor(unit, formatName));
    };
    cb.displayFailed = [&events, unit, formatName](const std::string& error) {
        events.OnAdDisplayFailedEvent.Invoke(unit, MaxErrorInfo{-23, error}, InfoFor(unit, formatName));
    };
    cb.revenuePaid = [&events, unit, formatName](const FakeAdRevenue& r) {
        events.OnAdRevenuePaidEvent.Invoke(unit, InfoFor(unit, formatName, r.revenue));
    };
    cb.rewarded = [&events, unit, formatName] {
        events.OnAdReceivedRewardEvent.Invoke(unit, MaxReward{}, InfoFor(unit, formatName));
    };
    cb.hidden = [&events, unit, formatName] {
        events.OnAdHiddenEvent.Invoke(unit, InfoFor(unit, formatName));
    };
    // A refusal, for an unloaded unit or because an ad is already on screen, is only logged: no
    // display-failed event is raised, so a caller waiting for one would wait forever.
    if (!Net().Show(format, unit, std::move(cb)))
        Log::Warning("MAX stand-in: '{}' is not ready to show", unit);
}
}  // namespace

std::string MaxErrorInfo::CodeName() const {
    // Has to cover the codes produced by Load and Show above; a new one added there would read as
    // Unspecified.
    switch (Code) {
        case 204:
            return "NoFill";
        case -1009:
            return "NoNetwork";
        case -23:
            return "FullscreenAdAlreadyShowing";
        default:
            return "Unspecified";
    }
}

void MaxSdk::SetSdkKey(const std::string& key) { S().sdkKey = key; }

void MaxSdk::InitializeSdk() {
    // A missing key is only mentioned in the log; initialisation goes ahead.
    if (S().sdkKey.empty()) Log::Info("MAX stand-in: no SDK key set (the local fake network needs none)");
    Net().Initialize([](bool ok) {
        // Raised on success only. A failed initialisation gives no event and leaves
        // IsInitialized() false.
        if (ok) S().initialized.Invoke();
    });
}

bool MaxSdk::IsInitialized() { return Net().isInitialized(); }
Event<>& MaxSdk::OnSdkInitializedEvent() { return S().initialized; }

void MaxSdk::LoadInterstitial(const std::string& unit) {
    Load(FakeAdFormat::Interstitial, "INTER", S().interstitial, unit);
}
// Readiness is looked up by unit id alone, without the format, so this and the two other ready
// checks give the same answer for the same id. Ids must therefore differ between formats.
bool MaxSdk::IsInterstitialReady(const std::string& unit) { return Net().IsReady(unit); }
void MaxSdk::ShowInterstitial(const std::string& unit) {
    Show(FakeAdFormat::Interstitial, "INTER", S().interstitial, unit);
}
void MaxSdk::LoadRewardedAd(const std::string& unit) {
    Load(FakeAdFormat::Rewarded, "REWARDED", S().rewarded, unit);
}
bool MaxSdk::IsRewardedAdReady(const std::string& unit) { return Net().IsReady(unit); }
void MaxSdk::ShowRewardedAd(const std::string& unit) {
    Show(FakeAdFormat::Rewarded, "REWARDED", S().rewarded, unit);
}
void MaxSdk::LoadAppOpenAd(const std::string& unit) {
    Load(FakeAdFormat::AppOpen, "APPOPEN", S().appOpen, unit);
}
bool MaxSdk::IsAppOpenAdReady(const std::string& unit) { return Net().IsReady(unit); }
void MaxSdk::ShowAppOpenAd(const std::string& unit) {
    Show(FakeAdFormat::AppOpen, "APPOPEN", S().appOpen, unit);
}

MaxFullScreenEvents& MaxSdk::Interstitial() { return S().interstitial; }
MaxFullScreenEvents& MaxSdk::Rewarded() { return S().rewarded; }
MaxFullScreenEvents& MaxSdk::AppOpen() { return S().appOpen; }
MaxBannerEvents& MaxSdk::Banner() { return S().banner; }

void MaxSdk::CreateBanner(const std::string& unit, BannerPosition position) {
    // One banner per unit: a second call changes neither position nor load state. To move a
    // banner, destroy it and create it again.
    if (S().banners.count(unit)) return;
    const bool top = position == BannerPosition::TopLeft || position == BannerPosition::TopCenter ||
                     position == BannerPosition::TopRight;
    // Left positions give -1, right ones 1 and centred ones 0, as the network expects.
    const int horizontal = position == BannerPosition::TopLeft || position == BannerPosition::BottomLeft ? -1
                           : position == BannerPosition::TopRight || position == BannerPosition::BottomRight
                               ? 1
                               : 0;
    const int id = Net().CreateBanner(unit, 320, 50, top, horizontal);
    // Stored before the load starts, so the unit can already be hidden or destroyed while its load
    // is pending.
    S().banners[unit] = id;
    // Creating a banner also loads it, and success makes it visible. If the banner is destroyed
    // first, neither callback runs.
    Net().LoadBanner(
        id,
        [unit](const FakeAdLoadResult& r) {
            if (r.errorCode == 0)
                S().banner.OnAdLoadedEvent.Invoke(unit, InfoFor(unit, "BANNER"));
            else
                S().banner.OnAdLoadFailedEvent.Invoke(
                    unit, MaxErrorInfo{r.errorCode == 3 ? 204 : -1009, r.message});
        },
        [unit](const FakeAdRevenue& r) {
            S().banner.OnAdRevenuePaidEvent.Invoke(unit, InfoFor(unit, "BANNER", r.revenue));
        });
}

// Accepted and ignored, since the network draws its strip in a fixed colour.
void MaxSdk::SetBannerBackgroundColor(const std::string&, Color) {}

void MaxSdk::ShowBanner(const std::string& unit) {
    if (auto it = S().banners.find(unit); it != S().banners.end()) Net().ShowBanner(it->second);
}
void MaxSdk::HideBanner(const std::string& unit) {
    if (auto it = S().banners.find(unit); it != S().banners.end()) Net().HideBanner(it->second);
}
void MaxSdk::DestroyBanner(const std::string& unit) {
    if (auto it = S().banners.find(unit); it != S().banners.end()) {
        Net().DestroyBanner(it->second);
        // Forgetting the unit lets CreateBanner accept it again, with a new network id.
        S().banners.erase(it);
    }
}
void MaxSdk::StartBannerAutoRefresh(const std::string&) {}
bool MaxSdk::IsBannerShown(const std::string& unit) {
    auto it = S().banners.find(unit);
    // False for an unknown unit, while the first load is pending, and after HideBanner.
    return it != S().banners.end() && Net().BannerVisible(it->second);
}

void MaxSdk::ShowMediationDebugger() {
    Log::Info("MAX stand-in: the mediation debugger lists one network: FakeNetwork");
}

// Assigns into the existing object rather than replacing it, so references to its event groups
// stay valid. The banner ids are forgotten here but not destroyed in the network, so the network
// must be reset along with this.
void MaxSdk::Reset() { S() = MaxState{}; }

}  // namespace engine
