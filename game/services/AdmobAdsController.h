#pragma once
// The Google Mobile Ads wrapper of the ad facade: gathers consent through the consent platform, starts
// the SDK once consent allows it, places one or two banners, loads and shows interstitials, rewarded
// interstitials and app-open ads (an app-open ad expires 4 hours after loading), and turns the SDK's
// events into analytics, spacing times and rewards. Handlers that touch the game run on the main thread;
// the game is held paused (reasons "consent" and "ad") while consent is gathered and while an ad shows.
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/sdk/ads/MobileAdsSdk.h"
#include "game/core/helpers/Singleton.h"
#include "game/services/ShowAdsController.h"

namespace game {

enum class BannerSize {
    Banner = 0,
    AdaptiveBanner = 1,
    AdaptiveHalfCenter = 2,
    MediumRectangle = 3,
    IABBanner = 4,
    Leaderboard = 5
};

class AdmobAdsController : public Singleton<AdmobAdsController> {
public:
    /// Unset: not started; false: initialising; true: initialised.
    static inline std::optional<bool> isAdmobInitialized;

    std::string _appId;  ///< application id (configuration; not read)
    std::string appOpenAd_id;
    std::string _bannerID;
    AdPosition adPosition = AdPosition::TopRight;
    std::string _bannerID_2;
    AdPosition adPosition_2 = AdPosition::TopLeft;
    BannerSize adSize_InSingleMode = BannerSize::AdaptiveHalfCenter;
    AdPosition adPosition_InSingleMode = AdPosition::Top;
    float screenPercentage = 55.0f;  ///< width of the half-centre adaptive banner, percent of the screen
    std::string _interstitialID;
    std::string _rewarded_interstitialID;
    /// Test devices ("SIMULATOR" and the developer's device id; configuration).
    static inline std::vector<std::string> TestDeviceIds = {"SIMULATOR"};
    static constexpr std::chrono::hours TIMEOUT{4};  ///< life of a loaded app-open ad

    std::unique_ptr<BannerView> bannerView, bannerView_2;
    std::shared_ptr<GoogleFullScreenAd> interstitialAd, rewardedInterstitialAd;

    PersistentEvent<> OnInterstitialAdClosedEvent, OnInterstitialAdLoadedEvent;
    PersistentEvent<> OnRewardedInterstitialAdClosedEvent, OnRewardedInterstitialAdLoadedEvent;

    BannerCountType bannerCountType() const;
    GoogleFullScreenAd* InterstitialAd() const { return interstitialAd.get(); }

    bool IsInterstitialAdAvailable();
    void RequestAndLoadInterstitialAd();
    void ShowInterstitialAd();
    void DestroyInterstitialAd();
    bool IsRewardedInterstitialAdAvailable();
    void RequestAndLoadRewardedInterstitialAd();
    void ShowRewardedInterstitialAd();
    void DestroyRewardedInterstitialAd();
    bool IsAppOpenReadyToShow();
    void LoadAppOpenAd();
    void ShowAppOpenAd();
    void ShowAppOpenAdInvoke();
    void ShowFirstAppOpen();
    void DestroyAd();
    BannerCallStatus RequestBannerAd();
    void RequestBannerAdSafeNullCheck();
    BannerCallStatus ShowBannerAd();
    BannerCallStatus HideBannerAd();
    BannerCallStatus DestroyBannerAd();
    void InitializeGoogleMobileAdsConsent();
    void InitializeGoogleMobileAds();
    void InitialAdsCallForAdmob();
    static bool IsInternetAvailable();

    void OnInterstitialAdClosed();
    void OnInterstitialAdLoaded() {}
    void OnRewardedInterstitialAdClosed();
    void OnRewardedInterstitialAdLoaded() {}
    void OnRewardedInterstitialAdEarnedReward(GoogleReward reward);

    /// Width in density-independent units of the half-centre adaptive banner on a screen `widthPixels`
    /// wide at `dpi`: screenPercentage % of the width, truncated.
    int HalfCenterWidth(float widthPixels, float dpi) const;
    /// The app-open ad's expiry (for tests: the clock the readiness check compares with).
    static inline std::function<std::chrono::system_clock::time_point()> now = [] {
        return std::chrono::system_clock::now();
    };

    void Start() override;
    void OnDestroy() override;

private:
    void OnMain(std::function<void()> step);
    void Later(float seconds, std::function<void()> step);
    void AttachBannerEvents(BannerView& view);
    /// Loads a full-screen ad of `kind` from `unit` into `slot`: logs the answer, reports the ad's revenue,
    /// raises `loaded` and, when it closes, `closed`; holds the game paused while it shows and runs
    /// `opened` / `failed` when it opens or fails to show.
    void LoadFullScreen(GoogleFullScreenAd::Kind kind, std::string AdmobAdsController::*unit,
                        std::shared_ptr<GoogleFullScreenAd> AdmobAdsController::*slot,
                        PersistentEvent<> AdmobAdsController::*loaded,
                        PersistentEvent<> AdmobAdsController::*closed, void (AdmobAdsController::*opened)(),
                        void (AdmobAdsController::*failed)());
    void OnInterstitialAdOpened();
    void OnInterstitialAdFailedToShow();
    void OnRewardedInterstitialAdOpened();
    void OnRewardedInterstitialAdFailedToShow();
    void AttachAppOpenEvents();
    std::shared_ptr<GoogleFullScreenAd> appOpenAd_;
    std::chrono::system_clock::time_point expireTime_{};
    bool rewardEarned_ = false;
};

}  // namespace game
