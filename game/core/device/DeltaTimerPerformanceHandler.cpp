/*
 * Supplies the time intervals of the current quality level. SetQualitySetting chooses the level,
 * Current turns it into one of the loaded assets or a set of defaults, and each getter reads one
 * value from that.
 */
#include "game/core/device/DeltaTimerPerformanceHandler.h"

#include "engine/core/Reflect.h"
#include "game/core/device/HardCoreSystemSettingsController.h"

namespace game {

namespace {
// The position is the quality index, from 0 for low to 3 for ultra, so the order must match the
// levels passed to SetQualitySetting.
const char* const kAssets[] = {"Performance/DeltaTimer_LowQuality", "Performance/DeltaTimer_MediumQuality",
                               "Performance/DeltaTimer_HighQuality", "Performance/DeltaTimer_UltraQuality"};
}

void DeltaTimerPerformanceHandler::Awake() {
    Singleton<DeltaTimerPerformanceHandler>::Awake();
    // A list already filled from data is kept; the assets are loaded only into an empty one, and
    // only by the registered instance.
    if (!IsRegisteredInstance() || !currentQuality.empty()) return;
    for (const char* asset : kAssets)
        currentQuality.emplace_back(Resources::Load<DeltaTimerPerformanceMode_DC>(asset));
}

void DeltaTimerPerformanceHandler::SetQualitySetting(int qualityIndex) {
    // A negative index asks for a level chosen from the device's RAM type.
    if (qualityIndex < 0)
        qualityIndex = HardCoreSystemSettingsController::QualityIndexFor(
            HardCoreSystemSettingsController::GetCurrentRamType());
    // Stored without an upper limit; Current checks the range when a value is read.
    mobileMode = static_cast<MobileMode>(qualityIndex);
}

const DeltaTimerPerformanceMode_DC& DeltaTimerPerformanceHandler::Current() const {
    const int i = static_cast<int>(mobileMode);
    // With four entries, level 4 is out of range and gets the defaults, as does a level whose
    // asset is null.
    if (i >= 0 && i < static_cast<int>(currentQuality.size()))
        if (const auto* a = currentQuality[static_cast<size_t>(i)].get()) return *a;
    // Remembers the last level reported, so repeated reads at one missing level log a single
    // error.
    if (reportedMissing_ != i) {
        reportedMissing_ = i;
        Log::Error(this,
                   "DeltaTimerPerformanceHandler: no interval asset for quality level {}; using the defaults",
                   i);
    }
    // Created on the first fallback and shared by later ones, so the returned reference stays
    // valid.
    static const DeltaTimerPerformanceMode_DC* defaults = [] {
        auto* d = new DeltaTimerPerformanceMode_DC();  // lives for the run: a fallback, never destroyed
        return d;
    }();
    return *defaults;
}

// This getter and those below look the asset up on each call, so a quality change shows at the
// next read.
float DeltaTimerPerformanceHandler::CreateAIDeltaTime() const { return Current().CreateAIDeltaTime; }
float DeltaTimerPerformanceHandler::CreatePoliceAIDeltaTime() const {
    return Current().CreatePoliceAIDeltaTime;
}
float DeltaTimerPerformanceHandler::AIVehicleDeltaTime() const { return Current().AIVehicleDeltaTime; }
float DeltaTimerPerformanceHandler::DestroyGameObjectDeltaTime() const {
    return Current().DestroyGameObjectDeltaTime;
}
float DeltaTimerPerformanceHandler::awakeAiSensesDeltaTime() const {
    return Current().awakeAiSensesDeltaTime;
}
float DeltaTimerPerformanceHandler::VehicleControlDeltaTime() const {
    return Current().VehicleControlDeltaTime;
}
float DeltaTimerPerformanceHandler::WaysControlDeltaTime() const { return Current().WaysControlDeltaTime; }
float DeltaTimerPerformanceHandler::BikeControlDeltaTime() const { return Current().BikeControlDeltaTime; }
float DeltaTimerPerformanceHandler::DetachableObjectsDeltaTime() const {
    return Current().DetachableObjectsDeltaTime;
}
float DeltaTimerPerformanceHandler::CheckToRemoveStarDeltaTime() const {
    return Current().CheckToRemoveStarDeltaTime;
}

static Registrar reg([] {
    using T = DeltaTimerPerformanceHandler;
    Class<T, SingletonBase>("DeltaTimerPerformanceHandler")
        .Field("mobileMode", &T::mobileMode)
        .Field("currentQuality", &T::currentQuality)
        .Method("SetQualitySetting", &T::SetQualitySetting);
});

}  // namespace game
