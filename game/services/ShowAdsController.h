#pragma once
// The single ad entry point of the game (the ad facade). Every ad request of any subsystem goes through
// it: it owns the ad switches, the spacing timers (game time, scaled), the order in which the two ad
// networks are tried, the app-open rules, banner requests, the three full-screen overlay canvases, and
// whether the full-screen ad now requested earns a reward. The network wrappers (AdmobAdsController,
// ApplovinAdsController) write the spacing timers when they show an ad and pay rewards through
// Data_Container::RewardedAdWatched on completion.
//
// Until the server's ad switches exist in the game, the switches set on this component in the scene
// apply and count as applied once it starts.
#include <optional>

#include "game/core/helpers/Singleton.h"
#include "game/services/ShowAdsFlag_ServerDownload.h"

namespace game {

class AdmobAdsController;
class ApplovinAdsController;

enum class BannerCountType { SingleBanner = 0, DualBanner = 1 };

/// What a banner call did; faults are logged and answered here instead of reaching UI handlers.
enum class BannerCallStatus { Done = 0, NotAllowed = 1, NoNetwork = 2, Failed = 3 };

class ShowAdsController : public Singleton<ShowAdsController> {
public:
    // ---- switches (scene-set; replaced by the server's once they arrive) ----
    bool showInterstitialAdsFlag =
        false;  ///< master switch: interstitials, app-open, periodic ads, MAX start-up
    bool showAppOpenAdsFlag = false;
    bool showRewardedAdsFlag = false;
    bool showBannerAdsFlag = false;
    bool showCustomNativeAdsFlag = false;   ///< the game's own cross-promotion panels
    bool doShowMediatedBanner = false;      ///< banners from MAX instead of AdMob
    bool doShowMediatedAppOpen = false;     ///< app-open ads try MAX first
    bool doShowAppOpenAfterAd = false;      ///< a MAX app-open ad when the game comes back from a pause
    bool doShowInGameAds = false;           ///< periodic gameplay ads
    float inGameAdsDelayTime = 90.0f;       ///< seconds between periodic ads
    bool isAdmobLimited = false;            ///< periodic ads prefer MAX
    bool doShowAdsOnVehiclePickup = false;  ///< an interstitial when the player enters a car or bike

    // ---- spacing (seconds of scaled game time) ----
    float interstitialAdDelayTime = 10.0f;
    float rewardedAdDelayTime = 30.0f;
    float lastTimeInterstitialAdCalled = -30.0f;
    float lastTimeRewardedInterstitialAdCalled = -30.0f;
    float lastTimeAppOpenAdCalled = -30.0f;

    BannerCountType bannerCountType = BannerCountType::DualBanner;
    bool isCurrentCallIsRewardedCall = false;  ///< the full-screen ad now requested earns a reward

    Ref<GameObject> canvasBlackBarPrefab, canvasBlackBarInstantiateObject;
    Ref<GameObject> canvasBlackAppOpenPrefab, canvasBlackAppOpenInstantiateObject;
    Ref<GameObject> adNotAvailableCanvasPrefab, adNotAvailableCanvasInstance;

    static inline bool isFirstAppOpenAdShown = false;  ///< the first app-open ad of this run was asked for
    bool isInitialAdsCallForAllNetworksAlreadyCalled = false;
    bool isApplicationPaused = false;
    float waitTimeToCallAppOpenAfterHideBanner =
        0.5f;                 ///< seconds between the black cover and an app-open ad
    int bannerLoadCount = 0;  ///< banner request retries made so far

    /// The common request. `doConsiderAsRewardedAd` counts it as a rewarded ad (rewarded switch and
    /// spacing, reward on completion); `doForceAdmobAd` tries AdMob first.
    void ShowInterstitialAd(bool doForceAdmobAd, bool doConsiderAsRewardedAd);
    /// A true rewarded format (MAX rewarded, AdMob rewarded interstitial); true when one was shown.
    bool ShowRewardedAd(bool doForceAdmobAd);
    void ShowAppOpenAd();
    void LoadAppOpenAd();
    BannerCallStatus LoadBannerAd();
    BannerCallStatus ShowBannerAd();
    BannerCallStatus HideBannerAd();
    BannerCallStatus DestroyBannerAd();
    /// Start-up of ads, once AdMob, MAX and the ad switches are all ready (whichever comes last calls it).
    void InitialAdsCallForAllNetworks();
    /// The app's pause notice (focus lost / regained).
    void OnApplicationPause(bool paused);

    /// True when the device reports any network reachability (the engine's, which --offline turns
    /// off), unless a reachability override is set.
    static bool IsInternetAvailable();
    /// Replaces the device's reachability with `reachable` (tests, connectivity simulations); nothing
    /// (std::nullopt) goes back to the device's answer.
    static void SetInternetReachabilityOverride(std::optional<bool> reachable);
    /// Shortens the loading screen after an app-open ad: the scene loader found in the loaded scenes
    /// gets waitTimeToLoad = 1 s. Nothing when there is no loader.
    static void SkipLoadingScreen();

    // ---- overlays: show makes the instance from its template on first use (kept across scene loads) ----
    void ShowBlackBarBannerCanvas();
    void HideBlackBarBannerCanvas();
    void DestroyBlackBarBannerCanvas();
    void ShowBlackAppOpenCanvas();
    void HideBlackAppOpenCanvas();
    void DestroyBlackAppOpenCanvas();
    /// Shown, then hidden 2 s (real time) later.
    void ShowRewardedAdNotAvailablePanel();
    void HideRewardedAdNotAvailablePanel();
    void DestroyRewardedAdNotAvailablePanel();

    void Awake() override;
    void Start() override;

private:
    bool SpacingPassed(float last, float delay) const;
    bool AppOpenSpacingPassed() const;
    /// Tries the two networks' interstitials in order; true when one was shown.
    bool TryInterstitial(bool admobFirst);
    void RefuseRewarded(const char* why);
    void RetryBannerLater();
    /// The chosen network's banner call; a fault is logged and answered as Failed.
    BannerCallStatus BannerCall(const char* what, BannerCallStatus (AdmobAdsController::*admobCall)(),
                                BannerCallStatus (ApplovinAdsController::*maxCall)());
    static void Show(Ref<GameObject>& instance, const Ref<GameObject>& prefab, const char* what);

    CoroutineHandle noticeHide_;
    static inline std::optional<bool> reachabilityOverride_;
};

}  // namespace game
