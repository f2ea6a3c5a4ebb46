/*
 * Runs interstitial, rewarded, app-open and banner ads through the MAX SDK. Start subscribes to
 * the initialised event and starts the SDK once consent is taken; that event then leads to the
 * app-open subscriptions and the facade's first ad calls. SDK events are posted to the main
 * thread, where they pause or resume the game, update the load flags and report to analytics and
 * the wallet. For interstitial and rewarded ads the availability checks also start loads, so
 * retries and reloads go through them. The facade's isCurrentCallIsRewardedCall decides whether an
 * interstitial counts as a rewarded ad.
 */
#include "game/services/ApplovinAdsController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/MainThread.h"
#include "engine/core/Reflect.h"
#include "engine/sdk/ads/MaxSdk.h"
#include "game/core/helpers/CoroutineExtensions.h"
#include "game/core/helpers/LumenDebugExtensions.h"
#include "game/core/saves/Data_Container.h"
#include "game/services/AdDelay.h"
#include "game/services/AdsAnalyticsController.h"

namespace game {

namespace {
// Pausing and resuming must name the same reason, so both take it from here.
constexpr const char* kAdPause = "ad";
constexpr int kInterstitialFastRetries = 4;  // retries after 2, 4, 8, 16 s; later ones wait the ceiling

// Can be null; the callers test the result before using it.
ShowAdsController* Facade() { return ShowAdsController::Instance(); }
void Analysis(AdsAnalyticsController::AdType t) {
    if (auto* a = AdsAnalyticsController::Instance()) a->AdAnalysis(t);
}
void Paid(const std::string& unit, const MaxAdInfo& info) {
    if (auto* a = AdsAnalyticsController::Instance()) a->PaidAdAnalytics(unit, info);
}
}  // namespace

bool ApplovinAdsController::IsInitialized() { return MaxSdk::IsInitialized(); }

// Without a facade the dual layout is assumed, so show, hide and destroy then address both banner
// ids.
BannerCountType ApplovinAdsController::bannerCountType() const {
    ShowAdsController* f = Facade();
    return f ? f->bannerCountType : BannerCountType::DualBanner;
}

bool ApplovinAdsController::IsInternetAvailable() { return ShowAdsController::IsInternetAvailable(); }

// Doubles the wait with each attempt: 1 gives 2 s, 2 gives 4 s, 3 gives 8 s, up to the clamp at
// kMaxBackoffExponent. Zero or a negative count gives 1 s.
float ApplovinAdsController::RetryDelay(int attempts) {
    return std::pow(2.0f, static_cast<float>(std::clamp(attempts, 0, kMaxBackoffExponent)));
}

// The step runs later, when this controller may already be gone. The Ref is tested first and the
// step dropped in that case, which is what lets the handlers below capture a plain this.
void ApplovinAdsController::OnMain(std::function<void()> step) {
    Ref<ApplovinAdsController> self = this;
    MainThread::Post([self, step = std::move(step)] {
        if (self) step();
    });
}

void ApplovinAdsController::Later(float seconds, std::function<void()> step) {
    StartCoroutine(AdDelay(seconds, std::move(step)));
}

// A duplicate instance leaves before subscribing, so SDK events are not handled twice. The
// listener and the key are in place before InitializeSdk can run, so the initialised event cannot
// be missed.
void ApplovinAdsController::Start() {
    if (!IsRegisteredInstance()) return;
    MaxSdk::OnSdkInitializedEvent().AddListener(this,
                                                [this] { OnMain([this] { InitialAdsCallForApplovin(); }); });
    MaxSdk::SetSdkKey(MaxSdkKey);
    // Without the waiter there is no way to know that consent was taken, so the SDK stays off. The
    // interstitial and rewarded availability checks then return false without asking for a load.
    if (auto* waiter = CoroutineExtensions::Instance()) {
        waiter->WaitUntilConsentIsTaken([] { MaxSdk::InitializeSdk(); });
    } else {
        LumenDebugExtensions::LogWarning(
            "MAX: no CoroutineExtensions to wait for consent; the SDK is not started", this);
    }
}

// If the controller goes while an ad shows, OnMain drops the step that would have resumed the
// game, so the pause is released here.
void ApplovinAdsController::OnDestroy() {
    Time::Resume(kAdPause);
    Singleton<ApplovinAdsController>::OnDestroy();
}

// The flag keeps a second call from adding the app-open listeners again, which would double the
// pauses, reloads and reports. The facade call at the end is made every time.
void ApplovinAdsController::InitialAdsCallForApplovin() {
    if (!appOpenSubscribed_) {
        appOpenSubscribed_ = true;
        auto& e = MaxSdk::AppOpen();
        // The game resumes and the next ad is requested at once, while the cover stays two seconds
        // longer.
        e.OnAdHiddenEvent.AddListener(this, [this](std::string, MaxAdInfo) {
            OnMain([this] {
                EndFullScreen();
                LoadAppOpenAd();
                Later(2.0f, [] {
                    if (ShowAdsController* f = Facade()) f->HideBlackAppOpenCanvas();
                });
            });
        });
        // Shows an app-open ad by itself only once: the shared flag is set before the show, so
        // later loads just leave an ad ready. While doShowMediatedAppOpen is off the flag stays
        // unset, and a later load can still trigger the first show.
        e.OnAdLoadedEvent.AddListener(this, [this](std::string, MaxAdInfo) {
            OnMain([] {
                ShowAdsController* f = Facade();
                if (!ShowAdsController::isFirstAppOpenAdShown && f && f->doShowMediatedAppOpen) {
                    ShowAdsController::isFirstAppOpenAdShown = true;
                    f->ShowAppOpenAd();
                }
            });
        });
        // The pause starts when the ad reports it is on screen, not when the show is requested, so
        // an ad that never appears does not hold the game.
        e.OnAdDisplayedEvent.AddListener(this, [this](std::string unit, MaxAdInfo) {
            OnMain([this, unit] {
                Time::Pause(kAdPause);
                LumenDebugExtensions::Log("MAX app open ad displayed: " + unit, this);
                Analysis(AdsAnalyticsController::AdType::mediated_appopen);
            });
        });
        e.OnAdDisplayFailedEvent.AddListener(this, [this](std::string, MaxErrorInfo error, MaxAdInfo) {
            // Nothing else would take the cover down: it goes with the failure.
            OnMain([this, error] {
                LumenDebugExtensions::LogError("MAX app open ad failed to display: " + error.Message, this);
                EndFullScreen();
                if (ShowAdsController* f = Facade()) f->HideBlackAppOpenCanvas();
            });
        });
        // No retry is timed here, unlike the interstitial and rewarded ads; the next load comes
        // from a later readiness check or show attempt.
        e.OnAdLoadFailedEvent.AddListener(this, [this](std::string, MaxErrorInfo error) {
            OnMain([this, error] {
                LumenDebugExtensions::Log("MAX app open ad failed to load: " + error.Message, this);
            });
        });
        e.OnAdRevenuePaidEvent.AddListener(
            this, [this](std::string unit, MaxAdInfo info) { OnMain([unit, info] { Paid(unit, info); }); });
    }
    OnMain([] {
        if (ShowAdsController* f = Facade()) f->InitialAdsCallForAllNetworks();
    });
}

// Needs the SDK started, the server's ad flags downloaded and a facade. If one is missing it
// returns with its own flag still unset, so a later call can complete the work. The flag is set
// even when an ad kind is switched off; that kind can still be set up on demand by its load
// method.
void ApplovinAdsController::InitializeAllAds() {
    ShowAdsController* f = Facade();
    if (isLocallyInitializedFlag || !IsInitialized() ||
        !ShowAdsFlag_ServerDownload::dataDownloadedFromServerFlag || !f)
        return;
    if (f->showInterstitialAdsFlag) InitializeInterstitialAds();
    if (f->showRewardedAdsFlag) InitializeRewardedAds();
    isLocallyInitializedFlag = true;
}

// Used by both the hidden and the display-failed handlers; in the second case no pause may have
// been made.
void ApplovinAdsController::EndFullScreen() { Time::Resume(kAdPause); }

// ---- interstitial ----

void ApplovinAdsController::InitializeInterstitialAds() {
    if (interstitialInitializedLocally) return;
    interstitialInitializedLocally = true;
    auto& e = MaxSdk::Interstitial();
    e.OnAdLoadedEvent.AddListener(this, [this](std::string, MaxAdInfo) {
        OnMain([this] {
            LumenDebugExtensions::Log("Interstitial loaded", this);
            interstitialRetryAttempt = 0;
            isInterstitialInProgress = false;
        });
    });
    // Failures 1 to 4 in a row wait 2, 4, 8 and 16 s; the fifth jumps straight to the exponent
    // kMaxBackoffExponent. The retry goes through the availability check, so it loads nothing if
    // an ad is ready or a load is already running. If the device is offline at that moment, it
    // also asks for nothing, and the next availability call takes over.
    e.OnAdLoadFailedEvent.AddListener(this, [this](std::string, MaxErrorInfo) {
        OnMain([this] {
            ++interstitialRetryAttempt;
            isInterstitialInProgress = false;
            // Past the fast retries the wait stays at the ceiling instead of giving up for the run.
            const int exponent = interstitialRetryAttempt <= kInterstitialFastRetries
                                     ? interstitialRetryAttempt
                                     : kMaxBackoffExponent;
            Later(RetryDelay(exponent), [this] { IsInterstitialAdAvailable(); });
        });
    });
    // If the interstitial stood in for a rewarded ad, the player's waiting reward is cancelled,
    // since no impression will be paid for.
    e.OnAdDisplayFailedEvent.AddListener(this, [this](std::string, MaxErrorInfo, MaxAdInfo) {
        OnMain([this] {
            EndFullScreen();
            if (ShowAdsController* f = Facade(); f && f->isCurrentCallIsRewardedCall)
                Data_Container::RewardedAdCancelled();
            RetryAdLoadingOnFailedToShow();
        });
    });
    e.OnAdHiddenEvent.AddListener(this, [this](std::string, MaxAdInfo) {
        OnMain([this] {
            EndFullScreen();
            LumenDebugExtensions::Log("Interstitial dismissed", this);
            isInterstitialInProgress = false;
            IsInterstitialAdAvailable();
        });
    });
    e.OnAdRevenuePaidEvent.AddListener(this, [this](std::string unit, MaxAdInfo info) {
        OnMain([unit, info] {
            Paid(unit, info);
            // An interstitial shown as rewarded pays when its impression is paid for.
            ShowAdsController* f = Facade();
            if (f && f->isCurrentCallIsRewardedCall)
                if (Data_Container* wallet = Data_Container::Instance()) wallet->RewardedAdWatched();
        });
    });
    // The facade's flag is read when this step runs, so it must still describe the ad on screen.
    e.OnAdDisplayedEvent.AddListener(this, [this](std::string, MaxAdInfo) {
        OnMain([] {
            Time::Pause(kAdPause);
            ShowAdsController* f = Facade();
            Analysis(f && f->isCurrentCallIsRewardedCall
                         ? AdsAnalyticsController::AdType::mediated_interstitial_adrewarded
                         : AdsAnalyticsController::AdType::mediated_interstitial);
        });
    });
    // Skips the request if a load is already running, so that two loads do not overlap.
    if (!isInterstitialInProgress) {
        isInterstitialInProgress = true;
        MaxSdk::LoadInterstitial(InterstitialAdUnitId);
    }
}

// False can mean that a load has just been started, so callers ask again later. The connection and
// SDK checks come first because a load request makes sense only after both.
bool ApplovinAdsController::IsInterstitialAdAvailable() {
    if (!IsInternetAvailable() || !IsInitialized()) return false;
    if (MaxSdk::IsInterstitialReady(InterstitialAdUnitId)) return true;
    if (!isInterstitialInProgress) LoadInterstitial();
    return false;
}

// The first call goes through InitializeInterstitialAds, which requests the load itself; returning
// there avoids a second request.
void ApplovinAdsController::LoadInterstitial() {
    if (!interstitialInitializedLocally) {
        InitializeInterstitialAds();
        return;
    }
    isInterstitialInProgress = true;
    MaxSdk::LoadInterstitial(InterstitialAdUnitId);
}

void ApplovinAdsController::ShowInterstitialAd() {
    if (!MaxSdk::IsInterstitialReady(InterstitialAdUnitId)) return;
    MaxSdk::ShowInterstitial(InterstitialAdUnitId);
    // The time is noted only after a show was really requested, so a call with no ad ready does
    // not push back the next one. Rewarded and plain interstitials keep separate times.
    if (ShowAdsController* f = Facade()) {
        if (f->isCurrentCallIsRewardedCall)
            f->lastTimeRewardedInterstitialAdCalled = Time::time();
        else
            f->lastTimeInterstitialAdCalled = Time::time();
    }
}

// The flag has to be cleared first, because the availability check starts no load while it is set.
void ApplovinAdsController::RetryAdLoadingOnFailedToShow() {
    isInterstitialInProgress = false;
    IsInterstitialAdAvailable();
}

// ---- rewarded ----

void ApplovinAdsController::InitializeRewardedAds() {
    if (rewardedInitializedLocally) return;
    rewardedInitializedLocally = true;
    auto& e = MaxSdk::Rewarded();
    e.OnAdLoadedEvent.AddListener(this, [this](std::string, MaxAdInfo) {
        OnMain([this] {
            LumenDebugExtensions::Log("Rewarded ad loaded", this);
            rewardedRetryAttempt = 0;
            isRewardedInProgress = false;
        });
    });
    // The wait doubles with each failure in a row, 2 s, 4 s, 8 s, until RetryDelay's clamp holds
    // it. A successful load sets the count back to 0.
    e.OnAdLoadFailedEvent.AddListener(this, [this](std::string, MaxErrorInfo) {
        OnMain([this] {
            ++rewardedRetryAttempt;
            isRewardedInProgress = false;
            Later(RetryDelay(rewardedRetryAttempt), [this] { IsRewardedAdAvailable(); });
        });
    });
    // The cancel needs no condition here, since a rewarded ad is shown for a reward and a failed
    // one cannot pay it.
    e.OnAdDisplayFailedEvent.AddListener(this, [this](std::string, MaxErrorInfo, MaxAdInfo) {
        OnMain([this] {
            EndFullScreen();
            Data_Container::RewardedAdCancelled();
            RetryRewardedAdOnFailedToDisplay();
        });
    });
    e.OnAdDisplayedEvent.AddListener(this, [this](std::string, MaxAdInfo) {
        OnMain([this] {
            Time::Pause(kAdPause);
            // Cleared for each new ad, so a reward paid by the previous one cannot hide that this
            // one was closed early.
            rewardPaid_ = false;
            Analysis(AdsAnalyticsController::AdType::mediated_rewarded);
        });
    });
    e.OnAdClickedEvent.AddListener(this, [](std::string, MaxAdInfo) {});
    // Relies on the reward event coming before the hidden one: reward then hidden finds
    // rewardPaid_ true and skips the cancel, while hidden alone finds it false and cancels.
    e.OnAdHiddenEvent.AddListener(this, [this](std::string, MaxAdInfo) {
        OnMain([this] {
            EndFullScreen();
            // Closed before the reward: the waiting reward is cancelled, not left for a later ad.
            if (!rewardPaid_) Data_Container::RewardedAdCancelled();
            ReloadRewardedAdOnFinished();
        });
    });
    e.OnAdReceivedRewardEvent.AddListener(this, [this](std::string, MaxReward, MaxAdInfo) {
        OnMain([this] {
            LumenDebugExtensions::Log("Rewarded ad received reward", this);
            rewardPaid_ = true;
            if (Data_Container* wallet = Data_Container::Instance()) wallet->RewardedAdWatched();
        });
    });
    // Only reports the revenue; paying the player here as well would give the reward twice.
    e.OnAdRevenuePaidEvent.AddListener(
        this, [this](std::string unit, MaxAdInfo info) { OnMain([unit, info] { Paid(unit, info); }); });
    if (!isRewardedInProgress) {
        isRewardedInProgress = true;
        MaxSdk::LoadRewardedAd(RewardedAdUnitId);
    }
}

// Works like the interstitial check: a false answer may have started a load for a later call.
bool ApplovinAdsController::IsRewardedAdAvailable() {
    if (!IsInternetAvailable() || !IsInitialized()) return false;
    if (MaxSdk::IsRewardedAdReady(RewardedAdUnitId)) return true;
    if (!isRewardedInProgress) LoadRewardedAd();
    return false;
}

// As with interstitials, the set-up call makes the first request itself, so this returns without a
// second one.
void ApplovinAdsController::LoadRewardedAd() {
    if (!rewardedInitializedLocally) {
        InitializeRewardedAds();
        return;
    }
    isRewardedInProgress = true;
    MaxSdk::LoadRewardedAd(RewardedAdUnitId);
}

void ApplovinAdsController::ShowRewardedAd() {
    if (!MaxSdk::IsRewardedAdReady(RewardedAdUnitId)) return;
    MaxSdk::ShowRewardedAd(RewardedAdUnitId);
    // Shares this time with interstitials shown as rewarded, so both count as the last rewarded
    // ad.
    if (ShowAdsController* f = Facade()) f->lastTimeRewardedInterstitialAdCalled = Time::time();
}

// Neither this nor the next method resets isRewardedInProgress: the loaded event already cleared
// it before the ad could be shown, so the check is free to load the next one.
void ApplovinAdsController::RetryRewardedAdOnFailedToDisplay() { IsRewardedAdAvailable(); }
void ApplovinAdsController::ReloadRewardedAdOnFinished() { IsRewardedAdAvailable(); }

// ---- app-open ----

bool ApplovinAdsController::IsAppOpenReadyToShow() {
    if (MaxSdk::IsAppOpenAdReady(AppOpenAdUnitId)) return true;
    LoadAppOpenAd();
    return false;
}

void ApplovinAdsController::LoadAppOpenAd() { MaxSdk::LoadAppOpenAd(AppOpenAdUnitId); }

// Shows in steps: raise the cover, wait, then call ShowAppOpenAdInvoke. Without a facade there is
// neither a cover nor a wait time, so nothing is shown.
void ApplovinAdsController::ShowAdIfReady() {
    if (!MaxSdk::IsAppOpenAdReady(AppOpenAdUnitId)) {
        LoadAppOpenAd();
        return;
    }
    ShowAdsController* f = Facade();
    if (!f) return;
    f->lastTimeAppOpenAdCalled = Time::time();
    f->ShowBlackAppOpenCanvas();
    // The cover comes down after a while even when the ad never says it ended.
    const int token = ++appOpenCoverToken_;
    Later(kAppOpenCoverTimeout, [this, token] {
        if (token != appOpenCoverToken_) return;
        if (ShowAdsController* facade = Facade()) facade->HideBlackAppOpenCanvas();
    });
    Later(f->waitTimeToCallAppOpenAfterHideBanner, [this] { ShowAppOpenAdInvoke(); });
}

// Checks readiness again because the ad was last checked before the wait.
void ApplovinAdsController::ShowAppOpenAdInvoke() {
    if (!MaxSdk::IsAppOpenAdReady(AppOpenAdUnitId)) {
        // Lost while the cover went up: nothing will report hidden, so the cover goes now.
        if (ShowAdsController* f = Facade()) f->HideBlackAppOpenCanvas();
        return;
    }
    MaxSdk::ShowAppOpenAd(AppOpenAdUnitId);
}

// ---- banners ----

BannerCallStatus ApplovinAdsController::RequestBannerAd() {
    if (!IsInternetAvailable()) return BannerCallStatus::NoNetwork;
    if (bannerCountType() == BannerCountType::DualBanner) {
        MaxSdk::CreateBanner(BannerAdUnitId_1, MaxSdk::BannerPosition::TopLeft);
        MaxSdk::SetBannerBackgroundColor(BannerAdUnitId_1, Color(0, 0, 0, 0));
        MaxSdk::CreateBanner(BannerAdUnitId_2, MaxSdk::BannerPosition::TopRight);
        MaxSdk::SetBannerBackgroundColor(BannerAdUnitId_2, Color(0, 0, 0, 0));
    } else {
        MaxSdk::CreateBanner(BannerAdUnitId_1, MaxSdk::BannerPosition::TopCenter);
        MaxSdk::SetBannerBackgroundColor(BannerAdUnitId_1, Color(0, 0, 0, 1));
    }
    // Banners may be requested again, for instance after DestroyBannerAd, but the listeners are
    // added once; a second set would report each load and payment twice.
    if (!bannerSubscribed_) {
        bannerSubscribed_ = true;
        auto& e = MaxSdk::Banner();
        // A banner appears when its load is reported, so RequestBannerAd needs no show call after
        // it. The unit id tells which of the two loaded and picks the event name.
        e.OnAdLoadedEvent.AddListener(this, [this](std::string unit, MaxAdInfo) {
            OnMain([this, unit] {
                ShowBannerAdIndividual(unit);
                if (auto* a = AdsAnalyticsController::Instance()) {
                    if (unit == BannerAdUnitId_1)
                        a->AdAnalysis(AdsAnalyticsController::BannerAdTypes::_first);
                    if (unit == BannerAdUnitId_2)
                        a->AdAnalysis(AdsAnalyticsController::BannerAdTypes::_second);
                }
                LumenDebugExtensions::Log("Banner ad loaded", this);
            });
        });
        e.OnAdLoadFailedEvent.AddListener(this, [this](std::string, MaxErrorInfo error) {
            OnMain([this, error] {
                LumenDebugExtensions::LogError(
                    "Banner ad failed to load with error code: " + error.CodeName(), this);
            });
        });
        e.OnAdClickedEvent.AddListener(this, [this](std::string, MaxAdInfo) {
            OnMain([this] { LumenDebugExtensions::Log("Banner ad clicked", this); });
        });
        e.OnAdRevenuePaidEvent.AddListener(this, [this](std::string unit, MaxAdInfo info) {
            OnMain([this, unit, info] {
                LumenDebugExtensions::Log("Banner ad revenue paid", this);
                Paid(unit, info);
            });
        });
    }
    return BannerCallStatus::Done;
}

// Showing and auto-refresh go together, so a banner brought back after a hide also has its refresh
// started.
void ApplovinAdsController::ShowBannerAdIndividual(const std::string& bannerAdId) {
    MaxSdk::ShowBanner(bannerAdId);
    MaxSdk::StartBannerAutoRefresh(bannerAdId);
}

BannerCallStatus ApplovinAdsController::ShowBannerAd() {
    ShowBannerAdIndividual(BannerAdUnitId_1);
    if (bannerCountType() == BannerCountType::DualBanner) ShowBannerAdIndividual(BannerAdUnitId_2);
    return BannerCallStatus::Done;
}

// Goes by the current banner count, as ShowBannerAd and DestroyBannerAd do. The count should stay
// as it was at the request: a change from dual to single in between leaves the second banner
// untouched.
BannerCallStatus ApplovinAdsController::HideBannerAd() {
    MaxSdk::HideBanner(BannerAdUnitId_1);
    if (bannerCountType() == BannerCountType::DualBanner) MaxSdk::HideBanner(BannerAdUnitId_2);
    return BannerCallStatus::Done;
}

// The subscriptions stay in place, so banners created by a later request are served by the same
// listeners.
BannerCallStatus ApplovinAdsController::DestroyBannerAd() {
    MaxSdk::DestroyBanner(BannerAdUnitId_1);
    if (bannerCountType() == BannerCountType::DualBanner) MaxSdk::DestroyBanner(BannerAdUnitId_2);
    return BannerCallStatus::Done;
}

// Each string repeats a member's name by hand, so renaming a member does not change the name it is
// registered under.
static Registrar reg([] {
    using C = ApplovinAdsController;
    Class<C, SingletonBase>("ApplovinAdsController")
        .Field("MaxSdkKey", &C::MaxSdkKey)
        .Field("AppOpenAdUnitId", &C::AppOpenAdUnitId)
        .Field("BannerAdUnitId_1", &C::BannerAdUnitId_1)
        .Field("BannerAdUnitId_2", &C::BannerAdUnitId_2)
        .Field("InterstitialAdUnitId", &C::InterstitialAdUnitId)
        .Field("RewardedAdUnitId", &C::RewardedAdUnitId)
        .Method("ShowAppOpenAdInvoke", &C::ShowAppOpenAdInvoke)
        .Method("RetryAdLoadingOnFailedToShow", &C::RetryAdLoadingOnFailedToShow)
        .Method("RetryRewardedAdOnFailedToDisplay", &C::RetryRewardedAdOnFailedToDisplay)
        .Method("ReloadRewardedAdOnFinished", &C::ReloadRewardedAdOnFinished);
});

}  // namespace game
