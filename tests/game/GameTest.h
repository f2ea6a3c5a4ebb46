#pragma once
// A headless engine per test with the game's run-wide state reset, as at the start of a new run.
#include "engine/sdk/analytics/AnalyticsRecord.h"
#include "engine/sdk/analytics/ByteBrew.h"
#include "engine/sdk/analytics/GameAnalytics.h"
#include "engine/sdk/consent/ConsentInformation.h"
#include "game/combat/guns/GrenadeThrower.h"
#include "game/combat/guns/RaycastFireController.h"
#include "game/combat/pickups/PickUpBase.h"
#include "game/core/flow/GameController.h"
#include "game/core/flow/SceneLoader.h"
#include "game/core/input/InputsHandler.h"
#include "game/core/saves/Data_Container.h"
#include "game/core/saves/PlayerPrefsHandler.h"
#include "game/services/AdmobAdsController.h"
#include "game/services/ShowAdsController.h"
#include "tests/support/EngineFixture.h"

namespace game_testing {

class GameTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        ResetRunState();
        EngineTest::SetUp();
    }
    void TearDown() override {
        EngineTest::TearDown();
        ResetRunState();
    }
    static void ResetRunState() {
        game::PlayerPrefsHandler::ResetCachedValues();
        game::PlayerPrefsHandler::ResetWriteFailureReports();
        game::Data_Container::currentRewardedAdId = 0;
        game::ShowAdsController::SetInternetReachabilityOverride(std::nullopt);
        game::SceneLoader::backgroundLoader = nullptr;
        engine::ConsentInformation::Reset();
        engine::ConsentInformation::simulation() = {};
        engine::GameAnalytics::Reset();
        engine::ByteBrew::Reset();
        engine::AnalyticsRecord::Reset();
        game::AdmobAdsController::isAdmobInitialized.reset();
        game::ShowAdsFlag_ServerDownload::dataDownloadedFromServerFlag = false;
        game::ShowAdsController::isFirstAppOpenAdShown = false;
        game::InputsHandler::ResetStaticState();
        game::RaycastFireController::shotsFired = 0;
        game::GrenadeThrower::thrown = 0;
        game::PickUpBase::taken = {};
        game::GameController::callCounts = {};
        game::GameController::spawnedByCheat = 0;
    }
    /// The device memory figure the tiers read ("MobileRam"), in MB.
    static void SetMemoryMb(int mb) { engine::PlayerPrefs::SetInt("MobileRam", mb); }
    /// The saved native screen size the resolution steps scale from.
    static void SetNativeScreen(int w, int h) {
        engine::PlayerPrefs::SetInt("width", w);
        engine::PlayerPrefs::SetInt("height", h);
        engine::PlayerPrefs::SetInt("IsResSetted", 1);
    }
    /// A live object with a component whose fields are set before it wakes.
    template <class T, class Setup>
    static T* MakeWith(const std::string& name, Setup setup) {
        auto* go = new engine::GameObject(name);
        go->SetActive(false);
        T* c = go->AddComponent<T>();
        setup(*c);
        go->SetActive(true);
        return c;
    }
};

/// Where the game's test scenes live (tests/fixtures/game).
inline std::string GameFixturesDir() { return testing_support::FixturesDir() + "/game"; }

}  // namespace game_testing
