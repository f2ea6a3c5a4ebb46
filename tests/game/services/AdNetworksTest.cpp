// Each network wrapper on its own: load retries with back-off, consent and start-up states, the app-open
// ad's expiry, the banner sizes.
#include "engine/sdk/ads/MaxSdk.h"
#include "engine/sdk/consent/ConsentInformation.h"
#include "tests/game/services/AdsTestRig.h"

using namespace game;
using namespace engine;

namespace {

// Tests the AdMob and MAX controllers below the facade, with retry timing measured from the
// outside. LoadTimes() steps the game and notes when a network's load counter grows, and Gaps()
// turns those times into whole-second delays that can be compared with the back-off. The AdMob
// tests work on static state, the initialisation tri-state and the replaceable clock, which they
// set up or put back themselves because it does not belong to one controller object.
class AdNetworksTest : public game_testing::AdsTest {
protected:
    /// The unscaled times at which `loads` grew, watched for `seconds`.
    std::vector<float> LoadTimes(const std::function<int()>& loads, float seconds) {
        std::vector<float> at;
        // Starts from the present count, so loads made before the watch are not reported.
        int seen = loads();
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            Step(1);
            // Looks once per frame, so two loads started in the same frame make one entry.
            if (loads() > seen) at.push_back(Time::unscaledTime());
            seen = loads();
        }
        return at;
    }
    // Gives one gap fewer than there are times. Half a second of load time comes off each and
    // rounding absorbs the frame error: loads at 10.0 and 14.52 give 4.02, so 4.
    static std::vector<float> Gaps(const std::vector<float>& at) {
        std::vector<float> g;
        for (size_t i = 1; i < at.size(); ++i)
            g.push_back(std::round(at[i] - at[i - 1] - 0.5f));  // minus the load time
        return g;
    }
};

// The delay is 2 to the power of the attempt count, held at 64 s from the sixth attempt on.
TEST_F(AdNetworksTest, BackOffDelaysDoubleUpToTheCeiling) {
    struct Case {
        int attempts;
        float seconds;
    };
    for (const Case& c : {Case{1, 2}, Case{2, 4}, Case{3, 8}, Case{4, 16}, Case{5, 32}, Case{6, 64},
                          Case{7, 64}, Case{20, 64}})
        EXPECT_FLOAT_EQ(ApplovinAdsController::RetryDelay(c.attempts), c.seconds) << c.attempts;
}

TEST_F(AdNetworksTest, MaxInterstitialRetriesAfterFailuresAndKeepsTryingPastTheFifth) {
    maxNet.script().fill = false;
    // Rewarded loads go into the same MAX counter and would mix their own retries into the gaps.
    facade->showRewardedAdsFlag = false;
    StartAds();
    // The five gaps need 4+8+16+64+64 = 156 s plus half a second of loading each, which fits into
    // 200 s.
    const std::vector<float> at = LoadTimes([&] { return maxNet.loadsStarted(); }, 200.0f);
    ASSERT_GE(at.size(), 6u);
    const std::vector<float> gaps = Gaps(at);
    // The interstitial jumps to 64 s at its fifth failure, where RetryDelay(5) alone would give
    // 32.
    EXPECT_EQ(std::vector<float>(gaps.begin(), gaps.begin() + 5), (std::vector<float>{4, 8, 16, 64, 64}))
        << "after the first failure's 2 s (before watching): 4, 8, 16, then the 64 s ceiling instead of "
           "stopping";
    // The failed load from before the watch is the extra one: six loads seen make seven attempts.
    EXPECT_EQ(max->interstitialRetryAttempt, static_cast<int>(at.size()) + 1);
    // A successful load starts the count again.
    maxNet.script().fill = true;
    // Longer than the 64 s ceiling, so the retry already waiting is sure to come due.
    Seconds(70.0f);
    EXPECT_EQ(max->interstitialRetryAttempt, 0);
    EXPECT_TRUE(max->IsInterstitialAdAvailable());
}

TEST_F(AdNetworksTest, MaxRewardedRetriesForTheWholeRunWithTheCeiling) {
    maxNet.script().fill = false;
    StartAds();
    EXPECT_GE(max->rewardedRetryAttempt, 1);
    // The first seven delays add up to 190 s, about 194 s with the loads, so 300 s leaves room to
    // spare.
    Seconds(300.0f);
    EXPECT_GE(max->rewardedRetryAttempt, 7) << "2+4+8+16+32+64+64 s of retries";
}

// The pause must end in every case, while AdMob starts only when consent was not required or the
// form was answered.
TEST_F(AdNetworksTest, ConsentStatesDecideWhetherAdMobStarts) {
    struct Case {
        const char* what;
        DebugGeography region;
        bool formCompletes;
        bool failUpdates;
        bool started;
    };
    for (const Case& c : {Case{"not required", DebugGeography::NotEEA, true, false, true},
                          Case{"form answered", DebugGeography::EEA, true, false, true},
                          Case{"form dismissed", DebugGeography::EEA, false, false, false},
                          Case{"update failed", DebugGeography::NotEEA, true, true, false}}) {
        SCOPED_TRACE(c.what);
        // Both states are static, so each case clears them or it would meet the answer of the one
        // before.
        AdmobAdsController::isAdmobInitialized.reset();
        ConsentInformation::Reset();
        ConsentInformation::simulation().region = c.region;
        ConsentInformation::simulation().formCompletes = c.formCompletes;
        ConsentInformation::simulation().failUpdates = c.failUpdates;
        admob->InitializeGoogleMobileAdsConsent();
        EXPECT_TRUE(Time::IsPausedFor("consent")) << "the game waits while consent is gathered";
        Step(30);
        EXPECT_FALSE(Time::IsPausedFor("consent")) << "every answer, errors too, lets the game run again";
        EXPECT_EQ(AdmobAdsController::isAdmobInitialized.value_or(false), c.started);
    }
}

// The tri-state reads as follows: unset means not started, false means initialising, true means
// ready. Only unset lets a start go ahead, so a failure has to return it to unset.
TEST_F(AdNetworksTest, AdMobStartsOnceAndAFailedStartCanBeRetried) {
    StartAds();
    EXPECT_EQ(AdmobAdsController::isAdmobInitialized, std::optional<bool>(true));
    // Consent given already: a second start is refused by the tri-state.
    admob->InitializeGoogleMobileAds();
    EXPECT_EQ(AdmobAdsController::isAdmobInitialized, std::optional<bool>(true));

    AdmobAdsController::isAdmobInitialized.reset();
    admobNet.script().failInitialization = true;
    admob->InitializeGoogleMobileAds();
    EXPECT_EQ(AdmobAdsController::isAdmobInitialized, std::optional<bool>(false)) << "initialising";
    Step(20);
    EXPECT_FALSE(AdmobAdsController::isAdmobInitialized.has_value())
        << "unset again, so a later call may retry";
    admobNet.script().failInitialization = false;
    admob->InitializeGoogleMobileAds();
    Step(20);
    EXPECT_EQ(AdmobAdsController::isAdmobInitialized, std::optional<bool>(true));
}

TEST_F(AdNetworksTest, AnAppOpenAdOlderThanFourHoursIsReplacedNotShown) {
    StartAds();
    admob->LoadAppOpenAd();
    Step(40);
    ASSERT_TRUE(admob->IsAppOpenReadyToShow());
    const auto loadedAt = std::chrono::system_clock::now();
    // Moves the controller's clock and not the engine's. The base is taken after the load, so the
    // ad is at least 4 h 1 min old.
    AdmobAdsController::now = [loadedAt] {
        return loadedAt + std::chrono::hours(4) + std::chrono::minutes(1);
    };
    const int loads = admobNet.loadsStarted();
    // The question has a side effect: finding the ad expired, it starts a new load at once.
    EXPECT_FALSE(admob->IsAppOpenReadyToShow());
    EXPECT_EQ(admobNet.loadsStarted(), loads + 1) << "asking replaces it";
    // No frame has run since that load began, so there is no fresh ad yet and the old one must not
    // appear.
    admob->ShowAppOpenAd();
    EXPECT_EQ(admobNet.impressions(), 0);
    // The clock is static and would stay four hours ahead for whatever runs next.
    AdmobAdsController::now = [] { return std::chrono::system_clock::now(); };
}

// Takes 55 % of the width and divides by the density, dpi / 160: 2400 * 0.55 = 1320, over 3 gives
// 440; 1280 * 0.55 = 704, over 1 stays 704.
TEST_F(AdNetworksTest, HalfCentreBannerWidthFollowsTheScreen) {
    admob->screenPercentage = 55.0f;
    EXPECT_EQ(admob->HalfCenterWidth(2400.0f, 480.0f), 440);
    EXPECT_EQ(admob->HalfCenterWidth(1280.0f, 160.0f), 704);
}

TEST_F(AdNetworksTest, MaxBannersWithOneUnitReportBothSlots) {
    facade->showBannerAdsFlag = true;
    facade->doShowMediatedBanner = true;
    // With the same unit in both places one banner fills both slots, and each slot's event must
    // still be reported exactly once.
    max->BannerAdUnitId_2 = max->BannerAdUnitId_1;
    StartAds();
    Step(40);
    EXPECT_TRUE(MaxSdk::IsBannerShown(max->BannerAdUnitId_1));
    EXPECT_EQ(AnalyticsRecord::Count("GameAnalytics", "ad_banner_mediated_first"), 1);
    EXPECT_EQ(AnalyticsRecord::Count("GameAnalytics", "ad_banner_mediated_second"), 1);
}

}  // namespace
