/*
 * Runs the AdMob side of the game's ads, from consent and SDK start to loading, showing and
 * reloading. Start gathers consent and initializes the SDK, and once that succeeds the facade is
 * asked for the first ads. Each full-screen kind has one slot: a load callback fills it, a show
 * call uses it, and closing the ad leads to the next load. Initialization and load callbacks are
 * posted to the main thread and check a Ref, since the controller may be gone by then. An open ad
 * pauses the game under a named key that its close or failure releases.
 */
#include "game/services/AdmobAdsController.h"

#include "engine/core/MainThread.h"
#include "engine/core/Reflect.h"
#include "engine/render/Screen.h"
#include "engine/sdk/consent/ConsentInformation.h"
#include "game/core/helpers/LumenDebugExtensions.h"
#include "game/core/saves/Data_Container.h"
#include "game/services/AdDelay.h"
#include "game/services/AdsAnalyticsController.h"
#include "game/services/GoogleMobileAdsConsentController.h"

namespace game {

namespace {
// Each reason to pause has its own key, so an ad and the consent step are resumed separately.
constexpr const char* kAdPause = "ad";
constexpr const char* kConsentPause = "consent";
constexpr float kMediatedFirstAppOpenWait = 5.0f;  // MAX gets the first chance at the run's first app-open ad

ShowAdsController* Facade() { return ShowAdsController::Instance(); }
// Does nothing in a scene without analytics, so the ad flow does not depend on it.
void Analysis(AdsAnalyticsController::AdType t) {
    if (auto* a = AdsAnalyticsController::Instance()) a->AdAnalysis(t);
}
// Prints the value unscaled. AdMob counts in millionths of the currency unit, so 12500 with USD is
// logged as "paid 12500 USD" and means 0.0125 dollars.
std::string PaidText(const char* what, const AdValue& v) {
    return std::string(what) + " paid " + std::to_string(v.Value) + " " + v.CurrencyCode + ".";
}
const char* StatusName(ConsentStatus s) {
    switch (s) {
        case ConsentStatus::NotRequired:
            return "NotRequired";
        case ConsentStatus::Required:
            return "Required";
        case ConsentStatus::Obtained:
            return "Obtained";
        default:
            return "Unknown";
    }
}
}  // namespace

// Without a facade the dual layout is assumed, so the second banner is handled as well.
BannerCountType AdmobAdsController::bannerCountType() const {
    ShowAdsController* f = Facade();
    return f ? f->bannerCountType : BannerCountType::DualBanner;
}

bool AdmobAdsController::IsInternetAvailable() { return ShowAdsController::IsInternetAvailable(); }

// Queues a step for the main thread and drops it if the controller is gone when its turn comes.
// That check is what lets the steps passed here capture a plain this.
void AdmobAdsController::OnMain(std::function<void()> step) {
    Ref<AdmobAdsController> self = this;
    MainThread::Post([self, step = std::move(step)] {
        if (self) step();
    });
}

// The coroutine is started on this behaviour, which matters to the steps that capture the
// controller directly.
void AdmobAdsController::Later(float seconds, std::function<void()> step) {
    StartCoroutine(AdDelay(seconds, std::move(step)));
}

void AdmobAdsController::Start() {
    // A duplicate that is not the registered singleton must not gather consent or start the SDK a
    // second time.
    if (!IsRegisteredInstance()) return;
    MobileAds::SetiOSAppPauseOnBackground(true);
    // The ad event handlers that pause and resume the game directly count on this setting; load
    // and reward callbacks are posted to the main thread in any case.
    MobileAds::RaiseAdEventsOnUnityMainThread = true;
    MobileAds::SetRequestConfiguration(TestDeviceIds);
    InitializeGoogleMobileAdsConsent();
    // Consent kept from an earlier run may already allow ads, so the SDK need not wait for the
    // consent callback. That callback may make the same call again, which then returns at once.
    if (GoogleMobileAdsConsentController::CanRequestAds()) InitializeGoogleMobileAds();
}

void AdmobAdsController::OnDestroy() {
    // An ad or the consent step may still be holding the game when the controller goes. Both keys
    // are released here, because the handlers that would do it may no longer run.
    Time::Resume(kAdPause);
    Time::Resume(kConsentPause);
    Singleton<AdmobAdsController>::OnDestroy();
}

void AdmobAdsController::InitializeGoogleMobileAdsConsent() {
    auto* consent = GoogleMobileAdsConsentController::Instance();
    if (!consent) {
        LumenDebugExtensions::LogError(
            "Google Mobile Ads: no consent controller in the scene; ads are not started", this);
        return;
    }
    LumenDebugExtensions::Log("Google Mobile Ads gathering consent.", this);
    // Paused before the request, so that even a callback made during GatherConsent finds a pause
    // to lift.
    Time::Pause(kConsentPause);
    Ref<AdmobAdsController> self = this;
    consent->GatherConsent([self](const std::optional<std::string>& error) {
        AdmobAdsController* me = self.get();
        if (!me) {
            // The pause is global and outlives the controller, so it is lifted here too.
            Time::Resume(kConsentPause);
            return;
        }
        if (error)
            LumenDebugExtensions::LogError("Failed to gather consent with error: " + *error, me);
        else
            LumenDebugExtensions::Log(std::string("Google Mobile Ads consent updated: ") +
                                          StatusName(ConsentInformation::consentStatus()),
                                      me);
        // Asked even after an error, because consent stored earlier can still allow ads.
        if (GoogleMobileAdsConsentController::CanRequestAds()) me->InitializeGoogleMobileAds();
        Time::Resume(kConsentPause);
    });
}

// isAdmobInitialized has three states: empty (not started, or failed), false (start under way) and
// true (done). Only the empty state lets a start through, so the calls from Start and from the
// consent callback cannot both initialize the SDK.
void AdmobAdsController::InitializeGoogleMobileAds() {
    if (isAdmobInitialized.has_value()) return;
    isAdmobInitialized = false;
    LumenDebugExtensions::Log("Google Mobile Ads Initializing.", this);
    Ref<AdmobAdsController> self = this;
    MobileAds::Initialize([self](const InitializationStatus* status) {
        // The status is read here (it lives for the call only); the rest waits for the main thread.
        std::vector<std::string> adapters;
        if (status)
            for (const auto& [adapter, state] : status->adapters)
                adapters.push_back("Adapter " + adapter + " is " + (state.ready ? "Ready" : "NotReady"));
        // A null status is the only sign of failure looked at; an adapter that is not ready is
        // logged and does not stop the start.
        const bool ok = status != nullptr;
        MainThread::Post([self, ok, adapters] {
            AdmobAdsController* me = self.get();
            if (!ok) {
                LumenDebugExtensions::LogError("Google Mobile Ads initialization failed.", me);
                // Back to empty, not false, so that a later call may try again.
                isAdmobInitialized.reset();
                return;
            }
            for (const auto& line : adapters) LumenDebugExtensions::Log(line, me);
            LumenDebugExtensions::Log("Google Mobile Ads initialization complete.", me);
            // Set before the controller is checked, since the flag describes the SDK and is shared
            // by the class, not owned by one controller.
            isAdmobInitialized = true;
            if (!me) return;
            me->InitialAdsCallForAdmob();
            // The events are raised by the handlers that LoadFullScreen attaches to each ad. These
            // listeners belong to the controller and are added once, on success, so they serve
            // every later ad and do not pile up with each load.
            me->OnInterstitialAdClosedEvent.AddListener(me, [me] { me->OnInterstitialAdClosed(); });
            me->OnInterstitialAdLoadedEvent.AddListener(me, [me] { me->OnInterstitialAdLoaded(); });
            me->OnRewardedInterstitialAdClosedEvent.AddListener(
                me, [me] { me->OnRewardedInterstitialAdClosed(); });
            me->OnRewardedInterstitialAdLoadedEvent.AddListener(
                me, [me] { me->OnRewardedInterstitialAdLoaded(); });
        });
    });
}

void AdmobAdsController::InitialAdsCallForAdmob() {
    // Goes through the facade, which makes the first requests for all networks, not just this one.
    OnMain([] {
        if (ShowAdsController* f = Facade()) f->InitialAdsCallForAllNetworks();
    });
}

// ---- interstitial ----

bool AdmobAdsController::IsInterstitialAdAvailable() {
    // Empty and false both count as not ready, so nothing is requested before the SDK has started.
    if (!isAdmobInitialized.value_or(false)) return false;
    if (interstitialAd && interstitialAd->CanShowAd()) return true;
    // A negative answer also starts a load, so a later question can succeed. The close and failure
    // handlers call this method for that effect alone and ignore the result.
    RequestAndLoadInterstitialAd();
    return false;
}

// Shared by both interstitial kinds; the member pointers say which unit id, slot, events and
// handlers to use. For a rewarded interstitial, slot points to rewardedInterstitialAd, so the
// loaded ad is stored there and the plain interstitial is untouched.
void AdmobAdsController::LoadFullScreen(GoogleFullScreenAd::Kind kind, std::string AdmobAdsController::*unit,
                                        std::shared_ptr<GoogleFullScreenAd> AdmobAdsController::*slot,
                                        PersistentEvent<> AdmobAdsController::*loaded,
                                        PersistentEvent<> AdmobAdsController::*closed,
                                        void (AdmobAdsController::*opened)(),
                                        void (AdmobAdsController::*failed)()) {
    Ref<AdmobAdsController> self = this;
    GoogleFullScreenAd::Load(
        kind, this->*unit,
        [self, unit, slot, loaded, closed, opened, failed](std::shared_ptr<GoogleFullScreenAd> ad,
                                                           std::optional<AdError> error) {
            // The controller is looked up only inside the posted step, as it may be destroyed
            // between the callback and its turn on the main thread.
            MainThread::Post([self, ad, error, unit, slot, loaded, closed, opened, failed] {
                AdmobAdsController* me = self.get();
                if (!me) return;
                // On failure the slot stays empty, the request having destroyed the old ad. There
                // is no retry here; the next availability check starts one.
                if (!ad || error) {
                    LumenDebugExtensions::LogError("interstitial ad failed to load an ad with error : " +
                                                       (error ? error->Message : std::string("no ad")),
                                                   me);
                    return;
                }
                LumenDebugExtensions::Log(
                    "Interstitial ad loaded with response : " + ad->GetResponseInfo().ToString(), me);
                me->*slot = ad;
                // The listener is stored inside the ad itself, so a shared pointer in it would
                // keep the ad alive for good.
                std::weak_ptr<GoogleFullScreenAd> weak = ad;
                ad->OnAdPaid.AddListener(me, [me, weak, unit](AdValue v) {
                    LumenDebugExtensions::Log(PaidText("Interstitial ad", v), me);
                    if (auto shown = weak.lock(); shown)
                        if (auto* analytics = AdsAnalyticsController::Instance())
                            analytics->PaidAdAnalytics(me->*unit, shown->GetResponseInfo(), v);
                });
                // The pause begins when the content opens, not when Show is called. A failure
                // lifts it just below, a close in the closed handler of the ad's kind.
                ad->OnAdFullScreenContentOpened.AddListener(me, [me, opened] {
                    Time::Pause(kAdPause);
                    (me->*opened)();
                });
                ad->OnAdFullScreenContentFailed.AddListener(me, [me, failed](AdError) {
                    Time::Resume(kAdPause);
                    (me->*failed)();
                });
                // Only raises the event. Resuming, rewarding and reloading happen in the listener
                // added after initialization, so without that listener the game would stay paused.
                ad->OnAdFullScreenContentClosed.AddListener(me, [me, closed] { (me->*closed).Invoke(); });
                (me->*loaded).Invoke();
            });
        });
}

void AdmobAdsController::RequestAndLoadInterstitialAd() {
    // Checked before the old ad is destroyed, so being offline does not cost an ad already in the
    // slot.
    if (!IsInternetAvailable()) return;
    DestroyInterstitialAd();
    LoadFullScreen(GoogleFullScreenAd::Kind::Interstitial, &AdmobAdsController::_interstitialID,
                   &AdmobAdsController::interstitialAd, &AdmobAdsController::OnInterstitialAdLoadedEvent,
                   &AdmobAdsController::OnInterstitialAdClosedEvent,
                   &AdmobAdsController::OnInterstitialAdOpened,
                   &AdmobAdsController::OnInterstitialAdFailedToShow);
}

// A plain interstitial has nothing to reset on opening, but LoadFullScreen calls this handler
// without a check.
void AdmobAdsController::OnInterstitialAdOpened() {}

void AdmobAdsController::OnInterstitialAdFailedToShow() {
    // A plain interstitial has no reward pending, so only one shown in place of a rewarded ad
    // cancels it.
    if (ShowAdsController* f = Facade(); f && f->isCurrentCallIsRewardedCall)
        Data_Container::RewardedAdCancelled();
    IsInterstitialAdAvailable();
}

void AdmobAdsController::ShowInterstitialAd() {
    // Shows only what is already loaded and starts no load; asking for availability first does
    // that.
    if (!interstitialAd || !interstitialAd->CanShowAd()) return;
    interstitialAd->Show();
    if (ShowAdsController* f = Facade()) {
        // An interstitial standing in for a rewarded ad is timed on the rewarded clock, leaving
        // the plain interstitial's time unchanged.
        if (f->isCurrentCallIsRewardedCall)
            f->lastTimeRewardedInterstitialAdCalled = Time::time();
        else
            f->lastTimeInterstitialAdCalled = Time::time();
    }
}

void AdmobAdsController::DestroyInterstitialAd() {
    // Destroyed explicitly, because dropping the pointer alone would not release an ad that
    // someone else still shares.
    if (interstitialAd) interstitialAd->Destroy();
    interstitialAd.reset();
}

void AdmobAdsController::OnInterstitialAdClosed() {
    // Queued: the close may come straight from the SDK's event.
    OnMain([this] {
        Time::Resume(kAdPause);
        IsInterstitialAdAvailable();
        ShowAdsController* f = Facade();
        // Read when the queued step runs, so the facade's flag must still describe the ad that has
        // just closed.
        if (f && f->isCurrentCallIsRewardedCall) {
            // This kind has no reward callback, so closing the ad is what counts as having watched
            // it.
            if (Data_Container* wallet = Data_Container::Instance()) wallet->RewardedAdWatched();
            Analysis(AdsAnalyticsController::AdType::admob_interstitial_asrewarded);
        } else {
            Analysis(AdsAnalyticsController::AdType::admob_interstitial);
        }
    });
}

// ---- rewarded interstitial ----

bool AdmobAdsController::IsRewardedInterstitialAdAvailable() {
    if (!isAdmobInitialized.value_or(false)) return false;
    if (rewardedInterstitialAd && rewardedInterstitialAd->CanShowAd()) return true;
    // As with the plain interstitial, a negative answer starts the load that a later call profits
    // from.
    RequestAndLoadRewardedInterstitialAd();
    return false;
}

void AdmobAdsController::RequestAndLoadRewardedInterstitialAd() {
    // Offline, the ad already in the slot is kept.
    if (!IsInternetAvailable()) return;
    DestroyRewardedInterstitialAd();
    LoadFullScreen(GoogleFullScreenAd::Kind::RewardedInterstitial,
                   &AdmobAdsController::_rewarded_interstitialID, &AdmobAdsController::rewardedInterstitialAd,
                   &AdmobAdsController::OnRewardedInterstitialAdLoadedEvent,
                   &AdmobAdsController::OnRewardedInterstitialAdClosedEvent,
                   &AdmobAdsController::OnRewardedInterstitialAdOpened,
                   &AdmobAdsController::OnRewardedInterstitialAdFailedToShow);
}

// Cleared on opening, so a reward earned from an earlier ad cannot vouch for this one.
void AdmobAdsController::OnRewardedInterstitialAdOpened() { rewardEarned_ = false; }

void AdmobAdsController::OnRewardedInterstitialAdFailedToShow() {
    // Cancelled without asking the facade, since this kind is shown for a reward in the first
    // place.
    Data_Container::RewardedAdCancelled();
    IsRewardedInterstitialAdAvailable();
}

void AdmobAdsController::ShowRewardedInterstitialAd() {
    if (!rewardedInterstitialAd || !rewardedInterstitialAd->CanShowAd()) return;
    Ref<AdmobAdsController> self = this;
    // The callback holds a Ref because the controller may be destroyed while the ad is on screen.
    rewardedInterstitialAd->Show([self](GoogleReward reward) {
        if (AdmobAdsController* me = self.get()) me->OnRewardedInterstitialAdEarnedReward(reward);
    });
    if (ShowAdsController* f = Facade()) f->lastTimeRewardedInterstitialAdCalled = Time::time();
}

void AdmobAdsController::OnRewardedInterstitialAdEarnedReward(GoogleReward) {
    // The reward callback may come from the SDK's thread: everything waits for the main thread.
    OnMain([this] {
        // The close step reads this flag, so the reward step has to run before it; otherwise the
        // close reports a cancelled reward.
        rewardEarned_ = true;
        if (Data_Container* wallet = Data_Container::Instance()) wallet->RewardedAdWatched();
    });
}

void AdmobAdsController::OnRewardedInterstitialAdClosed() {
    OnMain([this] {
        Time::Resume(kAdPause);
        // Closing early, with no reward callback before it, ends the pending reward as cancelled.
        if (!rewardEarned_) Data_Container::RewardedAdCancelled();
        rewardEarned_ = false;
        IsRewardedInterstitialAdAvailable();
        Analysis(AdsAnalyticsController::AdType::admob_rewarded_interstitial);
    });
}

void AdmobAdsController::DestroyRewardedInterstitialAd() {
    if (rewardedInterstitialAd) rewardedInterstitialAd->Destroy();
    rewardedInterstitialAd.reset();
}

// ---- app-open ----

void AdmobAdsController::DestroyAd() {
    if (!appOpenAd_) return;
    LumenDebugExtensions::Log("Destroying app open ad.", this);
    appOpenAd_->Destroy();
    appOpenAd_.reset();
}

void AdmobAdsController::LoadAppOpenAd() {
    // One app-open ad is held at a time, so the old one is released even if its replacement then
    // fails to load.
    if (appOpenAd_) DestroyAd();
    LumenDebugExtensions::Log("Loading app open ad.", this);
    Ref<AdmobAdsController> self = this;
    GoogleFullScreenAd::Load(
        GoogleFullScreenAd::Kind::AppOpen, appOpenAd_id,
        [self](std::shared_ptr<GoogleFullScreenAd> ad, std::optional<AdError> error) {
            MainThread::Post([self, ad, error] {
                AdmobAdsController* me = self.get();
                if (!me) return;
                if (error) {
                    LumenDebugExtensions::LogError(
                        "App open ad failed to load an ad with error : " + error->Message, me);
                    return;
                }
                if (!ad) {
                    LumenDebugExtensions::LogError(
                        "Unexpected error: App open ad load event fired with  null ad and null error.", me);
                    return;
                }
                LumenDebugExtensions::Log(
                    "App open ad loaded with response : " + ad->GetResponseInfo().ToString(), me);
                me->appOpenAd_ = ad;
                // The lifetime is counted from the ad's arrival, not from the request.
                me->expireTime_ = now() + TIMEOUT;
                // Must follow the assignment to appOpenAd_, which the method dereferences.
                me->AttachAppOpenEvents();
                // The first app-open ad of a run shows itself once loaded; later ones stay in the
                // slot until asked for.
                if (!ShowAdsController::isFirstAppOpenAdShown) {
                    ShowAdsController* f = Facade();
                    // With mediation on, the show is put off by five seconds. ShowFirstAppOpen
                    // checks the flag again afterwards, as another network may have set it
                    // meanwhile.
                    if (f && f->doShowMediatedAppOpen)
                        me->Later(kMediatedFirstAppOpenWait, [me] { me->ShowFirstAppOpen(); });
                    else
                        me->ShowFirstAppOpen();
                }
            });
        });
}

// Needs a loaded ad in appOpenAd_, and is called once for each ad, right after it is stored.
void AdmobAdsController::AttachAppOpenEvents() {
    GoogleFullScreenAd& ad = *appOpenAd_;
    // Weak for the same reason as in LoadFullScreen: the ad owns the listener and must not own
    // itself through it.
    std::weak_ptr<GoogleFullScreenAd> weak = appOpenAd_;
    ad.OnAdPaid.AddListener(this, [this, weak](AdValue v) {
        LumenDebugExtensions::Log(PaidText("App open ad", v), this);
        if (auto a = weak.lock(); a)
            if (auto* analytics = AdsAnalyticsController::Instance())
                analytics->PaidAdAnalytics(appOpenAd_id, a->GetResponseInfo(), v);
    });
    // App-open ads are counted on the recorded impression, while the interstitial kinds are
    // counted on closing.
    ad.OnAdImpressionRecorded.AddListener(this, [this] {
        Analysis(AdsAnalyticsController::AdType::admob_appopen);
        LumenDebugExtensions::Log("App open ad recorded an impression.", this);
    });
    ad.OnAdClicked.AddListener(this, [this] { LumenDebugExtensions::Log("App open ad was clicked.", this); });
    ad.OnAdFullScreenContentOpened.AddListener(this, [this] {
        Time::Pause(kAdPause);
        LumenDebugExtensions::Log("App open ad full screen content opened.", this);
    });
    // The black cover stays up two seconds after the ad ends or fails. The facade is looked up
    // only then, as it may have changed or gone.
    auto coverDownLater = [this] {
        Later(2.0f, [] {
            if (ShowAdsController* f = Facade()) f->HideBlackAppOpenCanvas();
        });
    };
    ad.OnAdFullScreenContentClosed.AddListener(this, [this, coverDownLater] {
        Time::Resume(kAdPause);
        LumenDebugExtensions::Log("App open ad full screen content closed.", this);
        // Posted, not called directly, because loading first destroys the very ad whose closed
        // event is being raised.
        OnMain([this] { LoadAppOpenAd(); });
        coverDownLater();
    });
    // No reload here: the next IsAppOpenReadyToShow starts one if this ad can no longer be shown.
    ad.OnAdFullScreenContentFailed.AddListener(this, [this, coverDownLater](AdError e) {
        Time::Resume(kAdPause);
        LumenDebugExtensions::LogError(
            "App open ad failed to open full screen content with error : " + e.Message, this);
        coverDownLater();
    });
}

void AdmobAdsController::ShowFirstAppOpen() {
    if (ShowAdsController::isFirstAppOpenAdShown) return;
    // Set before the show, so a second load or a delayed step arriving later returns at the check
    // above.
    ShowAdsController::isFirstAppOpenAdShown = true;
    if (ShowAdsController* f = Facade()) f->ShowAppOpenAd();
}

bool AdmobAdsController::IsAppOpenReadyToShow() {
    // An ad past its expiry time counts as not ready even if the SDK would still show it. The load
    // then started replaces it, and this call still answers false.
    if (appOpenAd_ && appOpenAd_->CanShowAd() && now() < expireTime_) return true;
    LoadAppOpenAd();
    return false;
}

void AdmobAdsController::ShowAppOpenAd() {
    // Same test as IsAppOpenReadyToShow, but without starting a load.
    if (!(appOpenAd_ && appOpenAd_->CanShowAd() && now() < expireTime_)) {
        LumenDebugExtensions::LogError("App open ad is not ready yet.", this);
        return;
    }
    LumenDebugExtensions::Log("Showing app open ad.", this);
    ShowAdsController* f = Facade();
    // The cover and the waiting time both come from the facade, so without one no ad is shown.
    if (!f) return;
    f->lastTimeAppOpenAdCalled = Time::time();
    // The cover goes up first and the ad follows after the facade's wait.
    f->ShowBlackAppOpenCanvas();
    Later(f->waitTimeToCallAppOpenAfterHideBanner, [this] { ShowAppOpenAdInvoke(); });
}

void AdmobAdsController::ShowAppOpenAdInvoke() {
    // Checked again because the ad may have been replaced or used up during the wait.
    if (appOpenAd_ && appOpenAd_->CanShowAd()) {
        appOpenAd_->Show();
        return;
    }
    // With no ad shown, no close or failure event will come to take the cover down, so it is done
    // here.
    if (ShowAdsController* f = Facade()) f->HideBlackAppOpenCanvas();
}

// ---- banners ----

int AdmobAdsController::HalfCenterWidth(float widthPixels, float dpi) const {
    // An unknown density falls back to 160 dpi, where one density-independent pixel is one screen
    // pixel.
    if (dpi <= 0.0f) dpi = 160.0f;
    // Turns a share of the screen width into density-independent pixels, cutting off the fraction.
    // For 50 percent of 1920 pixels at 320 dpi: 960 pixels, 3 inches, 480 units.
    return static_cast<int>(screenPercentage / 100.0f * widthPixels / dpi * 160.0f);
}

void AdmobAdsController::AttachBannerEvents(BannerView& view) {
    const std::string unit = view.unit();
    // Captured raw by a listener that the view itself holds; a copy of the unit id is captured
    // beside it.
    BannerView* v = &view;
    view.OnAdImpressionRecorded.AddListener(this, [this, unit] {
        auto* a = AdsAnalyticsController::Instance();
        if (!a) return;
        // The banners are told apart by unit id alone, so the first and second counts are separate
        // only if the two ids differ.
        if (unit == _bannerID) a->AdAnalysis(AdsAnalyticsController::BannerAdTypes::_first);
        if (unit == _bannerID_2) a->AdAnalysis(AdsAnalyticsController::BannerAdTypes::_second);
    });
    view.OnAdPaid.AddListener(this, [this, unit, v](AdValue value) {
        LumenDebugExtensions::Log(
            "Banner view paid " + std::to_string(value.Value) + " " + value.CurrencyCode + ".", this);
        if (auto* a = AdsAnalyticsController::Instance())
            a->PaidAdAnalytics(unit, v->GetResponseInfo(), value);
    });
    view.OnBannerAdLoadFailed.AddListener(this, [this, unit](AdError e) {
        LumenDebugExtensions::LogError("Banner '" + unit + "' failed to load: " + e.Message, this);
    });
}

BannerCallStatus AdmobAdsController::RequestBannerAd() {
    // The old view is released before its replacement is created, so two first banners do not
    // exist at once.
    if (bannerView) bannerView.reset();
    AdSize size = AdSize::Banner();
    // The dual layout puts the first banner top right whatever the field held before. The value is
    // kept in the member, where RequestBannerAdSafeNullCheck picks it up later.
    adPosition = AdPosition::TopRight;
    if (bannerCountType() == BannerCountType::SingleBanner) {
        switch (adSize_InSingleMode) {
            case BannerSize::Banner:
                size = AdSize::Banner();
                break;
            case BannerSize::AdaptiveHalfCenter:
                // The width is passed in density-independent pixels, hence the conversion from
                // screen pixels.
                size = AdSize::GetLandscapeAnchoredAdaptiveBannerAdSizeWithWidth(
                    HalfCenterWidth(static_cast<float>(Screen::width()), Screen::dpi()));
                break;
            case BannerSize::MediumRectangle:
                size = AdSize::MediumRectangle();
                break;
            case BannerSize::IABBanner:
                size = AdSize::IABBanner();
                break;
            case BannerSize::Leaderboard:
                size = AdSize::Leaderboard();
                break;
            // AdaptiveBanner lands here and takes the full width.
            default:
                size = AdSize::GetLandscapeAnchoredAdaptiveBannerAdSizeWithWidth(AdSize::FullWidth);
                break;
        }
        adPosition = adPosition_InSingleMode;
    }
    bannerView = std::make_unique<BannerView>(_bannerID, size, adPosition);
    // Attached before LoadAd, so that a failure during loading is heard.
    AttachBannerEvents(*bannerView);
    bannerView->LoadAd();
    // The second banner exists only in the dual layout, with a fixed size and corner that the
    // single-mode settings do not affect.
    if (bannerCountType() == BannerCountType::DualBanner) {
        bannerView_2 = std::make_unique<BannerView>(_bannerID_2, AdSize::Banner(), AdPosition::TopLeft);
        AttachBannerEvents(*bannerView_2);
        bannerView_2->LoadAd();
    }
    if (ShowAdsController* f = Facade()) f->ShowBlackBarBannerCanvas();
    // Done means that the request was made, not that a banner has loaded.
    return BannerCallStatus::Done;
}

// Builds the first banner only if there is none, in the standard size even in single mode, at the
// position last stored in adPosition. The black bar is shown either way.
void AdmobAdsController::RequestBannerAdSafeNullCheck() {
    if (!bannerView) {
        bannerView = std::make_unique<BannerView>(_bannerID, AdSize::Banner(), adPosition);
        AttachBannerEvents(*bannerView);
        bannerView->LoadAd();
    }
    if (ShowAdsController* f = Facade()) f->ShowBlackBarBannerCanvas();
}

BannerCallStatus AdmobAdsController::ShowBannerAd() {
    ShowAdsController* f = Facade();
    // Takes the pointer by reference, because the fallback may fill the first banner's slot while
    // this runs.
    auto showOne = [&](std::unique_ptr<BannerView>& view) {
        if (view) {
            view->Show();
            if (f) f->ShowBlackBarBannerCanvas();
        } else {
            RequestBannerAdSafeNullCheck();  // rebuilds the first banner only
        }
    };
    showOne(bannerView);
    if (bannerCountType() == BannerCountType::DualBanner) showOne(bannerView_2);
    return BannerCallStatus::Done;
}

// The views are kept, so ShowBannerAd can bring them back without a new request.
BannerCallStatus AdmobAdsController::HideBannerAd() {
    if (bannerView) bannerView->Hide();
    if (bannerCountType() == BannerCountType::DualBanner && bannerView_2) bannerView_2->Hide();
    if (ShowAdsController* f = Facade()) f->HideBlackBarBannerCanvas();
    return BannerCallStatus::Done;
}

BannerCallStatus AdmobAdsController::DestroyBannerAd() {
    // Both views go whatever the current layout is, since the count type may have changed after
    // they were made. A later ShowBannerAd then builds the first one again.
    bannerView.reset();
    bannerView_2.reset();
    if (ShowAdsController* f = Facade()) f->DestroyBlackBarBannerCanvas();
    return BannerCallStatus::Done;
}

static Registrar reg([] {
    // The strings are the names by which reflection knows the values, so renaming one breaks data
    // that refers to it by name.
    Enum<AdPosition>("AdPosition", {{"Top", AdPosition::Top},
                                    {"Bottom", AdPosition::Bottom},
                                    {"TopLeft", AdPosition::TopLeft},
                                    {"TopRight", AdPosition::TopRight},
                                    {"BottomLeft", AdPosition::BottomLeft},
                                    {"BottomRight", AdPosition::BottomRight},
                                    {"Center", AdPosition::Center}});
    Enum<BannerSize>("BannerSize", {{"Banner", BannerSize::Banner},
                                    {"AdaptiveBanner", BannerSize::AdaptiveBanner},
                                    {"AdaptiveHalfCenter", BannerSize::AdaptiveHalfCenter},
                                    {"MediumRectangle", BannerSize::MediumRectangle},
                                    {"IABBanner", BannerSize::IABBanner},
                                    {"Leaderboard", BannerSize::Leaderboard}});
    using C = AdmobAdsController;
    Class<C, SingletonBase>("AdmobAdsController")
        .Field("_appId", &C::_appId)
        .Field("appOpenAd_id", &C::appOpenAd_id)
        .Field("_bannerID", &C::_bannerID)
        .Field("adPosition", &C::adPosition)
        .Field("_bannerID_2", &C::_bannerID_2)
        .Field("adPosition_2", &C::adPosition_2)
        .Field("adSize_InSingleMode", &C::adSize_InSingleMode)
        .Field("adPosition_InSingleMode", &C::adPosition_InSingleMode)
        .Field("screenPercentage", &C::screenPercentage)
        .Field("_interstitialID", &C::_interstitialID)
        .Field("_rewarded_interstitialID", &C::_rewarded_interstitialID)
        .Field("OnInterstitialAdClosedEvent", &C::OnInterstitialAdClosedEvent)
        .Field("OnInterstitialAdLoadedEvent", &C::OnInterstitialAdLoadedEvent)
        .Field("OnRewardedInterstitialAdClosedEvent", &C::OnRewardedInterstitialAdClosedEvent)
        .Field("OnRewardedInterstitialAdLoadedEvent", &C::OnRewardedInterstitialAdLoadedEvent)
        .Method("ShowAppOpenAdInvoke", &C::ShowAppOpenAdInvoke)
        .Method("ShowFirstAppOpen", &C::ShowFirstAppOpen);
});

}  // namespace game
