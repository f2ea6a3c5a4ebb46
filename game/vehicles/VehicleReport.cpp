#include "game/vehicles/VehicleReport.h"

#include "app/ReportHooks.h"
#include "engine/core/Reflect.h"
#include "engine/packages/traffic/Kelp_CarController.h"
#include "engine/packages/traffic/Kelp_TrafficSpawner.h"
#include "game/core/flow/GameController.h"
#include "game/core/helpers/Prelude.h"

namespace game {

nlohmann::json VehicleReport::Build() {
    int traffic = 0, stuck = 0;
    float speedSum = 0.0f;
    for (Kelp_CarController* k : FindObjectsOfType<Kelp_CarController>()) {
        if (!k->isActiveAndEnabled()) continue;
        ++traffic;
        speedSum += k->speed;
        if (k->stoppedTime > kStuckSeconds && !k->stoppedForReason) ++stuck;
    }
    const Kelp_TrafficSpawner* spawner = Kelp_TrafficSpawner::Instance();
    return {
        {"traffic", traffic},
        {"trafficCap", spawner ? nlohmann::json(spawner->maximumActiveVehicles) : nlohmann::json(nullptr)},
        {"trafficMeanSpeedKmh", traffic > 0 ? speedSum / static_cast<float>(traffic) : 0.0f},
        {"stuck", stuck},
        {"spawnedByCheat", GameController::spawnedByCheat}};
}

static Registrar reg([] { app::ReportHooks::Set("vehicles", &VehicleReport::Build); });

}  // namespace game
