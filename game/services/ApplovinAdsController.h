#pragma once
// The MAX mediation wrapper of the ad facade: starts the SDK once consent is settled, loads and re-loads
// interstitial, rewarded and app-open ads with retries and back-off, shows them on the facade's request,
// creates one or two banners, and turns the SDK's callbacks into analytics events, spacing times and
// rewards. The SDK may call back from its own thread: every handler that touches the game queues its
// work to the main thread first. The game is held paused (reason "ad") while a MAX full-screen ad shows.
#include <functional>
#include <string>

#include "game/core/helpers/Singleton.h"
#include "game/services/ShowAdsController.h"

namespace game {

class ApplovinAdsController : public Singleton<ApplovinAdsController> {
public:
    std::string MaxSdkKey;  ///< the mediation service's SDK key (a setting; empty is logged)
    std::string AppOpenAdUnitId = "ENTER_AppOpen_AD_UNIT_ID_HERE";
    std::string BannerAdUnitId_1 = "ENTER_BANNER_AD_UNIT_ID_HERE";
    std::string BannerAdUnitId_2 = "ENTER_BANNER_AD_UNIT_ID_HERE";
    std::string InterstitialAdUnitId = "ENTER_INTERSTITIAL_AD_UNIT_ID_HERE";
    std::string RewardedAdUnitId = "ENTER_REWARD_AD_UNIT_ID_HERE";

    bool isInterstitialInProgress = false;  ///< an interstitial load is under way
    bool isRewardedInProgress = false;      ///< a rewarded load is under way
    bool isLocallyInitializedFlag = false;  ///< InitializeAllAds has done its work
    int interstitialRetryAttempt = 0;       ///< failed interstitial loads in a row
    bool interstitialInitializedLocally = false;
    int rewardedRetryAttempt = 0;  ///< failed rewarded loads in a row
    bool rewardedInitializedLocally = false;

    /// Seconds the app-open cover may stay up when the ad never reports hidden (display failures included).
    static constexpr float kAppOpenCoverTimeout = 8.0f;
    /// Back-off ceiling exponent: retries wait 2^min(6, attempts) s (2, 4, ... 64 s).
    static constexpr int kMaxBackoffExponent = 6;

    static bool IsInitialized();
    BannerCountType bannerCountType() const;

    bool IsInterstitialAdAvailable();
    void ShowInterstitialAd();
    void LoadInterstitial();
    bool IsRewardedAdAvailable();
    void ShowRewardedAd();
    void LoadRewardedAd();
    bool IsAppOpenReadyToShow();
    void ShowAdIfReady();
    void LoadAppOpenAd();
    void ShowAppOpenAdInvoke();
    BannerCallStatus RequestBannerAd();
    BannerCallStatus ShowBannerAd();
    BannerCallStatus HideBannerAd();
    BannerCallStatus DestroyBannerAd();
    void ShowBannerAdIndividual(const std::string& bannerAdId);
    void InitializeAllAds();
    void InitializeInterstitialAds();
    void InitializeRewardedAds();
    static bool IsInternetAvailable();
    void RetryAdLoadingOnFailedToShow();
    void RetryRewardedAdOnFailedToDisplay();
    void ReloadRewardedAdOnFinished();

    /// Seconds before retry number `attempts` (1, 2, ...): 2^min(6, attempts).
    static float RetryDelay(int attempts);

    void Start() override;
    void OnDestroy() override;

private:
    void InitialAdsCallForApplovin();
    /// Queues `step` to the main thread, for as long as this wrapper lives.
    void OnMain(std::function<void()> step);
    void Later(float seconds, std::function<void()> step);
    void EndFullScreen();
    bool appOpenSubscribed_ = false;
    bool bannerSubscribed_ = false;
    bool rewardPaid_ = false;
    int appOpenCoverToken_ = 0;
};

}  // namespace game
