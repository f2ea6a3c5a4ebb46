/*
 * Turns the population settings into usable limits and finds the closest police car. The gangster
 * caps are worked out from maxHumans on each call, so they follow a change made through
 * SetMaxHumanAndPublicValues at once. The police search reads vehicleInstancedList, which CreateAI
 * fills, and relies on the distance each car's watcher has stored instead of measuring it again.
 */
#include "game/ai/population/AIContoller.h"

#include <algorithm>

#include "engine/core/Reflect.h"
#include "engine/packages/traffic/Kelp_TrafficSpawner.h"
#include "game/ai/population/DistanceFromPlayerController.h"
#include "game/ai/population/PoliceChaseController.h"
#include "game/ai/vehicles/AIVehicleAdvanceController.h"
#include "game/core/state/VehicleScriptsContainer.h"

namespace game {

namespace {
// Multiplies before dividing and drops the fraction: 13 at 15 % is 195 / 100 = 1.95, which gives
// 1, so a small population can end with a share of 0.
int ShareOf(int total, int percentage) {
    return static_cast<int>(static_cast<float>(total) * static_cast<float>(percentage) / 100.0f);
}
}  // namespace

int AIContoller::maxGangstersInPublic() const { return ShareOf(maxHumans, maxGangstersInPublicPercentage); }
int AIContoller::maxGangstersShooterInPublic() const {
    return ShareOf(maxHumans, maxGangstersShooterInPublicPercentage);
}

void AIContoller::SetMaxHumanAndPublicValues(int maxVehicles_, int maxHumans_) {
    maxVehicles = maxVehicles_;
    maxHumans = maxHumans_;
    // Only the spawner's copy is held at 0 or above: a cap of -2 is stored as -2 here but reaches
    // the spawner as 0.
    if (engine::Kelp_TrafficSpawner* spawner = engine::Kelp_TrafficSpawner::Instance())
        spawner->maximumActiveVehicles = std::max(0, maxVehicles_);
}

VehicleScriptsContainer* AIContoller::FindNearestPoliceVehicle() {
    VehicleScriptsContainer* best = nullptr;
    float bestDistance = Mathf::Infinity;
    for (const Ref<GameObject>& v : vehicleInstancedList) {
        if (!v) continue;
        const auto* driving = v->GetComponent<AIVehicleAdvanceController>();
        const auto* watch = v->GetComponent<DistanceFromPlayerController>();
        auto* hub = v->GetComponent<VehicleScriptsContainer>();
        // A car must have its driver, watcher and hub, and be marked as police, to be considered.
        if (!driving || !watch || !hub || driving->aIIdentity != AIIdentity::Police) continue;
        // The strict comparison keeps the earlier car in the list when two are equally far.
        if (watch->distanceFromPlayerValue < bestDistance) {
            bestDistance = watch->distanceFromPlayerValue;
            best = hub;
        }
    }
    const auto* chase = PoliceChaseController::Instance();
    // Holds the nearest police car even when it is too far to chase and the call returns null;
    // with no police car it becomes null.
    tempVehicleScriptContainer = best;
    if (!best || !chase || bestDistance >= chase->distanceToStartChase) return nullptr;
    return best;
}

static Registrar reg([] {
    using C = AIContoller;
    // The pedestrian list and the running counters are left out: they are filled while the game
    // runs.
    Class<C, SingletonBase>("AIContoller")
        .Field("totalNumberOfAICharacterLayers", &C::totalNumberOfAICharacterLayers)
        .Field("distanceToAlertOthersSenses", &C::distanceToAlertOthersSenses)
        .Field("maxVehicles", &C::maxVehicles)
        .Field("distanceToStopCollisionExtras", &C::distanceToStopCollisionExtras)
        .Field("areaRadiusToDisableVehicleTraffic", &C::areaRadiusToDisableVehicleTraffic)
        .Field("maxHumans", &C::maxHumans)
        .Field("maxGangstersInPublicPercentage", &C::maxGangstersInPublicPercentage)
        .Field("maxGangstersShooterInPublicPercentage", &C::maxGangstersShooterInPublicPercentage)
        .Field("areaRadiusToGenerateHumanTrafficMin", &C::areaRadiusToGenerateHumanTrafficMin)
        .Field("areaRadiusToGenerateHumanTrafficMax", &C::areaRadiusToGenerateHumanTrafficMax)
        .Field("areaRadiusToDisableHumanTraffic", &C::areaRadiusToDisableHumanTraffic)
        .Field("areaRadiusToGeneratePoliceVehicleTraffic", &C::areaRadiusToGeneratePoliceVehicleTraffic)
        .Field("areaRadiusToDisablePoliceVehicleTraffic", &C::areaRadiusToDisablePoliceVehicleTraffic)
        .Field("policeVehicleTrafficRangeMinDistance", &C::policeVehicleTrafficRangeMinDistance)
        .Field("policeVehicleTrafficRangeMaxDistance", &C::policeVehicleTrafficRangeMaxDistance)
        .Field("areaRadiusToGeneratePoliceMenTrafficMin", &C::areaRadiusToGeneratePoliceMenTrafficMin)
        .Field("areaRadiusToGeneratePoliceMenTrafficMax", &C::areaRadiusToGeneratePoliceMenTrafficMax)
        .Field("areaRadiusToDisablePoliceMenTraffic", &C::areaRadiusToDisablePoliceMenTraffic)
        .Field("policeMenSightDistance", &C::policeMenSightDistance)
        .Field("totalAICharacterStyles", &C::totalAICharacterStyles)
        .Field("humansPrefabsStrings", &C::humansPrefabsStrings)
        .Field("twoWheelerDriverPrefabsStrings", &C::twoWheelerDriverPrefabsStrings)
        .Field("vehicleInstancedList", &C::vehicleInstancedList);
});

}  // namespace game
