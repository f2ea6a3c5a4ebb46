/*
 * Holds tick intervals that come from a data asset and repairs them after loading. Reflection
 * binds the asset's keys to the fields, then OnLoaded replaces each value that is not positive
 * with its default, so timers reading them afterwards get an interval above 0.
 */
#include "game/core/enums/DeltaTimerPerformanceMode_DC.h"

#include "engine/core/Reflect.h"

namespace game {

void DeltaTimerPerformanceMode_DC::OnLoaded() {
    // A zero or negative interval would make a timer fire every frame (or never); keep the default.
    const DeltaTimerPerformanceMode_DC defaults;
    // Takes the field by reference so the repair lands in this asset. The fallbacks come from a
    // freshly built object, which leaves the member initialisers as the one place where defaults
    // are set.
    auto check = [&](float& v, float d, const char* field) {
        // Written as a test for good values, so NaN, which fails every comparison, is replaced as
        // well.
        if (v > 0.0f) return;
        // Logged before the assignment so the message still shows the bad value: an
        // AIVehicleDeltaTime of -1 is reported as -1, then becomes 0.05.
        Log::Error(this, "{}: {} must be above 0 seconds (found {}); using {}", name, field, v, d);
        v = d;
    };
    // Fields are listed by hand; a new interval needs a line here as well as in the registration
    // below.
    check(CreateAIDeltaTime, defaults.CreateAIDeltaTime, "CreateAIDeltaTime");
    check(CreatePoliceAIDeltaTime, defaults.CreatePoliceAIDeltaTime, "CreatePoliceAIDeltaTime");
    check(AIVehicleDeltaTime, defaults.AIVehicleDeltaTime, "AIVehicleDeltaTime");
    check(DestroyGameObjectDeltaTime, defaults.DestroyGameObjectDeltaTime, "DestroyGameObjectDeltaTime");
    check(awakeAiSensesDeltaTime, defaults.awakeAiSensesDeltaTime, "awakeAiSensesDeltaTime");
    check(VehicleControlDeltaTime, defaults.VehicleControlDeltaTime, "VehicleControlDeltaTime");
    check(WaysControlDeltaTime, defaults.WaysControlDeltaTime, "WaysControlDeltaTime");
    check(BikeControlDeltaTime, defaults.BikeControlDeltaTime, "BikeControlDeltaTime");
    check(DetachableObjectsDeltaTime, defaults.DetachableObjectsDeltaTime, "DetachableObjectsDeltaTime");
    check(CheckToRemoveStarDeltaTime, defaults.CheckToRemoveStarDeltaTime, "CheckToRemoveStarDeltaTime");
}

static Registrar reg([] {
    using T = DeltaTimerPerformanceMode_DC;
    Class<T, ScriptableObject>("DeltaTimerPerformanceMode_DC")
        .Field("CreateAIDeltaTime", &T::CreateAIDeltaTime)
        .Field("CreatePoliceAIDeltaTime", &T::CreatePoliceAIDeltaTime)
        .Field("AIVehicleDeltaTime", &T::AIVehicleDeltaTime)
        .Field("DestroyGameObjectDeltaTime", &T::DestroyGameObjectDeltaTime)
        .Field("awakeAiSensesDeltaTime", &T::awakeAiSensesDeltaTime)
        .Field("VehicleControlDeltaTime", &T::VehicleControlDeltaTime)
        .Field("WaysControlDeltaTime", &T::WaysControlDeltaTime)
        .Field("BikeControlDeltaTime", &T::BikeControlDeltaTime)
        .Field("DetachableObjectsDeltaTime", &T::DetachableObjectsDeltaTime)
        .Field("CheckToRemoveStarDeltaTime", &T::CheckToRemoveStarDeltaTime);
});

}  // namespace game
