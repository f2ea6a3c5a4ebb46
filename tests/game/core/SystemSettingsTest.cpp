// Device memory tiers: boundaries of the memory figure, the frame rate and first-run quality by tier,
// the resolution changes, the interval assets by script quality, and the developer frame-rate panel.
#include <gtest/gtest.h>

#include "engine/device/QualitySettings.h"
#include "engine/render/Screen.h"
#include "game/ai/population/AIContoller.h"
#include "game/core/device/DeltaTimerPerformanceHandler.h"
#include "game/core/device/HardCoreSystemSettingsController.h"
#include "game/core/device/TargetFrameRateSetter.h"
#include "game/core/saves/PlayerPrefsHandlerExtensions.h"
#include "tests/game/GameTest.h"

using namespace engine;
using game::DeltaTimerPerformanceHandler;
using game::HardCoreSystemSettingsController;
using game::MobileMode;
using game::RamType;
using P = game::PlayerPrefsHandlerExtensions;

namespace {

// Ram() and Native() describe the device a test runs on. They have to be called before the code
// that reads those figures.
class SystemSettingsTest : public game_testing::GameTest {
protected:
    static void Ram(int mb) { SetMemoryMb(mb); }
    static void Native(int w, int h) { SetNativeScreen(w, h); }
};

TEST_F(SystemSettingsTest, TierBoundariesOfTheMemoryFigureAndTheirFrameRates) {
    struct Case {
        // The cases take both ends of the inner tiers: 2100 is still _2GB and 2101 is already
        // _3GB. Frame rate and quality step up at other points than the tiers do: the rate goes
        // from 30 to 60 at 4150, and quality from 0 to 1 at 4150 and to 2 at 6200.
        int mb;
        RamType tier;
        int fps;
        int quality;
    };
    const Case cases[] = {
        {1024, RamType::_2GB, 30, 0}, {2100, RamType::_2GB, 30, 0},  {2101, RamType::_3GB, 30, 0},
        {3149, RamType::_3GB, 30, 0}, {3150, RamType::_4GB, 30, 0},  {4149, RamType::_4GB, 30, 0},
        {4150, RamType::_6GB, 60, 1}, {6199, RamType::_6GB, 60, 1},  {6200, RamType::_8GB, 60, 2},
        {8399, RamType::_8GB, 60, 2}, {8400, RamType::_12GB, 60, 2}, {16000, RamType::_12GB, 60, 2}};
    for (const Case& c : cases) {
        // The memory figure and the chosen quality are kept in the preferences. Without this, the
        // values of the first case would carry over into the rest.
        PlayerPrefs::DeleteAll();
        Ram(c.mb);
        EXPECT_EQ(HardCoreSystemSettingsController::GetCurrentRamType(), c.tier) << c.mb << " MB";
        HardCoreSystemSettingsController::InitializeMobileSettings();
        EXPECT_EQ(Application::targetFrameRate(), c.fps) << c.mb << " MB";
        EXPECT_EQ(P::CurrentQualitySettings(), c.quality) << c.mb << " MB";
        // A first run gives the same level to all three settings: graphics, post-processing and
        // script quality.
        EXPECT_EQ(P::CurrentPostProcessingSettings(), c.quality);
        EXPECT_EQ(P::CurrentScriptQualitySettings(), c.quality);
    }
}

class MemoryFlagTest : public SystemSettingsTest {
protected:
    EngineConfig Config() override {
        EngineConfig c;
        // The figure is supplied through the engine configuration here instead of by Ram(), to
        // cover the path from engine to stored preference.
        c.memoryMb = 3000;
        return c;
    }
};

TEST_F(MemoryFlagTest, TheFigureComesFromTheEngineAndIsKeptOncePerInstall) {
    EXPECT_EQ(HardCoreSystemSettingsController::GetCurrentRamType(), RamType::_3GB);
    // Asking for the tier is enough to store the raw figure. 3000 lies between 2101 and 3149,
    // hence _3GB above.
    EXPECT_EQ(PlayerPrefs::GetInt("MobileRam", 0), 3000);
}

TEST_F(SystemSettingsTest, FirstRunChoosesQualityLaterRunsKeepThePlayersChoice) {
    // 6500 lies between 6200 and 8399, so the tier is _8GB with quality 2 and 60 frames per
    // second.
    Ram(6500);
    Native(2400, 1080);
    MakeWith<HardCoreSystemSettingsController>("Settings", [](auto&) {});
    Step(1);
    EXPECT_EQ(P::CurrentQualitySettings(), 2);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 2);
    EXPECT_EQ(Application::targetFrameRate(), 60);
    EXPECT_EQ(Screen::height(), 720) << "native tiers leave the resolution";

    // Neither value is one this tier would choose (2 and 60), so the checks below can tell a kept
    // setting from a rewritten one.
    P::SetCurrentQualitySettings(4);
    Application::SetTargetFrameRate(10);
    // Immediate destruction makes sure the first controller is gone before the second one wakes; a
    // plain Destroy() would leave both alive until the frame ends.
    Object::DestroyImmediate(HardCoreSystemSettingsController::Instance()->gameObject());
    MakeWith<HardCoreSystemSettingsController>("Settings", [](auto&) {});
    Step(1);
    EXPECT_EQ(P::CurrentQualitySettings(), 4) << "the wake-up writes nothing on a later run";
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 4);
    EXPECT_EQ(Application::targetFrameRate(), 60) << "the frame rate is the tier's on every run";
}

TEST_F(SystemSettingsTest, SmallTiersLowerTheResolution) {
    Native(2400, 1080);
    Ram(2000);
    MakeWith<HardCoreSystemSettingsController>("Settings", [](auto&) {});
    Step(1);
    // At 2000 MB both sides shrink to 0.7 of the native size: 2400 * 0.7 = 1680 and 1080 * 0.7 =
    // 756.
    EXPECT_EQ(Screen::width(), 1680);
    EXPECT_EQ(Screen::height(), 756);
    HardCoreSystemSettingsController::SetResolutionWRT_Height(720.0f);
    // The width follows from the height and the screen's aspect ratio: 720 * 2400 / 1080 = 1600.
    EXPECT_EQ(Screen::width(), 1600);
    EXPECT_EQ(Screen::height(), 720);
}

TEST_F(SystemSettingsTest, ControllerThatDoesNotRunOnStartChangesNothing) {
    Ram(2000);
    Native(2400, 1080);
    // No tier uses 45, so finding it unchanged later proves that the controller did not set a
    // rate.
    Application::SetTargetFrameRate(45);
    MakeWith<HardCoreSystemSettingsController>("Settings", [](auto& c) { c.doRunOnStart = false; });
    Step(2);
    EXPECT_EQ(Application::targetFrameRate(), 45);
    // The missing key matters as much as the rate: no first-run choice has been recorded.
    EXPECT_FALSE(PlayerPrefs::HasKey("CurrentQualitySettings"));
    EXPECT_EQ(Screen::width(), 1280);
}

TEST_F(SystemSettingsTest, IntervalsFollowTheScriptQualityLevel) {
    Ram(6200);
    auto* h = MakeWith<DeltaTimerPerformanceHandler>("Timers", [](auto&) {});
    // One asset for each level from 0 to 3. The checks below index this list directly, so its size
    // is asserted first.
    ASSERT_EQ(h->currentQuality.size(), 4u);
    for (auto& a : h->currentQuality) ASSERT_TRUE(a) << "the four interval assets load";
    // A level of -1 ends up at asset 2, which is also the quality that belongs to the 6200 MB
    // tier.
    h->SetQualitySetting(-1);
    EXPECT_EQ(h->mobileMode, MobileMode::HighQuality);
    EXPECT_FLOAT_EQ(h->CreateAIDeltaTime(), h->currentQuality[2]->CreateAIDeltaTime);
    h->SetQualitySetting(3);
    EXPECT_EQ(h->mobileMode, MobileMode::UltraQuality);
    EXPECT_FLOAT_EQ(h->AIVehicleDeltaTime(), h->currentQuality[3]->AIVehicleDeltaTime);
    h->SetQualitySetting(0);
    EXPECT_GT(h->CreateAIDeltaTime(), h->currentQuality[3]->CreateAIDeltaTime)
        << "low quality ticks less often";
    // Level 7 has no entry among the four assets. The getters must still return usable intervals,
    // because callers read them without knowing that the lookup failed.
    h->SetQualitySetting(7);
    EXPECT_FLOAT_EQ(h->CheckToRemoveStarDeltaTime(), 3.0f) << "no asset: the defaults, with a message";
    EXPECT_TRUE(Logged("no interval asset for quality level 7"));
}

TEST_F(SystemSettingsTest, FrameRatePanelIsOffOutsideDeveloperMode) {
    auto* panel = MakeWith<game::TargetFrameRateSetter>("Perf", [](auto&) {});
    // The panel switches off its own object on waking, so no step is needed before this check.
    EXPECT_FALSE(panel->gameObject()->activeSelf());
}

// The same fixture with developer mode on, the condition under which the panel stays visible.
class DeveloperModeTest : public SystemSettingsTest {
protected:
    EngineConfig Config() override {
        EngineConfig c;
        c.devMode = true;
        return c;
    }
};

TEST_F(DeveloperModeTest, FrameRatePanelShowsAndChangesTheFrameRate) {
    auto* fps = (new GameObject("Fps"))->AddComponent<Text>();
    auto* panel = MakeWith<game::TargetFrameRateSetter>("Perf", [&](auto& p) { p.currentFrameRate = fps; });
    ASSERT_TRUE(panel->gameObject()->activeSelf());
    Step(1);
    EXPECT_EQ(Application::targetFrameRate(), 60);
    EXPECT_EQ(fps->text, "60 targetFrameRate");
    panel->LimitFrameRate(24);
    // The text changes within the call itself; no frame has to pass.
    EXPECT_EQ(fps->text, "24 targetFrameRate");
    // A mode of 5 is not taken over and leaves 0, whereas 2 below is stored as given.
    panel->SetAntiAliasing(5);
    EXPECT_EQ(panel->antiAliasingMode, 0);
    panel->SetAntiAliasing(2);
    EXPECT_EQ(panel->antiAliasingMode, 2);
}

TEST_F(DeveloperModeTest, AiCountSlidersShowAndSetTheCaps) {
    auto* ai = MakeWith<game::AIContoller>("AI", [](auto& a) {
        a.maxHumans = 5;
        a.maxVehicles = 3;
    });
    auto* humans = (new GameObject("Humans"))->AddComponent<Slider>();
    auto* vehicles = (new GameObject("Vehicles"))->AddComponent<Slider>();
    // Fifty leaves room for every value used here, the largest being 12.7.
    humans->maxValue = vehicles->maxValue = 50;
    auto* humanText = (new GameObject("HumanCount"))->AddComponent<Text>();
    auto* panel = MakeWith<game::TargetFrameRateSetter>("Perf", [&](auto& p) {
        p.humanSlider = humans;
        p.vehiclesSlider = vehicles;
        p.humanSliderCount = humanText;
    });
    Step(1);
    EXPECT_FLOAT_EQ(humans->value(), 5.0f) << "the sliders show the caps every frame";
    EXPECT_FLOAT_EQ(vehicles->value(), 3.0f);
    // The value is set without raising the change event, so the handler is called by hand. No step
    // may come between the two, because the panel writes the cap back into the slider every frame.
    // The fraction is dropped, not rounded: 12.7 becomes 12.
    humans->SetValueWithoutNotify(12.7f);
    panel->ChangeHumanCount();
    EXPECT_EQ(ai->maxHumans, 12);
    EXPECT_EQ(humanText->text, "Human Count 12");
    vehicles->SetValueWithoutNotify(8.0f);
    panel->ChangeVehiclesCount();  // no count text: only the cap changes
    EXPECT_EQ(ai->maxVehicles, 8);
}

}  // namespace
