// What the ad services offer so far: reachability, the loading-screen shortcut, consent gathering.
#include <gtest/gtest.h>

#include "engine/sdk/consent/ConsentInformation.h"
#include "game/core/flow/SceneLoader.h"
#include "game/services/GoogleMobileAdsConsentController.h"
#include "game/services/ShowAdsController.h"
#include "tests/game/GameTest.h"

using namespace engine;
using game::GoogleMobileAdsConsentController;
using game::ShowAdsController;

namespace {

// Checks the static helpers of the ad facade and the consent controller on the bare game rig,
// without the ad services object. Reachability comes from the engine configuration unless an
// override is set, and consent is gathered over a few frames and answered through a callback.
class ShowAdsControllerTest : public game_testing::GameTest {};

TEST_F(ShowAdsControllerTest, ReachabilityFollowsTheDeviceUnlessOverridden) {
    EXPECT_TRUE(ShowAdsController::IsInternetAvailable());
    // The override has three states: true or false forces the answer, and nullopt hands it back to
    // the device.
    ShowAdsController::SetInternetReachabilityOverride(false);
    EXPECT_FALSE(ShowAdsController::IsInternetAvailable());
    ShowAdsController::SetInternetReachabilityOverride(std::nullopt);
    EXPECT_TRUE(ShowAdsController::IsInternetAvailable());
}

TEST_F(ShowAdsControllerTest, SkipLoadingScreenWithoutALoaderDoesNothing) {
    // No loader exists yet, so this call must pass quietly and leave nothing behind: the loader
    // made next still has its 5 s.
    ShowAdsController::SkipLoadingScreen();
    auto* loader = (new GameObject("Loading"))->AddComponent<game::SceneLoader>();
    EXPECT_FLOAT_EQ(loader->waitTimeToLoad, 5.0f);
    ShowAdsController::SkipLoadingScreen();
    EXPECT_FLOAT_EQ(loader->waitTimeToLoad, 1.0f);
}

class OfflineTest : public game_testing::GameTest {
protected:
    EngineConfig Config() override {
        EngineConfig c;
        c.offline = true;
        return c;
    }
};

TEST_F(OfflineTest, OfflineRunHasNoInternet) { EXPECT_FALSE(ShowAdsController::IsInternetAvailable()); }

TEST_F(OfflineTest, ConsentCannotBeGatheredOffline) {
    auto* c = (new GameObject("Consent"))->AddComponent<GoogleMobileAdsConsentController>();
    std::optional<std::string> error;
    // An empty error means success, so a separate flag is needed to tell a good answer from none
    // at all.
    bool done = false;
    c->GatherConsent([&](const std::optional<std::string>& e) {
        done = true;
        error = e;
    });
    // The answer may take a frame or two, and the callback writes to locals, so it has to arrive
    // before the test ends.
    Step(2);
    ASSERT_TRUE(done);
    EXPECT_TRUE(error.has_value());
    EXPECT_FALSE(GoogleMobileAdsConsentController::CanRequestAds());
}

TEST_F(ShowAdsControllerTest, ConsentGatheredThroughTheFormWhenRequired) {
    // In this region consent is required, so the request has to go through the form before it
    // counts as obtained.
    ConsentInformation::simulation().region = DebugGeography::EEA;
    auto* c = (new GameObject("Consent"))->AddComponent<GoogleMobileAdsConsentController>();
    bool done = false;
    std::optional<std::string> error;
    c->GatherConsent([&](const std::optional<std::string>& e) {
        done = true;
        error = e;
    });
    Step(3);
    ASSERT_TRUE(done);
    EXPECT_FALSE(error.has_value());
    EXPECT_EQ(ConsentInformation::consentStatus(), ConsentStatus::Obtained);
    EXPECT_TRUE(GoogleMobileAdsConsentController::CanRequestAds());
}

}  // namespace
