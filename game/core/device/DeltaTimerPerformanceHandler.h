#pragma once
// The AI and world-population tick intervals for the chosen script quality level, one interval asset per
// level. Reading an interval with no asset at the current level logs once and gives the new-asset default.
#include "game/core/enums/DeltaTimerPerformanceMode_DC.h"
#include "game/core/enums/MobileMode.h"
#include "game/core/helpers/Singleton.h"

namespace game {

class DeltaTimerPerformanceHandler : public Singleton<DeltaTimerPerformanceHandler> {
public:
    MobileMode mobileMode = MobileMode::LowQuality;  ///< index into currentQuality; default LowQuality
    /// One asset per MobileMode; an unset list is filled at wake from "Performance/DeltaTimer_<Mode>".
    std::vector<Ref<DeltaTimerPerformanceMode_DC>> currentQuality;

    /// mobileMode = `qualityIndex`, or the memory tier's quality index when below 0. Any value is taken.
    void SetQualitySetting(int qualityIndex);

    /// The current level's intervals, seconds.
    float CreateAIDeltaTime() const;
    float CreatePoliceAIDeltaTime() const;
    float AIVehicleDeltaTime() const;
    float DestroyGameObjectDeltaTime() const;
    float awakeAiSensesDeltaTime() const;
    float VehicleControlDeltaTime() const;
    float WaysControlDeltaTime() const;
    float BikeControlDeltaTime() const;
    float DetachableObjectsDeltaTime() const;
    float CheckToRemoveStarDeltaTime() const;

    void Awake() override;

private:
    const DeltaTimerPerformanceMode_DC& Current() const;
    mutable int reportedMissing_ = -1;
};

}  // namespace game
