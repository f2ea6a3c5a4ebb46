/*
 * Sorts the device into a memory tier from one saved figure and derives frame rate, quality
 * choices and render size from that tier. The registered instance stores the first-run choices in
 * Awake, and Start then reads the saved quality level back, so the stores must come first. With
 * doRunOnStart off, neither step applies anything. The resolution helpers are static and work from
 * the saved native size, not the current one, so repeated calls do not compound.
 */
#include "game/core/device/HardCoreSystemSettingsController.h"

#include "engine/core/Reflect.h"
#include "engine/device/QualitySettings.h"
#include "engine/render/Screen.h"
#include "game/core/saves/PlayerPrefsHandlerExtensions.h"

namespace game {

// The tests run in ascending order, so each one only has to check its upper limit: 2100 gives
// _2GB, 2101 _3GB, 4150 _6GB, 8399 _8GB and 8400 _12GB. A figure of zero or below also lands in
// _2GB.
RamType HardCoreSystemSettingsController::GetCurrentRamType() {
    const int m = PlayerPrefsHandlerExtensions::MobileRam();
    if (m < 2101) return RamType::_2GB;
    if (m < 3150) return RamType::_3GB;
    if (m < 4150) return RamType::_4GB;
    if (m < 6200) return RamType::_6GB;
    if (m > 8399) return RamType::_12GB;
    return RamType::_8GB;
}

int HardCoreSystemSettingsController::QualityIndexFor(RamType tier) {
    switch (tier) {
        case RamType::_2GB:
        case RamType::_3GB:
        case RamType::_4GB:
            return 0;
        case RamType::_6GB:
            return 1;
        case RamType::_8GB:
        case RamType::_12GB:
            return 2;
    }
    // Reached only by a value that is none of the listed tiers; it gets the lowest quality.
    return 0;
}

int HardCoreSystemSettingsController::FrameRateFor(RamType tier) {
    // Compares the numeric values of the tiers, so RamType must keep its enumerators in ascending
    // order of memory.
    return static_cast<int>(tier) <= static_cast<int>(RamType::_4GB) ? 30 : 60;
}

void HardCoreSystemSettingsController::InitializeMobileSettings() {
    const RamType t = GetCurrentRamType();
    const int q = QualityIndexFor(t);
    PlayerPrefsHandlerExtensions::InitializePostProcessingSettings(q);
    PlayerPrefsHandlerExtensions::InitializeCurrentQualitySettings(q);
    PlayerPrefsHandlerExtensions::InitializeCurrentScriptQualitySettings(q);
    Application::SetTargetFrameRate(FrameRateFor(t));
}

void HardCoreSystemSettingsController::SetResolutionToCustom(float resPercentage) {
    const float w = static_cast<float>(PlayerPrefsHandlerExtensions::ScreenWidth());
    const float h = static_cast<float>(PlayerPrefsHandlerExtensions::ScreenHeight());
    // The height is the divisor of the aspect ratio below, so zero must not get past this point.
    if (h <= 0.0f) {
        Log::Warning("SetResolutionToCustom: no native screen size is known; the resolution stays");
        return;
    }
    const int newHeight = static_cast<int>(h * resPercentage);
    // A native 2000 x 1000 at 0.5 gives 500 lines and 500 * 2.0 = 1000 columns.
    const int newWidth = static_cast<int>(h * resPercentage * (w / h));
    Screen::SetResolution(newWidth, newHeight, Screen::fullScreen());
}

void HardCoreSystemSettingsController::SetResolutionWRT_Height(float height) {
    const float w = static_cast<float>(PlayerPrefsHandlerExtensions::ScreenWidth());
    const float h = static_cast<float>(PlayerPrefsHandlerExtensions::ScreenHeight());
    if (h <= 0.0f) {
        Log::Warning("SetResolutionWRT_Height: no native screen size is known; the resolution stays");
        return;
    }
    // A native 2000 x 1000 with height 720 gives 1440 x 720.
    Screen::SetResolution(static_cast<int>((w / h) * height), static_cast<int>(height), Screen::fullScreen());
}

void HardCoreSystemSettingsController::Awake() {
    Singleton<HardCoreSystemSettingsController>::Awake();
    // Any other instance stops here, so it does not apply the settings a second time.
    if (!IsRegisteredInstance()) return;
    if (doRunOnStart) InitializeMobileSettings();
}

void HardCoreSystemSettingsController::Start() {
    if (!doRunOnStart) return;
    switch (GetCurrentRamType()) {
        case RamType::_2GB:
            SetResolutionToCustom(0.7f);
            break;
        case RamType::_3GB:
        case RamType::_4GB:
            SetResolutionWRT_Height(720.0f);
            break;
        default:
            break;
    }
    // Takes the saved level rather than the tier's index, so a choice stored earlier outlives the
    // first-run default.
    QualitySettings::SetQualityLevel(PlayerPrefsHandlerExtensions::CurrentQualitySettings());
}

static Registrar reg([] {
    Class<HardCoreSystemSettingsController, SingletonBase>("HardCoreSystemSettingsController")
        .Field("doRunOnStart", &HardCoreSystemSettingsController::doRunOnStart);
});

}  // namespace game
