/*
 * Counts the vehicles in the scene and returns the totals as JSON. Build makes two passes, one
 * over the traffic controllers for number, speed and stuck cars, and one over the AI vehicle
 * controllers for police and parked ones. The remaining values are read from counters kept by
 * other classes. Nothing is stored between calls, so each report shows the moment it is built.
 */
#include "game/vehicles/VehicleReport.h"

#include "app/ReportHooks.h"
#include "engine/core/Reflect.h"
#include "engine/packages/traffic/Kelp_CarController.h"
#include "engine/packages/traffic/Kelp_TrafficSpawner.h"
#include "game/ai/population/CreateAI.h"
#include "game/ai/population/DistanceFromPlayerController.h"
#include "game/ai/vehicles/AIVehicleAdvanceController.h"
#include "game/core/flow/GameController.h"
#include "game/core/helpers/Prelude.h"

namespace game {

nlohmann::json VehicleReport::Build() {
    int traffic = 0, stuck = 0;
    float speedSum = 0.0f;
    for (Kelp_CarController* k : FindObjectsOfType<Kelp_CarController>()) {
        if (!k->isActiveAndEnabled()) continue;
        // A police car's chase also runs on its traffic controller: only cars driven as traffic count.
        const auto* driving = k->GetComponent<AIVehicleAdvanceController>();
        // A car without an AIVehicleAdvanceController passes this test and counts as traffic.
        if (driving && driving->vehicleStatus != VehicleStatus::AI) continue;
        ++traffic;
        speedSum += k->speed;
        // The limit is strict: 10.0 seconds is not yet stuck, 10.1 is, unless the car has a reason
        // to stand.
        if (k->stoppedTime > kStuckSeconds && !k->stoppedForReason) ++stuck;
    }
    const Kelp_TrafficSpawner* spawner = Kelp_TrafficSpawner::Instance();
    // AI vehicles by what they are doing: police chasing, parked (engine off, nobody at the wheel); and the
    // vehicles destroyed this run.
    int police = 0, parked = 0;
    const int wrecks = AIVehicleAdvanceController::wrecksMade();
    for (const AIVehicleAdvanceController* v : FindObjectsOfType<AIVehicleAdvanceController>()) {
        // Vehicles already reported as destroyed are left out, so a wreck does not count as police
        // or parked.
        if (v->isVehicleDestroyedEventSent) continue;
        if (v->vehicleStatus == VehicleStatus::Chasing) ++police;
        if (v->vehicleStatus == VehicleStatus::EmptyOff) ++parked;
    }
    // Null means there is no value, as opposed to a real 0: no spawner for the cap, a negative
    // minimum for minTraffic. The mean avoids dividing by zero; three cars with speeds adding up
    // to 90 give 30.
    return {
        {"traffic", traffic},
        {"trafficCap", spawner ? nlohmann::json(spawner->maximumActiveVehicles) : nlohmann::json(nullptr)},
        {"despawnedTraffic", DistanceFromPlayerController::despawnedVehicles()},
        {"trafficMeanSpeedKmh", traffic > 0 ? speedSum / static_cast<float>(traffic) : 0.0f},
        {"stuck", stuck},
        {"spawnedByCheat", GameController::spawnedByCheat},
        {"police", police},
        {"parked", parked},
        {"wrecks", wrecks},
        {"minTraffic", CreateAI::minTrafficSeen() >= 0 ? nlohmann::json(CreateAI::minTrafficSeen())
                                                       : nlohmann::json(nullptr)}};
}

// Runs during static initialisation, so the hook is in place without anyone calling this class.
static Registrar reg([] { app::ReportHooks::Set("vehicles", &VehicleReport::Build); });

}  // namespace game
