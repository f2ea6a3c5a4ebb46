/*
 * Decides whether an ad may be shown now and which of the two networks shows it. A full-screen
 * request has to pass its switches and the spacing timers, which this code only reads; then the
 * networks are tried in the preferred order and the first with an ad ready takes it. A refused
 * rewarded request also cancels the reward waiting in Data_Container. Start applies the switches
 * before it tries the ad start-up, whose body runs once, when AdMob, MAX and the switches are all
 * ready. Banners go to one chosen network with no fallback to the other.
 */
#include "game/services/ShowAdsController.h"

#include <exception>

#include "app/ReportHooks.h"
#include "engine/core/Reflect.h"
#include "engine/sdk/ads/FakeAdNetwork.h"
#include "engine/sdk/ads/MobileAdsSdk.h"
#include "engine/sdk/analytics/AnalyticsRecord.h"
#include "game/core/flow/SceneLoader.h"
#include "game/core/helpers/LumenDebugExtensions.h"
#include "game/core/saves/Data_Container.h"
#include "game/services/AdDelay.h"
#include "game/services/AdmobAdsController.h"
#include "game/services/ApplovinAdsController.h"

namespace game {

namespace {
constexpr float kAppOpenSpacing = 5.0f;  // seconds after any full-screen ad before an app-open ad
constexpr float kNoticeSeconds = 2.0f;   // the ad-not-available notice stays this long
constexpr int kBannerRetries = 3;        // banner requests retried after 5, 10, 15 s

AdmobAdsController* Admob() { return AdmobAdsController::Instance(); }
ApplovinAdsController* Max() { return ApplovinAdsController::Instance(); }
}  // namespace

bool ShowAdsController::IsInternetAvailable() {
    // An override of false still counts as an override; only an empty optional lets the device's
    // answer through.
    return reachabilityOverride_.value_or(Application::internetReachable());
}

void ShowAdsController::SetInternetReachabilityOverride(std::optional<bool> reachable) {
    reachabilityOverride_ = reachable;
}

void ShowAdsController::SkipLoadingScreen() {
    SceneLoader* loader = FindObjectOfType<SceneLoader>();
    if (!loader) {
        LumenDebugExtensions::Log("SkipLoadingScreen: no scene loader in the loaded scenes");
        return;
    }
    loader->waitTimeToLoad = 1.0f;
}

void ShowAdsController::Awake() {
    Singleton<ShowAdsController>::Awake();
    // The flag is static and outlives the component, so a new run has to clear it; a duplicate
    // instance must leave it alone.
    if (IsRegisteredInstance()) isFirstAppOpenAdShown = false;
}

void ShowAdsController::Start() {
    // A duplicate stops here, otherwise it would add a second pause listener and start the ads as
    // well.
    if (!IsRegisteredInstance()) return;
    // No server switches in this build yet: the scene's switches are the ones that apply.
    if (!ShowAdsFlag_ServerDownload::dataDownloadedFromServerFlag) {
        // This must come before InitialAdsCallForAllNetworks below, which returns early while the
        // flag is false.
        ShowAdsFlag_ServerDownload::dataDownloadedFromServerFlag = true;
        LumenDebugExtensions::Log(
            "ad switches: the scene's switches apply (no server switches in this build)", this);
    }
    Application::onPause().AddListener(this, [this](bool paused) { OnApplicationPause(paused); });
    InitialAdsCallForAllNetworks();
}

// The comparison is strict: with an ad at 100 s and a delay of 10 s, a request at 110 s is refused
// and one at 110.1 s passes. Even a delay of 0 refuses a second request at the same game time. The
// timers start at -30, so a 10 s delay is already over at time 0.
bool ShowAdsController::SpacingPassed(float last, float delay) const { return Time::time() > last + delay; }

// The latest of the three ads decides. With an app-open ad at 40 s, an interstitial at 52 s and a
// rewarded ad at 20 s, a request at 56 s is refused, because 52 + 5 = 57 has not passed.
bool ShowAdsController::AppOpenSpacingPassed() const {
    return SpacingPassed(lastTimeAppOpenAdCalled, kAppOpenSpacing) &&
           SpacingPassed(lastTimeInterstitialAdCalled, kAppOpenSpacing) &&
           SpacingPassed(lastTimeRewardedInterstitialAdCalled, kAppOpenSpacing);
}

// The || stops at the first network that shows an ad, so one call shows at most one, and the
// second network is asked only when the first has none. A wrapper that does not exist counts as
// having no ad. Switches and spacing are the caller's job.
bool ShowAdsController::TryInterstitial(bool admobFirst) {
    AdmobAdsController* admob = Admob();
    ApplovinAdsController* max = Max();
    auto tryAdmob = [&] {
        if (!admob || !admob->IsInterstitialAdAvailable()) return false;
        admob->ShowInterstitialAd();
        return true;
    };
    auto tryMax = [&] {
        if (!max || !max->IsInterstitialAdAvailable()) return false;
        max->ShowInterstitialAd();
        return true;
    };
    return admobFirst ? (tryAdmob() || tryMax()) : (tryMax() || tryAdmob());
}

// The common end of a rewarded request that cannot be met: log the reason, show the notice, drop
// the pending reward. Without the last step the reward id would stay pending with no ad to
// complete it.
void ShowAdsController::RefuseRewarded(const char* why) {
    Log::Warning(this, "rewarded ad not available: {}", why);
    ShowRewardedAdNotAvailablePanel();
    // Nothing will complete this request: the reward waiting on it goes away with it.
    Data_Container::RewardedAdCancelled();
}

void ShowAdsController::ShowInterstitialAd(bool doForceAdmobAd, bool doConsiderAsRewardedAd) {
    // A rewarded request is judged by the rewarded switch and timer alone; the interstitial switch
    // and timers further down do not apply to it.
    if (doConsiderAsRewardedAd) {
        if (!IsInternetAvailable()) return RefuseRewarded("no internet connection");
        if (!showRewardedAdsFlag) return RefuseRewarded("rewarded ads are switched off");
        // Too soon is handled more quietly here than in ShowRewardedAd: the reward is cancelled,
        // but the notice is not shown.
        if (!SpacingPassed(lastTimeRewardedInterstitialAdCalled, rewardedAdDelayTime)) {
            LumenDebugExtensions::Log("rewarded interstitial skipped: too soon after the last rewarded ad",
                                      this);
            Data_Container::RewardedAdCancelled();
            return;
        }
        // Set before a network is asked, so the value already holds while the wrapper shows the
        // ad.
        isCurrentCallIsRewardedCall = true;
        if (!TryInterstitial(doForceAdmobAd)) RefuseRewarded("no network has an ad ready");
        return;
    }
    // A plain interstitial is refused silently, since no reward waits on it. It keeps its distance
    // from app-open ads too: with a delay of 10 s and an app-open ad at 100 s, nothing shows until
    // after 110 s, however old the last interstitial is.
    if (!showInterstitialAdsFlag || !SpacingPassed(lastTimeInterstitialAdCalled, interstitialAdDelayTime) ||
        !SpacingPassed(lastTimeAppOpenAdCalled, interstitialAdDelayTime))
        return;
    isCurrentCallIsRewardedCall = false;
    TryInterstitial(doForceAdmobAd);
}

bool ShowAdsController::ShowRewardedAd(bool doForceAdmobAd) {
    if (!IsInternetAvailable()) {
        RefuseRewarded("no internet connection");
        return false;
    }
    if (!showRewardedAdsFlag) {
        RefuseRewarded("rewarded ads are switched off");
        return false;
    }
    // The same timer also spaces interstitials that count as rewarded, so either kind of rewarded
    // ad holds back the other.
    if (!SpacingPassed(lastTimeRewardedInterstitialAdCalled, rewardedAdDelayTime)) {
        RefuseRewarded("too soon after the last rewarded ad");
        return false;
    }
    isCurrentCallIsRewardedCall = true;
    AdmobAdsController* admob = Admob();
    ApplovinAdsController* max = Max();
    auto tryAdmob = [&] {
        if (!admob || !admob->IsRewardedInterstitialAdAvailable()) return false;
        admob->ShowRewardedInterstitialAd();
        return true;
    };
    auto tryMax = [&] {
        if (!max || !max->IsRewardedAdAvailable()) return false;
        max->ShowRewardedAd();
        return true;
    };
    // The flag only changes the order; the other network is still the fallback. The formats
    // differ: AdMob is asked for a rewarded interstitial, MAX for its rewarded ad.
    const bool shown = doForceAdmobAd ? (tryAdmob() || tryMax()) : (tryMax() || tryAdmob());
    if (!shown) RefuseRewarded("no network has an ad ready");
    return shown;
}

void ShowAdsController::ShowAppOpenAd() {
    // App-open ads need the interstitial master switch as well as their own. A refusal is silent,
    // and no load is requested from here.
    if (!IsInternetAvailable() || !showInterstitialAdsFlag || !showAppOpenAdsFlag || !AppOpenSpacingPassed())
        return;
    AdmobAdsController* admob = Admob();
    ApplovinAdsController* max = Max();
    auto tryAdmob = [&] {
        if (!admob || !admob->IsAppOpenReadyToShow()) return false;
        admob->ShowAppOpenAd();
        SkipLoadingScreen();
        return true;
    };
    auto tryMax = [&] {
        if (!max || !max->IsAppOpenReadyToShow()) return false;
        max->ShowAdIfReady();
        return true;
    };
    // Only the order depends on the switch: when the preferred network has no app-open ad ready,
    // the other one is tried.
    if (doShowMediatedAppOpen) {
        if (!tryMax()) tryAdmob();
    } else {
        if (!tryAdmob()) tryMax();
    }
}

// Both networks load whatever doShowMediatedAppOpen says, so that the fallback in ShowAppOpenAd
// can have an ad ready too.
void ShowAdsController::LoadAppOpenAd() {
    if (AdmobAdsController* admob = Admob()) admob->LoadAppOpenAd();
    if (ApplovinAdsController* max = Max()) max->LoadAppOpenAd();
}

void ShowAdsController::OnApplicationPause(bool paused) {
    LumenDebugExtensions::Log("IsAplicationPaused : " + std::string(paused ? "True" : "False"), this);
    // Only a change from paused to running counts: a first notice of false does nothing, because
    // isApplicationPaused starts as false. This path asks MAX alone and checks only the app-open
    // timer, so a recent interstitial does not hold it back.
    if (isApplicationPaused && !paused && doShowAppOpenAfterAd && showInterstitialAdsFlag &&
        IsInternetAvailable() && SpacingPassed(lastTimeAppOpenAdCalled, kAppOpenSpacing)) {
        if (ApplovinAdsController* max = Max(); max && max->IsAppOpenReadyToShow()) max->ShowAdIfReady();
    }
    // Stored last, because the test above needs the previous state to recognise a return.
    isApplicationPaused = paused;
}

// Safe to call repeatedly: an early return for something not ready leaves the guard flag false, so
// a later call tries again, and once the body has run further calls do nothing.
void ShowAdsController::InitialAdsCallForAllNetworks() {
    if (isInitialAdsCallForAllNetworksAlreadyCalled) return;
    const auto& admobState = AdmobAdsController::isAdmobInitialized;
    // An empty AdMob state (no answer yet) and a false one both count as not ready.
    if (!admobState.value_or(false) || !ApplovinAdsController::IsInitialized() ||
        !ShowAdsFlag_ServerDownload::dataDownloadedFromServerFlag)
        return;
    // The listener holds a Ref and checks it on each event, so a notice that comes after the
    // facade is gone is ignored.
    Ref<ShowAdsController> self = this;
    MobileAds::AppStateChanged().AddListener(this, [self](AppState state) {
        if (ShowAdsController* facade = self.get();
            facade && state == AppState::Foreground && facade->showAppOpenAdsFlag)
            facade->ShowAppOpenAd();
    });
    isInitialAdsCallForAllNetworksAlreadyCalled = true;
    LumenDebugExtensions::Log("ads: both networks and the ad switches are ready", this);

    // Banners depend on their own switch only, so they are requested before the interstitial
    // master switch can end the start-up.
    if (showBannerAdsFlag) LoadBannerAd();
    // With the master switch off nothing below runs: no app-open or rewarded preparation and no
    // InitializeAllAds for MAX.
    if (!showInterstitialAdsFlag) return;
    if (showAppOpenAdsFlag) LoadAppOpenAd();
    AdmobAdsController* admob = Admob();
    ApplovinAdsController* max = Max();
    // The answers of these availability calls are not used; they matter here only for what the
    // wrappers do while answering.
    if (admob) admob->IsInterstitialAdAvailable();
    if (showRewardedAdsFlag) {
        if (admob) admob->IsRewardedInterstitialAdAvailable();
        if (max) max->IsRewardedAdAvailable();
    }
    if (max) max->InitializeAllAds();
}

// ---- banners ----

BannerCallStatus ShowAdsController::LoadBannerAd() {
    if (!showBannerAdsFlag) return BannerCallStatus::NotAllowed;
    // The switch picks one network. If MAX is chosen but not ready, AdMob is not tried instead;
    // the call falls through to the retry.
    if (doShowMediatedBanner) {
        if (ApplovinAdsController* max = Max(); max && ApplovinAdsController::IsInitialized())
            return max->RequestBannerAd();
    } else if (AdmobAdsController* admob = Admob();
               admob && AdmobAdsController::isAdmobInitialized.value_or(false)) {
        return admob->RequestBannerAd();
    }
    // Failed therefore means "not now": a retry may already be scheduled when the caller gets it.
    RetryBannerLater();
    return BannerCallStatus::Failed;
}

void ShowAdsController::RetryBannerLater() {
    // The count is not set back in this code, so the three retries are shared by all LoadBannerAd
    // calls, not granted to each.
    if (bannerLoadCount >= kBannerRetries) {
        LumenDebugExtensions::LogWarning(
            "banner: the network is still not ready after 3 retries; no banner this run", this);
        return;
    }
    ++bannerLoadCount;
    // The wait grows with the count: 1 gives 5 s, 2 gives 10 s, 3 gives 15 s, so the last retry
    // comes about 30 s after the first failure.
    const float wait = 5.0f * static_cast<float>(bannerLoadCount);
    LumenDebugExtensions::Log("banner: network not ready; retry " + std::to_string(bannerLoadCount) + " in " +
                                  std::to_string(static_cast<int>(wait)) + " s",
                              this);
    // The retry goes through LoadBannerAd again, so it rechecks the banner switch and, if the
    // network is still not ready, schedules the next one itself.
    StartCoroutine(AdDelay(wait, [this] { LoadBannerAd(); }));
}

// Takes the matching method of both wrappers and calls the one that doShowMediatedBanner selects
// at that moment. A missing wrapper gives Failed, with no retry.
BannerCallStatus ShowAdsController::BannerCall(const char* what,
                                               BannerCallStatus (AdmobAdsController::*admobCall)(),
                                               BannerCallStatus (ApplovinAdsController::*maxCall)()) {
    try {
        if (doShowMediatedBanner) return Max() ? (Max()->*maxCall)() : BannerCallStatus::Failed;
        return Admob() ? (Admob()->*admobCall)() : BannerCallStatus::Failed;
    } catch (const std::exception& e) {
        // A fault stays here as a status: the button or screen that asked goes on.
        LumenDebugExtensions::LogError(std::string("banner ") + what + " failed: " + e.what(), this);
        return BannerCallStatus::Failed;
    }
}

BannerCallStatus ShowAdsController::ShowBannerAd() {
    if (!showBannerAdsFlag) return BannerCallStatus::NotAllowed;
    return BannerCall("show", &AdmobAdsController::ShowBannerAd, &ApplovinAdsController::ShowBannerAd);
}

// Hiding and destroying skip the banner switch, so a banner already on screen can be removed after
// the switch is turned off.
BannerCallStatus ShowAdsController::HideBannerAd() {
    return BannerCall("hide", &AdmobAdsController::HideBannerAd, &ApplovinAdsController::HideBannerAd);
}

BannerCallStatus ShowAdsController::DestroyBannerAd() {
    return BannerCall("destroy", &AdmobAdsController::DestroyBannerAd,
                      &ApplovinAdsController::DestroyBannerAd);
}

// ---- overlays ----

void ShowAdsController::Show(Ref<GameObject>& instance, const Ref<GameObject>& prefab, const char* what) {
    // The instance is passed by reference and filled in here, so later calls reuse it. Without a
    // template the reference stays empty, and the hide and destroy helpers accept that.
    if (!instance) {
        if (!prefab) {
            Log::Warning("ShowAdsController: no template for the {}; nothing is shown", what);
            return;
        }
        GameObject* made = Object::Instantiate(prefab.get());
        Object::DontDestroyOnLoad(made);
        instance = made;
    }
    instance->SetActive(true);
}

namespace {
void SetActiveIf(Ref<GameObject>& instance, bool active) {
    if (GameObject* go = instance.get()) go->SetActive(active);
}
void DestroyIf(Ref<GameObject>& instance) {
    if (GameObject* go = instance.get()) Object::Destroy(go);
    // Cleared at once, so the next Show builds a new instance from the template.
    instance = nullptr;
}
}  // namespace

void ShowAdsController::ShowBlackBarBannerCanvas() {
    Show(canvasBlackBarInstantiateObject, canvasBlackBarPrefab, "banner bars");
}
void ShowAdsController::HideBlackBarBannerCanvas() { SetActiveIf(canvasBlackBarInstantiateObject, false); }
void ShowAdsController::DestroyBlackBarBannerCanvas() { DestroyIf(canvasBlackBarInstantiateObject); }
void ShowAdsController::ShowBlackAppOpenCanvas() {
    Show(canvasBlackAppOpenInstantiateObject, canvasBlackAppOpenPrefab, "app-open cover");
}
void ShowAdsController::HideBlackAppOpenCanvas() { SetActiveIf(canvasBlackAppOpenInstantiateObject, false); }
void ShowAdsController::DestroyBlackAppOpenCanvas() { DestroyIf(canvasBlackAppOpenInstantiateObject); }

void ShowAdsController::ShowRewardedAdNotAvailablePanel() {
    Show(adNotAvailableCanvasInstance, adNotAvailableCanvasPrefab, "ad-not-available notice");
    // A second notice restarts the time: shown at 0 s and again at 1.5 s, it hides at 3.5 s.
    // Without the stop, the first timer would hide it at 2 s.
    if (noticeHide_) StopCoroutine(noticeHide_);
    noticeHide_ = StartCoroutine(AdDelay(kNoticeSeconds, [this] {
        // The handle is dropped when the timer fires, so a later notice does not try to stop a
        // finished coroutine.
        noticeHide_ = {};
        HideRewardedAdNotAvailablePanel();
    }));
}
void ShowAdsController::HideRewardedAdNotAvailablePanel() {
    SetActiveIf(adNotAvailableCanvasInstance, false);
}
void ShowAdsController::DestroyRewardedAdNotAvailablePanel() { DestroyIf(adNotAvailableCanvasInstance); }

namespace {
// The report's "ads": what the two networks showed, what waits for payment, and what analytics recorded.
nlohmann::json AdsReport() {
    nlohmann::json events = nlohmann::json::array();
    int impressions = 0;
    for (const auto& line : engine::AnalyticsRecord::lines()) {
        // Impressions are counted whatever their sink, and are never listed as events. One
        // "ad_impression" line and one other GameAnalytics line give revenueReports 1 and a single
        // entry in adEvents.
        if (line.event == "ad_impression")
            ++impressions;
        else if (line.sink == "GameAnalytics")
            events.push_back(line.event);
    }
    nlohmann::json r;
    r["shown"] = {{"max", engine::FakeAdNetwork::Max().impressions()},
                  {"admob", engine::FakeAdNetwork::Admob().impressions()}};
    r["onScreen"] = engine::FakeAdNetwork::Max().isShowing() || engine::FakeAdNetwork::Admob().isShowing();
    r["pendingRewardId"] = Data_Container::currentRewardedAdId;
    r["analytics"] = {{"adEvents", events}, {"revenueReports", impressions}};
    return r;
}
}  // namespace

// Runs during static initialisation. Run-time state such as the spacing timers and overlay
// instances is left out of the registered fields.
static Registrar reg([] {
    app::ReportHooks::Set("ads", &AdsReport);
    Enum<BannerCountType>("BannerCountType", {{"SingleBanner", BannerCountType::SingleBanner},
                                              {"DualBanner", BannerCountType::DualBanner}});
    using C = ShowAdsController;
    Class<C, SingletonBase>("ShowAdsController")
        .Field("showInterstitialAdsFlag", &C::showInterstitialAdsFlag)
        .Field("showAppOpenAdsFlag", &C::showAppOpenAdsFlag)
        .Field("showRewardedAdsFlag", &C::showRewardedAdsFlag)
        .Field("showBannerAdsFlag", &C::showBannerAdsFlag)
        .Field("showCustomNativeAdsFlag", &C::showCustomNativeAdsFlag)
        .Field("doShowMediatedBanner", &C::doShowMediatedBanner)
        .Field("doShowMediatedAppOpen", &C::doShowMediatedAppOpen)
        .Field("doShowAppOpenAfterAd", &C::doShowAppOpenAfterAd)
        .Field("doShowInGameAds", &C::doShowInGameAds)
        .Field("inGameAdsDelayTime", &C::inGameAdsDelayTime)
        .Field("isAdmobLimited", &C::isAdmobLimited)
        .Field("doShowAdsOnVehiclePickup", &C::doShowAdsOnVehiclePickup)
        .Field("interstitialAdDelayTime", &C::interstitialAdDelayTime)
        .Field("rewardedAdDelayTime", &C::rewardedAdDelayTime)
        .Field("bannerCountType", &C::bannerCountType)
        .Field("canvasBlackBarPrefab", &C::canvasBlackBarPrefab)
        .Field("canvasBlackAppOpenPrefab", &C::canvasBlackAppOpenPrefab)
        .Field("adNotAvailableCanvasPrefab", &C::adNotAvailableCanvasPrefab)
        .Field("waitTimeToCallAppOpenAfterHideBanner", &C::waitTimeToCallAppOpenAfterHideBanner)
        .Method("LoadAppOpenAd", &C::LoadAppOpenAd)
        .Method("ShowAppOpenAd", &C::ShowAppOpenAd)
        .Method("HideRewardedAdNotAvailablePanel", &C::HideRewardedAdNotAvailablePanel)
        .Method("HideBlackAppOpenCanvas", &C::HideBlackAppOpenCanvas);
});

}  // namespace game
