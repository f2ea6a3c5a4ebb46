#pragma once
// The AI and world-population tick intervals of one script quality level: a data asset
// ({"type": "DeltaTimerPerformanceMode_DC", ...}); all values are seconds.
#include "engine/core/ScriptableObject.h"
#include "game/core/helpers/Prelude.h"

namespace game {

class DeltaTimerPerformanceMode_DC : public ScriptableObject {
public:
    float CreateAIDeltaTime = 1.0f;        ///< pedestrian spawn timer; default 1
    float CreatePoliceAIDeltaTime = 1.0f;  ///< police vehicle and officer spawn timers; default 1
    float AIVehicleDeltaTime = 0.05f;      ///< AI vehicle driving step; default 0.05
    float DestroyGameObjectDeltaTime =
        1.0f;  ///< distance check removing far characters and vehicles; default 1
    float awakeAiSensesDeltaTime =
        0.4f;  ///< shortest time between two wake-ups of an AI's senses; default 0.4
    float VehicleControlDeltaTime = 0.05f;     ///< unused; default 0.05
    float WaysControlDeltaTime = 0.1f;         ///< unused; default 0.1
    float BikeControlDeltaTime = 0.05f;        ///< unused; default 0.05
    float DetachableObjectsDeltaTime = 0.05f;  ///< unused; default 0.05
    float CheckToRemoveStarDeltaTime = 3.0f;   ///< check for taking away a wanted star; default 3

    /// Logs (naming the asset) and resets any interval that is not above 0.
    void OnLoaded() override;
};

}  // namespace game
