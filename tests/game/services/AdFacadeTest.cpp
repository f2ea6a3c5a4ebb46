// The ad facade on the two fake networks: spacing timers, the network order with fallbacks, reward ids
// paid once and cancelled when an ad does not complete, app-open rules, banner retries, pauses, and the
// weapon pick-up and coin ads that pay on completion.
#include "engine/core/Reflect.h"
#include "game/combat/melee/PlayerCombat.h"
#include "game/combat/pickups/WeaponPickup.h"
#include "game/core/flow/FadeInOutController.h"
#include "game/core/flow/GameController.h"
#include "game/core/saves/PlayerPrefsHandler.h"
#include "game/core/state/GameStateController.h"
#include "game/core/state/PlayerCharacterScriptsContainer.h"
#include "game/services/AdCaller.h"
#include "game/services/TestingScript.h"
#include "tests/game/services/AdsTestRig.h"

using namespace game;
using namespace engine;

namespace {

// Drives the ad facade as the game does and judges it by what can be counted afterwards:
// impressions per fake network, coins in the wallet, the pause named "ad", and the notice or cover
// objects. The static currentRewardedAdId links a request to its payment: it is set before the
// request, then either used up by the payment or cleared when the ad is refused or closed early.
// Most tests call StartAds() first, since an ad must have loaded before it can be shown, and
// settings that start-up must already see are made before it. Waits are frames at 60 per second.
class AdFacadeTest : public game_testing::AdsTest {};

// The first argument of ShowInterstitialAd puts AdMob first, the second asks for the ad as a
// rewarded one. WatchAndClose() takes about 3.1 s, so the second request falls inside the 10 s
// spacing and the third, 10.5 s later, falls outside it.
TEST_F(AdFacadeTest, PlainInterstitialsKeepTheirSpacing) {
    StartAds();
    facade->ShowInterstitialAd(true, false);
    EXPECT_EQ(admobNet.impressions(), 1) << "the first one passes its spacing at once";
    WatchAndClose();
    facade->ShowInterstitialAd(true, false);
    EXPECT_EQ(Shown(), 1) << "within 10 s of the last one";
    Seconds(10.5f);
    facade->ShowInterstitialAd(true, false);
    EXPECT_EQ(Shown(), 2);
    WatchAndClose();
    // Just after an app-open ad the interstitial spacing holds too.
    Seconds(11.0f);
    // Stamping the time stands in for showing a real app-open ad. By now the interstitial's own 10
    // s have passed, so only this stamp can be what refuses the request.
    facade->lastTimeAppOpenAdCalled = Time::time();
    facade->ShowInterstitialAd(true, false);
    EXPECT_EQ(Shown(), 2);
}

TEST_F(AdFacadeTest, NetworkOrderFollowsTheRequestAndFallsBack) {
    StartAds();
    facade->ShowInterstitialAd(false, false);
    EXPECT_EQ(maxNet.impressions(), 1) << "MAX first without forcing AdMob";
    WatchAndClose();
    // Gets past the 10 s spacing, so the next request tests the network order and not the timer.
    Seconds(11.0f);
    // AdMob forced but without an ad: MAX serves it.
    admob->DestroyInterstitialAd();
    // With fill off no reload can give AdMob an ad again, which leaves MAX as the only network
    // able to serve the forced request.
    admobNet.script().fill = false;
    facade->ShowInterstitialAd(true, false);
    // The counts run over the whole test, so 2 means one more MAX impression than before.
    EXPECT_EQ(maxNet.impressions(), 2);
    EXPECT_EQ(admobNet.impressions(), 0);
}

TEST_F(AdFacadeTest, AdShowsPauseTheGameByNameAndLeaveTheTimeScaleAlone) {
    StartAds();
    // A value other than 1 is needed here: a pause that worked by setting the scale to 0 and then
    // back to 1 would pass unnoticed with the default.
    Time::SetTimeScale(0.5f);
    facade->ShowInterstitialAd(false, false);
    Step(2);
    EXPECT_TRUE(Time::IsPausedFor("ad"));
    EXPECT_FLOAT_EQ(Time::effectiveTimeScale(), 0.0f);
    WatchAndClose();
    EXPECT_FALSE(Time::IsPausedFor("ad"));
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.5f) << "the slow motion set before the ad is still there";
    // The time scale is global to the engine and not part of the rig, so it is put back to normal.
    Time::SetTimeScale(1.0f);
}

TEST_F(AdFacadeTest, CoinAdPaysTenThousandOnceOnEitherNetwork) {
    StartAds();
    auto* caller = (new GameObject("Spot"))->AddComponent<AdCaller>();
    caller->doShowStaticAdOnEnable = false;
    for (bool admobFirst : {false, true}) {
        SCOPED_TRACE(admobFirst ? "AdMob rewarded interstitial" : "MAX rewarded");
        caller->doForceToPlayAdmobAd = admobFirst;
        // A last ad at -100 s is more than the 30 s rewarded spacing ago, so the second pass is
        // not refused because of the first.
        facade->lastTimeRewardedInterstitialAdCalled = -100.0f;
        const int before = wallet->Coins();
        caller->ShowRewardedAd();
        // The id must be in place while the ad is up, because the payment reads it to decide what
        // to give. Here 9999 is worth 10000 coins.
        EXPECT_EQ(Data_Container::currentRewardedAdId, 9999);
        WatchAndClose();
        EXPECT_EQ(wallet->Coins(), before + 10000);
        EXPECT_EQ(Data_Container::currentRewardedAdId, 0) << "the id is consumed by the payment";
        // A later reward event with no id of its own pays nothing.
        wallet->RewardedAdWatched();
        EXPECT_EQ(wallet->Coins(), before + 10000);
        Step(40);  // the next ad loads
    }
}

TEST_F(AdFacadeTest, RewardedRequestsRefusedOrClosedEarlyPayNothingAndClearTheirId) {
    StartAds();
    const int coins = wallet->Coins();
    // Spacing: silently refused through the interstitial path, with the notice through ShowRewardedAd.
    facade->lastTimeRewardedInterstitialAdCalled = Time::time();
    // The id is set by hand because the facade is called directly. In the coin ad test AdCaller
    // does it.
    Data_Container::currentRewardedAdId = 9999;
    facade->ShowInterstitialAd(true, true);
    EXPECT_FALSE(NoticeShown());
    EXPECT_EQ(Data_Container::currentRewardedAdId, 0);
    // The refusal above cleared the id, so it is set again to show that this path clears it too.
    Data_Container::currentRewardedAdId = 9999;
    EXPECT_FALSE(facade->ShowRewardedAd(true));
    EXPECT_TRUE(NoticeShown());
    EXPECT_EQ(Data_Container::currentRewardedAdId, 0);
    // 2.1 s is just past the notice's 2 s, and the frames have to run for it to be taken down.
    Seconds(2.1f);
    EXPECT_FALSE(NoticeShown()) << "the notice goes after 2 s";

    // Closed before the countdown ended.
    facade->lastTimeRewardedInterstitialAdCalled = -100.0f;
    Data_Container::currentRewardedAdId = 999;
    ASSERT_TRUE(facade->ShowRewardedAd(false));
    // 1 s is well short of the 3.1 s that WatchAndClose() allows for the countdown, so the reward
    // is not yet earned when the ad closes.
    Seconds(1.0f);
    ASSERT_TRUE(maxNet.CloseShownAd());
    Step(2);
    EXPECT_EQ(Data_Container::currentRewardedAdId, 0);
    EXPECT_EQ(wallet->Coins(), coins);
    EXPECT_FALSE(Time::IsPausedFor("ad"));
}

// Fill is switched off before StartAds() so that the very first loads fail and neither network
// holds an ad. StartAds() still passes, as it checks that the first calls were made and not that
// they brought ads.
TEST_F(AdFacadeTest, RewardedRequestWithNoAdReadyShowsTheNoticeAndPreparesTheNext) {
    admobNet.script().fill = false;
    maxNet.script().fill = false;
    StartAds();
    Data_Container::currentRewardedAdId = 9999;
    facade->ShowInterstitialAd(true, true);
    EXPECT_TRUE(NoticeShown());
    EXPECT_EQ(Data_Container::currentRewardedAdId, 0);
    // The failed request started loads; with fill back the next request finds an ad.
    admobNet.script().fill = true;
    maxNet.script().fill = true;
    // Counted right before the request and compared right after it with no frame between, so the
    // growth can only come from the request itself and not from a timed retry.
    const int loads = admobNet.loadsStarted() + maxNet.loadsStarted();
    facade->ShowInterstitialAd(true, true);
    EXPECT_GT(admobNet.loadsStarted() + maxNet.loadsStarted(), loads);
    Seconds(1.0f);
    // This is 1 s after a request that showed nothing, far inside the 30 s rewarded spacing. It is
    // still served, so a failed request must not start the spacing.
    facade->ShowInterstitialAd(true, true);
    EXPECT_EQ(Shown(), 1);
}

TEST_F(AdFacadeTest, InterstitialShownAsRewardedOnMaxPaysOnItsRevenueEventAndAPlainOneDoesNot) {
    StartAds();
    // Takes AdMob out of play, so both interstitials below have to come from MAX.
    admob->DestroyInterstitialAd();
    admobNet.script().fill = false;
    const int coins = wallet->Coins();
    facade->ShowInterstitialAd(false, false);
    Data_Container::currentRewardedAdId = 9999;  // left by someone else: a plain ad must not pay it
    // Lets the impression's revenue event arrive while the id is set. That event pays only if the
    // ad was asked for as a rewarded one.
    Step(2);
    EXPECT_EQ(wallet->Coins(), coins);
    WatchAndClose();
    // Set afresh, so the result does not hang on what closing the plain ad did to the id.
    Data_Container::currentRewardedAdId = 9999;
    // Gives MAX time to load its next interstitial. The 10 s interstitial spacing has not passed
    // yet, so the rewarded request below must not be held to it.
    Seconds(1.0f);
    facade->ShowInterstitialAd(false, true);
    // Two frames are enough and the ad is still open: this payment does not wait for the
    // countdown, unlike that of a true rewarded ad.
    Step(2);
    EXPECT_EQ(wallet->Coins(), coins + 10000) << "paid when the impression's revenue is reported";
    WatchAndClose();
}

TEST_F(AdFacadeTest, CallbacksFromAnotherThreadReachTheGameOnTheMainThread) {
    // Set before StartAds() so that the start-up and load callbacks come from another thread as
    // well, not just the reward.
    admobNet.script().callbacksOffMainThread = true;
    maxNet.script().callbacksOffMainThread = true;
    StartAds();
    const int coins = wallet->Coins();
    for (bool admobFirst : {true, false}) {
        // Clears the 30 s rewarded spacing for the second network's turn.
        facade->lastTimeRewardedInterstitialAdCalled = -100.0f;
        Data_Container::currentRewardedAdId = 999;
        ASSERT_TRUE(facade->ShowRewardedAd(admobFirst));
        WatchAndClose();
        Step(40);
    }
    // The id 999 pays 10000 as well, so one completed ad on each network makes 20000. A lost
    // callback would leave less and a doubled one would give more.
    EXPECT_EQ(wallet->Coins(), coins + 20000);
}

// Follows the pick-up's detour through an ad: OnPickup() sets the id 401 and asks for the ad,
// GameController keeps the pick-up waiting, and the completed ad hands the weapon over. The id,
// the waiting pick-up and the object in the world must all be gone afterwards.
TEST_F(AdFacadeTest, WeaponPickupBehindAnAdIsGivenWhenTheAdCompletes) {
    StartAds();
    auto* controller = (new GameObject("GameController"))->AddComponent<GameController>();
    auto* playerObject = new GameObject("Player");
    // The player stays switched off while its parts are added and wired, and is switched on once
    // the hub's references are set.
    playerObject->SetActive(false);
    auto* combat = playerObject->AddComponent<PlayerCombat>();
    auto* hub = playerObject->AddComponent<PlayerCharacterScriptsContainer>();
    hub->playerCombat = combat;
    auto* bone = new GameObject("LightWeaponBone");
    bone->transform()->SetParent(playerObject->transform(), false);
    hub->lightWeaponBone = bone->transform();
    playerObject->SetActive(true);
    int equips = 0;
    auto* pickupObject = new GameObject("Bat");
    auto* pickup = pickupObject->AddComponent<WeaponPickup>();
    pickup->doWatchVideoAdToPick = true;
    pickup->weapon.weaponName = "Bat";
    pickup->weapon.timesToUse = 3;
    pickup->onWeaponEquip.AddListener([&] { ++equips; });
    Step(1);
    // A Ref turns false once its object is destroyed, so it can be tested at the end, when the
    // plain pointer would dangle.
    Ref<WeaponPickup> waiting = pickup;

    pickup->OnPickup(playerObject);
    EXPECT_EQ(Data_Container::currentRewardedAdId, 401);
    EXPECT_EQ(admobNet.impressions(), 1);
    // Half a second, with the ad still counting down.
    Step(30);
    EXPECT_EQ(equips, 0) << "nothing before the ad completes";
    WatchAndClose();
    EXPECT_EQ(equips, 1);
    EXPECT_EQ(Data_Container::currentRewardedAdId, 0);
    EXPECT_FALSE(controller->weaponPickUpWaitingForAd);
    // The weapon is already given here. The pick-up object itself is checked one frame later, when
    // its destruction has gone through.
    Step(1);
    EXPECT_FALSE(waiting) << "the pick-up is taken";
}

TEST_F(AdFacadeTest, ClosingALoadingBackgroundInTheOpenWorldAsksForAnInterstitial) {
    StartAds();
    auto* state = (new GameObject("GameState"))->AddComponent<GameStateController>();
    // With one self-starting cut-scene level, level 0 counts as one and level 1 is already past
    // them.
    state->cutSceneLevelsToAutoStart = 1;
    auto* fades = (new GameObject("Fades"))->AddComponent<FadeInOutController>();
    Step(1);
    PlayerPrefsHandler::SetCurrentLevel(0);  // a story level that starts by itself: no ad
    fades->DisableBackground();
    EXPECT_EQ(Shown(), 0);
    PlayerPrefsHandler::SetCurrentLevel(1);
    // The level 0 call showed nothing, so no spacing stands in the way of this one.
    fades->DisableBackground();
    EXPECT_EQ(admobNet.impressions(), 1) << "AdMob first";
    WatchAndClose();
}

TEST_F(AdFacadeTest, AppOpenAdsWaitFiveSecondsAfterAnyFullScreenAdAndGoBehindACover) {
    // Switched on before StartAds(), so start-up may already show an app-open ad. It is closed
    // below, or it would spoil the counts.
    facade->showAppOpenAdsFlag = true;
    StartAds();
    Seconds(1.0f);
    if (admobNet.isShowing() || maxNet.isShowing()) WatchAndClose();  // the run's first app-open ad
    Seconds(6.0f);
    const int before = Shown();
    // Dated 2 s back, the interstitial is 2 s old at the first request. The waits of 1 s and 4 s
    // make it 7 s old at the second, past the 5 s limit.
    facade->lastTimeInterstitialAdCalled = Time::time() - 2.0f;
    facade->ShowAppOpenAd();
    // The ad follows its cover with a delay, so a wrongly accepted request would only show up
    // after some frames.
    Seconds(1.0f);
    EXPECT_EQ(Shown(), before) << "2 s after an interstitial";
    Seconds(4.0f);
    facade->ShowAppOpenAd();
    ASSERT_TRUE(facade->canvasBlackAppOpenInstantiateObject);
    EXPECT_TRUE(facade->canvasBlackAppOpenInstantiateObject->activeSelf()) << "the cover goes up first";
    Seconds(1.0f);
    EXPECT_EQ(Shown(), before + 1);
    WatchAndClose();
    // The cover outlasts the ad for a short while, so it is checked 2.1 s after the close.
    Seconds(2.1f);
    EXPECT_FALSE(facade->canvasBlackAppOpenInstantiateObject->activeSelf());
}

// Only doShowAppOpenAfterAd is switched on here, and the ad is due on the return, not when the
// pause begins.
TEST_F(AdFacadeTest, ComingBackFromAPauseShowsAMaxAppOpenAdWhenSwitchedOn) {
    facade->doShowAppOpenAfterAd = true;
    StartAds();
    max->LoadAppOpenAd();
    // Covers the load and also takes the start past the 5 s that app-open ads keep.
    Seconds(6.0f);
    Application::SetPaused(true);
    EXPECT_TRUE(facade->isApplicationPaused);
    EXPECT_EQ(maxNet.impressions(), 0);
    Application::SetPaused(false);
    Seconds(1.0f);
    EXPECT_EQ(maxNet.impressions(), 1) << "a MAX app-open ad on the way back";
    WatchAndClose();
    // Within 5 s of that one, the next return shows none.
    Application::SetPaused(true);
    // The ad went up within 1 s of the first return and was watched for about 3.1 s, so this
    // return comes at most some 4.1 s after it.
    Application::SetPaused(false);
    Seconds(1.0f);
    EXPECT_EQ(maxNet.impressions(), 1);
}

TEST_F(AdFacadeTest, MaxAppOpenCoverComesDownWhenTheAdFailsToShowOrAfterItsTimeOut) {
    facade->showAppOpenAdsFlag = true;
    // Sends the app-open request to MAX, whose cover has its own end conditions: the display
    // failing, or a time-out.
    facade->doShowMediatedAppOpen = true;
    StartAds();
    Seconds(1.0f);
    if (admobNet.isShowing() || maxNet.isShowing()) WatchAndClose();
    Seconds(6.0f);
    max->IsAppOpenReadyToShow();  // loads one when none is ready
    Seconds(1.0f);
    ASSERT_TRUE(max->IsAppOpenReadyToShow());
    // Makes just the next display fail, so the ad in the second half goes up normally.
    maxNet.script().failNextDisplays = 1;
    facade->ShowAppOpenAd();
    ASSERT_TRUE(facade->canvasBlackAppOpenInstantiateObject);
    Seconds(1.0f);
    // The second half finds the cover still up after the same 1 s, so the time-out is longer than
    // that and cannot be what took it down here.
    EXPECT_FALSE(facade->canvasBlackAppOpenInstantiateObject->activeSelf()) << "taken down with the failure";
    EXPECT_FALSE(Time::IsPausedFor("ad"));

    // An ad that never reports its end: the cover still comes down after its time-out.
    Seconds(6.0f);
    max->IsAppOpenReadyToShow();
    Seconds(1.0f);
    facade->ShowAppOpenAd();
    Seconds(1.0f);
    ASSERT_TRUE(maxNet.isShowing());
    EXPECT_TRUE(facade->canvasBlackAppOpenInstantiateObject->activeSelf());
    // The ad stays open through this wait, so its closing cannot be what removes the cover.
    Seconds(ApplovinAdsController::kAppOpenCoverTimeout);
    EXPECT_FALSE(facade->canvasBlackAppOpenInstantiateObject->activeSelf());
    maxNet.CloseShownAd();
}

// Each retry waits 5 s longer than the one before: they fall 5, 15 and 30 s after the first call.
// The count goes 1, 2, 3 and stays at 3 after the last. The waits below stop just short of the
// first retry and just past each one.
TEST_F(AdFacadeTest, BannerRequestsRetryAfterFiveTenAndFifteenSecondsThenGiveUp) {
    admobNet.script().initSeconds = 1000.0f;  // AdMob never gets ready
    facade->showBannerAdsFlag = true;
    Step(5);
    EXPECT_EQ(facade->LoadBannerAd(), BannerCallStatus::Failed);
    EXPECT_EQ(facade->bannerLoadCount, 1);
    Seconds(4.9f);
    EXPECT_EQ(facade->bannerLoadCount, 1);
    Seconds(0.2f);
    EXPECT_EQ(facade->bannerLoadCount, 2) << "retried after 5 s";
    Seconds(10.1f);
    EXPECT_EQ(facade->bannerLoadCount, 3) << "then after 10 s";
    Seconds(15.1f);
    EXPECT_EQ(facade->bannerLoadCount, 3) << "the third retry was the last";
    // With banners switched off the answer is NotAllowed, which callers can tell from a Failed
    // load.
    facade->showBannerAdsFlag = false;
    EXPECT_EQ(facade->ShowBannerAd(), BannerCallStatus::NotAllowed);
}

TEST_F(AdFacadeTest, BannersLoadOnStartUpWhenSwitchedOn) {
    facade->showBannerAdsFlag = true;
    StartAds();
    // Banners load after start-up, so they get another 40 frames before the views are checked.
    Step(40);
    ASSERT_TRUE(admob->bannerView);
    ASSERT_TRUE(admob->bannerView_2) << "dual mode";
    EXPECT_TRUE(admob->bannerView->isVisible());
    EXPECT_EQ(facade->HideBannerAd(), BannerCallStatus::Done);
    EXPECT_FALSE(admob->bannerView->isVisible());
    // The second banner of the pair reports its own event.
    EXPECT_GE(AnalyticsRecord::Count("GameAnalytics", "ad_banner_admob_double_second"), 1);
}

// The same rig on an engine configured as offline, so the services meet the missing network from
// their first frame.
class OfflineAdsTest : public game_testing::AdsTest {
protected:
    EngineConfig Config() override {
        EngineConfig c;
        c.offline = true;
        return c;
    }
};

TEST_F(OfflineAdsTest, OfflineRewardedRequestsShowTheNoticeForTwoSecondsAndPayNothing) {
    // StartAds() is not used because it asserts that the networks' first calls were made, and here
    // AdMob does not even start.
    Step(90);
    // The state may be unset or false, and value_or takes both as not started.
    EXPECT_FALSE(AdmobAdsController::isAdmobInitialized.value_or(false))
        << "consent cannot be gathered offline";
    EXPECT_FALSE(Time::IsPausedFor("consent")) << "a consent error still lets the game run";
    const int coins = wallet->Coins();
    Data_Container::currentRewardedAdId = 9999;
    facade->ShowInterstitialAd(true, true);
    EXPECT_TRUE(NoticeShown());
    EXPECT_TRUE(Logged("rewarded ad not available: no internet connection"));
    EXPECT_EQ(Data_Container::currentRewardedAdId, 0);
    // Checked at 1.9 s and again at 2.1 s, so the notice is held to 2 s from both sides.
    Seconds(1.9f);
    EXPECT_TRUE(NoticeShown());
    Seconds(0.2f);
    EXPECT_FALSE(NoticeShown());
    // A plain request offline shows no ad either.
    facade->ShowInterstitialAd(true, false);
    EXPECT_EQ(Shown(), 0);
    EXPECT_EQ(wallet->Coins(), coins);
}

}  // namespace

namespace {

// The same rig in developer mode, the one setting that differs between the two spacing button
// tests below.
class DevModeAdsTest : public game_testing::AdsTest {
protected:
    EngineConfig Config() override {
        EngineConfig c;
        c.devMode = true;
        return c;
    }
};

TEST_F(AdFacadeTest, SpacingResetButtonDoesNothingOutsideDeveloperMode) {
    auto* tools = (new GameObject("Testing"))->AddComponent<TestingScript>();
    Step(1);
    tools->ResetTimers();  // a button still reaches a switched-off component
    // Both spacings keep their defaults, 10 s for interstitials and 30 s for rewarded ads.
    EXPECT_FLOAT_EQ(facade->interstitialAdDelayTime, 10.0f);
    EXPECT_FLOAT_EQ(facade->rewardedAdDelayTime, 30.0f);
}

// The counterpart of the test above: the same call on the same component, with only the
// configuration changed.
TEST_F(DevModeAdsTest, SpacingResetButtonZeroesTheSpacingInDeveloperMode) {
    auto* tools = (new GameObject("Testing"))->AddComponent<TestingScript>();
    Step(1);
    tools->ResetTimers();
    EXPECT_FLOAT_EQ(facade->interstitialAdDelayTime, 0.0f);
    EXPECT_FLOAT_EQ(facade->rewardedAdDelayTime, 0.0f);
}

}  // namespace
