/*
 * Drives full-screen ads, banners and start-up through the Admob instance of the fake network and
 * turns its plain results into the typed events and callbacks declared in the header. An ad object
 * exists only after a successful load, shows at most once, and passes the network's show callbacks
 * on to its own events. Those events and the banner events go through Raise, which picks the
 * immediate or the queued path; load, reward and initialisation answers skip it and run directly
 * in the network's callback. Because events can arrive after their owner is gone, they hold weak
 * references and check them at the last moment.
 */
#include "engine/sdk/ads/MobileAdsSdk.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/sdk/ads/FakeAdNetwork.h"

namespace engine {

namespace {
// State shared by all ads of a run; Reset replaces it whole, so response numbering starts again at
// 1.
struct GoogleState {
    std::vector<std::string> testDevices;
    Event<AppState> appState;
    int responses = 0;
};
GoogleState& S() {
    static GoogleState s;
    return s;
}
FakeAdNetwork& Net() { return FakeAdNetwork::Admob(); }

/// Raises an ad event as the SDK setting asks: at once, or queued to the main thread.
void Raise(std::function<void()> fire) {
    // The flag is read for each event, so changing it also affects the later events of an ad
    // already on show.
    if (MobileAds::RaiseAdEventsOnUnityMainThread)
        MainThread::Post(std::move(fire));
    else
        fire();
}

AdValue ValueOf(const FakeAdRevenue& r) {
    AdValue v;
    v.Value = r.valueMicros;
    v.CurrencyCode = r.currencyCode;
    return v;
}

FakeAdFormat FormatOf(GoogleFullScreenAd::Kind k) {
    switch (k) {
        case GoogleFullScreenAd::Kind::RewardedInterstitial:
            return FakeAdFormat::RewardedInterstitial;
        case GoogleFullScreenAd::Kind::AppOpen:
            return FakeAdFormat::AppOpen;
        default:
            return FakeAdFormat::Interstitial;
    }
}
}  // namespace

std::string ResponseInfo::ToString() const {
    return "{ResponseId: " + ResponseId + ", Adapter: " + LoadedAdapterResponseInfo.AdapterClassName + "}";
}

AdSize AdSize::GetLandscapeAnchoredAdaptiveBannerAdSizeWithWidth(int width) {
    // The full-width marker is measured as 640 units but returned unchanged as the width: -1 gives
    // 640 / 9 = 71 high. A width of 200 gives 22, raised to 32, and 900 gives 100, cut to 90.
    const int w = width == FullWidth ? 640 : std::max(0, width);
    return {width, std::clamp(w / 9, 32, 90)};
}

GoogleFullScreenAd::GoogleFullScreenAd(Kind kind, std::string unit) : kind_(kind), unit_(std::move(unit)) {
    // The counter is raised before use, so the first ad of a run is "fake-response-1".
    response_.ResponseId = "fake-response-" + std::to_string(++S().responses);
    response_.LoadedAdapterResponseInfo = {"FakeNetwork (" + unit_ + ")", "FakeNetworkAdapter"};
}

void GoogleFullScreenAd::Load(Kind kind, const std::string& unit, LoadCallback done) {
    Net().Load(FormatOf(kind), unit, [kind, unit, done = std::move(done)](const FakeAdLoadResult& r) {
        if (!done) return;
        if (r.errorCode != 0) {
            done(nullptr, AdError{r.errorCode, r.message});
            return;
        }
        // Shared ownership is required here: Show calls weak_from_this, which gives an empty
        // pointer for an ad no shared_ptr owns, and its events would then be dropped.
        done(std::make_shared<GoogleFullScreenAd>(kind, unit), std::nullopt);
    });
}

// Destroyed and shown belong to this object, while readiness is asked of the network by unit name,
// so two ad objects of one unit get the same readiness answer.
bool GoogleFullScreenAd::CanShowAd() const { return !destroyed_ && !shown_ && Net().IsReady(unit_); }

void GoogleFullScreenAd::Show(std::function<void(GoogleReward)> onReward) {
    if (!CanShowAd()) {
        Log::Warning("Google Mobile Ads stand-in: '{}' cannot be shown", unit_);
        return;
    }
    // Set before the network is called, so a callback raised during Show already sees the ad as
    // used. A failed display does not clear it; another attempt needs a newly loaded ad.
    shown_ = true;
    // The callbacks reach the ad only while someone still holds it.
    std::weak_ptr<GoogleFullScreenAd> weak = weak_from_this();
    // The lock is taken when the event runs, not when it is queued, and it keeps the ad alive
    // until the handlers return.
    auto raise = [weak](std::function<void(GoogleFullScreenAd&)> fire) {
        Raise([weak, fire = std::move(fire)] {
            if (auto ad = weak.lock()) fire(*ad);
        });
    };
    FakeAdShowCallbacks cb;
    cb.displayed = [raise] {
        raise([](GoogleFullScreenAd& ad) {
            ad.OnAdFullScreenContentOpened.Invoke();
            ad.OnAdImpressionRecorded.Invoke();
        });
    };
    cb.displayFailed = [raise](const std::string& e) {
        // The network reports a failed display as text only, so the code is 0 and the message
        // carries the reason.
        raise([e](GoogleFullScreenAd& ad) { ad.OnAdFullScreenContentFailed.Invoke(AdError{0, e}); });
    };
    cb.revenuePaid = [raise](const FakeAdRevenue& r) {
        raise([v = ValueOf(r)](GoogleFullScreenAd& ad) { ad.OnAdPaid.Invoke(v); });
    };
    // The reward does not go through raise: it ignores the main-thread flag and arrives even if
    // the ad object has been released.
    if (onReward) cb.rewarded = [onReward] { onReward(GoogleReward{}); };
    cb.hidden = [raise] { raise([](GoogleFullScreenAd& ad) { ad.OnAdFullScreenContentClosed.Invoke(); }); };
    Net().Show(FormatOf(kind_), unit_, std::move(cb));
}

void GoogleFullScreenAd::Destroy() { destroyed_ = true; }

BannerView::BannerView(std::string unit, AdSize size, AdPosition position)
    : unit_(std::move(unit)), size_(size), position_(position), alive_(std::make_shared<bool>(true)) {
    const bool top =
        position == AdPosition::Top || position == AdPosition::TopLeft || position == AdPosition::TopRight;
    // Horizontal is -1 for left, 0 for centred and 1 for right; BottomRight, for example, gives
    // top = false and 1.
    const int horizontal = position == AdPosition::TopLeft || position == AdPosition::BottomLeft     ? -1
                           : position == AdPosition::TopRight || position == AdPosition::BottomRight ? 1
                                                                                                     : 0;
    // Only the network gets 640 for a full-width banner; size() still reports the marker.
    id_ = Net().CreateBanner(unit_, size.width == AdSize::FullWidth ? 640 : size.width, size.height, top,
                             horizontal);
}

BannerView::~BannerView() {
    *alive_ = false;
    Net().DestroyBanner(id_);
}

void BannerView::LoadAd() {
    // The lambdas capture a raw this, so the weak pointer must be tested before any member is
    // touched. It expires when the view's members are destroyed.
    std::weak_ptr<bool> alive = alive_;
    Net().LoadBanner(
        id_,
        [this, alive](const FakeAdLoadResult& r) {
            // The result is captured by value because a queued event can run after the network's
            // reference has ended.
            Raise([this, alive, r] {
                if (alive.expired()) return;
                if (r.errorCode == 0) {
                    OnBannerAdLoaded.Invoke();
                    OnAdImpressionRecorded.Invoke();
                } else {
                    OnBannerAdLoadFailed.Invoke(AdError{r.errorCode, r.message});
                }
            });
        },
        [this, alive](const FakeAdRevenue& r) {
            Raise([this, alive, v = ValueOf(r)] {
                if (!alive.expired()) OnAdPaid.Invoke(v);
            });
        });
}

void BannerView::Show() { Net().ShowBanner(id_); }
void BannerView::Hide() { Net().HideBanner(id_); }
// The id is kept, so the destructor passes it to DestroyBanner again.
void BannerView::Destroy() { Net().DestroyBanner(id_); }
float BannerView::GetHeightInPixels() const { return Net().BannerHeightInPixels(id_); }
bool BannerView::isVisible() const { return Net().BannerVisible(id_); }
ResponseInfo BannerView::GetResponseInfo() const {
    ResponseInfo r;
    r.ResponseId = "fake-banner-" + std::to_string(id_);
    r.LoadedAdapterResponseInfo = {"FakeNetwork (" + unit_ + ")", "FakeNetworkAdapter"};
    return r;
}

void MobileAds::Initialize(std::function<void(const InitializationStatus*)> done) {
    Net().Initialize([done = std::move(done)](bool ok) {
        if (!done) return;
        if (!ok) {
            done(nullptr);
            return;
        }
        // The status lives on this stack frame, so the pointer is valid only during the callback;
        // a receiver must copy what it wants to keep.
        InitializationStatus status;
        status.adapters["FakeNetworkAdapter"] = {true, "local fake network"};
        done(&status);
    });
}

void MobileAds::SetRequestConfiguration(std::vector<std::string> testDeviceIds) {
    S().testDevices = std::move(testDeviceIds);
}
const std::vector<std::string>& MobileAds::testDeviceIds() { return S().testDevices; }
void MobileAds::SetiOSAppPauseOnBackground(bool) {}
Event<AppState>& MobileAds::AppStateChanged() { return S().appState; }
void MobileAds::NotifyAppState(AppState state) { S().appState.Invoke(state); }

void MobileAds::Reset() {
    S() = GoogleState{};
    RaiseAdEventsOnUnityMainThread = false;
}

}  // namespace engine
