/*
 * Chooses a vehicle template for a parking spot and places one copy of it as the spot's child.
 * Start picks the template at once, then posts the placing to the main thread. InstantiateVehicle
 * switches the copy off, writes the parked settings into the parts it finds through
 * VehicleScriptsContainer, and switches it on again. The index for lists used in turn is static,
 * so what one spot gets depends on which spots chose before it.
 */
#include "game/world/IdleCarPositioningInEnvironmentHandler.h"

#include "engine/core/Reflect.h"
#include "engine/math/Random.h"
#include "engine/packages/traffic/Kelp_TrafficSpawner.h"
#include "engine/packages/vehicle_physics/Torvo_Customizer.h"
#include "game/ai/population/DistanceFromPlayerController.h"
#include "game/ai/population/PoliceChaseController.h"
#include "game/ai/vehicles/AIVehicleAdvanceController.h"
#include "game/ai/vehicles/AIVehiclePathFollower.h"
#include "game/combat/damage/HealthSystem.h"
#include "game/core/camera/CM_CameraConfig.h"
#include "game/core/helpers/LumenDebugExtensions.h"
#include "game/core/saves/PlayerPrefsHandler.h"
#include "game/core/state/VehicleScriptsContainer.h"
#include "game/vehicles/BikeComponents.h"
#include "game/vehicles/CarComponents.h"

namespace game {

int IdleCarPositioningInEnvironmentHandler::currentCarToInstantiateCount = 0;

GameObject* IdleCarPositioningInEnvironmentHandler::RandomTrafficVehicle() {
    auto* spawner = Kelp_TrafficSpawner::Instance();
    if (!spawner || spawner->trafficVehicles.empty()) return nullptr;
    // The result is used directly as an index, so this counts on Random::Range leaving its upper
    // bound out: with 4 kinds it must give 0 to 3.
    const int pick = Random::Range(0, static_cast<int>(spawner->trafficVehicles.size()));
    return Resources::Load<GameObject>(spawner->trafficVehicles[static_cast<size_t>(pick)].trafficVehicle);
}

// The first source whose flags apply decides alone. A branch that finds nothing returns null
// instead of falling through to the next, so a spot with doOverrideCars and an empty list stays
// empty even when isPoliceCar is set.
GameObject* IdleCarPositioningInEnvironmentHandler::carRefFromPrefabs() {
    if (carPrefab) return carPrefab.get();
    if (doOverrideCars && onlyInstantiatePurchasedVehicle) {
        const std::string bought = PlayerPrefsHandler::CurrentSelectedPurchasedVehicle();
        for (const Ref<GameObject>& car : carsToInstantiate) {
            if (!car) continue;
            // A template is recognised by its customizer's saveFileName, and the true argument
            // extends the search to inactive children. Empty entries and templates without a
            // customizer are passed over, and the first match wins.
            auto* customizer = car->GetComponentInChildren<Torvo_Customizer>(true);
            if (customizer && customizer->saveFileName == bought) return car.get();
        }
        return nullptr;
    }
    if (doOverrideCars) {
        if (carsToInstantiate.empty()) return nullptr;
        // A spot with a longer list may have left the shared index beyond this list's end. If a
        // list of 5 leaves it at 4, a spot with 3 cars starts again at entry 0 and leaves the
        // index at 1.
        if (currentCarToInstantiateCount < 0 ||
            currentCarToInstantiateCount >= static_cast<int>(carsToInstantiate.size()))
            currentCarToInstantiateCount = 0;
        return carsToInstantiate[static_cast<size_t>(currentCarToInstantiateCount++)].get();
    }
    if (isPoliceCar) {
        // currentStarNo is used as a zero-based index, so the default 2 takes the third entry. A
        // level outside the list, or one without names, gives null and the spot stays empty.
        auto* chase = PoliceChaseController::Instance();
        if (!chase || currentStarNo < 0 ||
            currentStarNo >= static_cast<int>(chase->policeVehiclesPrefabs.size()))
            return nullptr;
        const std::vector<std::string>& names =
            chase->policeVehiclesPrefabs[static_cast<size_t>(currentStarNo)].assetPrefabs;
        if (names.empty()) return nullptr;
        return Resources::Load<GameObject>(
            names[static_cast<size_t>(Random::Range(0, static_cast<int>(names.size())))]);
    }
    return RandomTrafficVehicle();
}

void IdleCarPositioningInEnvironmentHandler::Start() {
    // Choosing here rather than in the posted call makes the shared index advance in the order in
    // which the spots start.
    GameObject* prefab = carRefFromPrefabs();
    if (!prefab) {
        // The player's bought car is not among this spot's cars (or there is nothing to draw from).
        LumenDebugExtensions::LogDebug("IdleCarPositioningInEnvironmentHandler: no car for this spot", this);
        return;
    }
    // Placed on the main thread's next drain, as the level's other start-up work settles first.
    Ref<IdleCarPositioningInEnvironmentHandler> self(this);
    // The posted call keeps Refs, not raw pointers, and tests both when it runs, because the spot
    // or the template may be gone by then.
    Ref<GameObject> chosen(prefab);
    MainThread::Post([self, chosen] {
        if (self && chosen) self->InstantiateVehicle(chosen.get());
    });
}

GameObject* IdleCarPositioningInEnvironmentHandler::InstantiateVehicle(GameObject* prefab) {
    if (!Check(LogLevel::Warning, prefab != nullptr, this, "InstantiateVehicle: no car template"))
        return nullptr;
    const Quaternion rotation = doReplicateRotations ? transform()->rotation() : Quaternion::identity();
    GameObject* car =
        Object::Instantiate(prefab, transform()->position() + carPositionOffset, rotation, transform());
    instantiatedCarInstance = car;
    // The car is inactive while its settings are written, so the driver flag, status and camera
    // values are all in place when it is switched on at the end.
    car->SetActive(false);
    if (doAddVehicleCheckPointScript)
        LumenDebugExtensions::LogDebug(
            "IdleCarPositioningInEnvironmentHandler: the game has no vehicle "
            "checkpoint component to add",
            this);

    auto* hub = car->GetComponent<VehicleScriptsContainer>();
    // A car without the container still gets placed and switched on below. It only misses the
    // parked settings, and the warning names it.
    if (Check(LogLevel::Warning, hub != nullptr, this,
              "InstantiateVehicle: {} has no VehicleScriptsContainer", car->name)) {
        // Each part is optional and tested before use. A two-wheeler also has its path follower
        // turned off; a vehicle of another type takes the car branch if it has car components.
        if (hub->vehicleType == VehicleType::TwoWheeler) {
            if (auto* bike = hub->twoWheeler.bikeComponents.get())
                bike->instantiateDriverOnStart = instantiateDriverOnStart;
            if (auto* follower = hub->twoWheeler.aiVehiclePathFollower.get()) follower->SetEnabled(false);
        } else if (auto* parts = hub->fourWheeler.carComponents.get()) {
            parts->doEjectDriverOnStopPoint = true;
            parts->instantiateDriverOnStart = instantiateDriverOnStart;
        }
        if (auto* watch = hub->distanceFromPlayerController.get()) {
            watch->isAIGeneratedByCreateAI = false;
            watch->distanceFromPlayerValue = 0.0f;
            watch->distanceFromPlayerObjectType = DistanceFromPlayerObjectType::Vehicle;
            // The flag is inverted here: with dontDisableWhenOutOfDistance at its default of true,
            // the distance component is turned off and the parked car is left alone.
            watch->SetEnabled(!dontDisableWhenOutOfDistance);
        }
        if (auto* controller = hub->aIVehicleAdvanceController.get()) {
            controller->aIIdentity = AIIdentity::Public;
            // OnTriggerEventCaller accepts a car as the player's vehicle only while this status is
            // Player, so a parked car sets off no PlayerVehicle events.
            controller->vehicleStatus = VehicleStatus::EmptyOff;
            controller->doWatchVideoAdToPick = doWatchVideoAdToPick;
        }
        if (auto* camera = hub->cameraConfig.get()) {
            camera->targetedPlayerState = CurrentPlayerStateEnum::Driving;
            camera->forceOverrideValues = true;
        }
        if (auto* health = hub->healthSystem.get()) health->Init();
    }
    car->SetActive(true);
    return car;
}

// The registered names are plain strings, separate from the members, so renaming a member does not
// rename its field here. The shared index is left out, as it belongs to the class and not to one
// spot.
static Registrar reg([] {
    using C = IdleCarPositioningInEnvironmentHandler;
    Class<C, Behaviour>("IdleCarPositioningInEnvironmentHandler")
        .Field("doWatchVideoAdToPick", &C::doWatchVideoAdToPick)
        .Field("isPoliceCar", &C::isPoliceCar)
        .Field("currentStarNo", &C::currentStarNo)
        .Field("doOverrideCars", &C::doOverrideCars)
        .Field("onlyInstantiatePurchasedVehicle", &C::onlyInstantiatePurchasedVehicle)
        .Field("carsToInstantiate", &C::carsToInstantiate)
        .Field("carPrefab", &C::carPrefab)
        .Field("instantiatedCarInstance", &C::instantiatedCarInstance)
        .Field("carPositionOffset", &C::carPositionOffset)
        .Field("doReplicateRotations", &C::doReplicateRotations)
        .Field("doAddVehicleCheckPointScript", &C::doAddVehicleCheckPointScript)
        .Field("instantiateDriverOnStart", &C::instantiateDriverOnStart)
        .Field("dontDisableWhenOutOfDistance", &C::dontDisableWhenOutOfDistance);
});

}  // namespace game
