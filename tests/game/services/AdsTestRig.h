#pragma once
// The ad services as the game starts them (the "Services/AdServices" template beside a wallet, the
// consent controller, the routine helper and the analytics wrapper), with both fake networks ready.
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/sdk/ads/FakeAdNetwork.h"
#include "engine/sdk/analytics/AnalyticsRecord.h"
#include "game/core/helpers/CoroutineExtensions.h"
#include "game/services/AdmobAdsController.h"
#include "game/services/AdsAnalyticsController.h"
#include "game/services/ApplovinAdsController.h"
#include "game/services/GameAnalyticsController.h"
#include "game/services/GoogleMobileAdsConsentController.h"
#include "tests/game/GameTest.h"

namespace game_testing {

class AdsTest : public GameTest {
protected:
    game::ShowAdsController* facade = nullptr;
    game::AdmobAdsController* admob = nullptr;
    game::ApplovinAdsController* max = nullptr;
    game::Data_Container* wallet = nullptr;
    engine::FakeAdNetwork& admobNet = engine::FakeAdNetwork::Admob();
    engine::FakeAdNetwork& maxNet = engine::FakeAdNetwork::Max();

    void SetUp() override {
        GameTest::SetUp();
        auto* managers = new engine::GameObject("Managers");
        managers->AddComponent<game::CoroutineExtensions>();
        wallet = managers->AddComponent<game::Data_Container>();
        managers->AddComponent<game::GoogleMobileAdsConsentController>();
        managers->AddComponent<game::GameAnalyticsController>();
        engine::GameObject* services =
            engine::Object::Instantiate(engine::Resources::Load<engine::GameObject>("Services/AdServices"));
        facade = services->GetComponent<game::ShowAdsController>();
        admob = services->GetComponent<game::AdmobAdsController>();
        max = services->GetComponent<game::ApplovinAdsController>();
    }
    /// Steps until both networks started and their first ads loaded.
    void StartAds() {
        Step(90);
        ASSERT_TRUE(facade->isInitialAdsCallForAllNetworksAlreadyCalled) << log;
    }
    /// Seconds of frames at 60 per second.
    void Seconds(float s) { Step(static_cast<int>(s * 60.0f + 0.5f)); }
    /// Lets the ad on screen run its countdown, then closes it as the player does.
    void WatchAndClose() {
        Seconds(3.1f);
        EXPECT_TRUE(admobNet.CloseShownAd() || maxNet.CloseShownAd()) << "no ad was on screen";
        Step(2);
    }
    bool NoticeShown() const {
        return facade->adNotAvailableCanvasInstance && facade->adNotAvailableCanvasInstance->activeSelf();
    }
    int Shown() const { return admobNet.impressions() + maxNet.impressions(); }
};

}  // namespace game_testing
