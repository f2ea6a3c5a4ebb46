/*
 * Moves a city car between the traffic controller and the player's controller, keeping three
 * things in step: which controller is enabled, which parts and wheels are on, and whether the
 * traffic spawner lists the car. OnKelpEnable switches only parts, axles and wheels, so its
 * callers enable or disable the controllers themselves. SetThisVehicleAsPlayerVehicle first sends
 * the former car away, then takes the new one out of traffic, switches it over and registers it.
 */
#include "game/vehicles/VehicleHandover.h"

#include <algorithm>

#include "engine/packages/traffic/Kelp_CarController.h"
#include "engine/packages/traffic/Kelp_TrafficSpawner.h"
#include "engine/packages/vehicle_physics/Torvo_Axle.h"
#include "engine/packages/vehicle_physics/Torvo_Axles.h"
#include "engine/packages/vehicle_physics/Torvo_CarController.h"
#include "engine/packages/vehicle_physics/Torvo_SceneManager.h"
#include "engine/packages/vehicle_physics/Torvo_WheelCollider.h"
#include "game/ai/vehicles/AIVehicleAdvanceController.h"
#include "game/core/state/VehicleScriptsContainer.h"

namespace game {

// A car the spawner does not list is left alone, its parent included.
void VehicleHandover::TakeOutOfTraffic(GameObject* vehicle) {
    auto* spawner = Kelp_TrafficSpawner::Instance();
    if (!spawner || !vehicle) return;
    auto& list = spawner->spawnedTrafficVehicles;
    auto it =
        std::find_if(list.begin(), list.end(), [&](const Ref<GameObject>& v) { return v.get() == vehicle; });
    if (it == list.end()) return;
    list.erase(it);
    // The world pose is kept, so the car does not jump when it leaves the container.
    vehicle->transform()->SetParent(nullptr, true);
}

void VehicleHandover::OnKelpEnable(VehicleScriptsContainer* hub, bool value) {
    if (!hub) return;
    Kelp_CarController* kelp = hub->fourWheeler.kelp_CarController.get();
    Torvo_CarController* torvo = hub->fourWheeler.torvo_CarController.get();
    // Both controllers can point to the axle manager; the traffic controller's reference wins and
    // the player's is the fallback.
    Torvo_Axles* axles = kelp ? kelp->vehicleMainAxle.get() : nullptr;
    if (!axles && torvo) axles = torvo->axles.get();
    if (axles) {
        for (const auto& axle : axles->axles) {
            if (!axle) continue;
            // The flags are inverted because these wheels and axles belong to player control:
            // value true turns them off.
            if (axle->rightWheelCollider) axle->rightWheelCollider->SetEnabled(!value);
            if (axle->leftWheelCollider) axle->leftWheelCollider->SetEnabled(!value);
            axle->SetEnabled(!value);
        }
        axles->SetEnabled(!value);
    }
    if (torvo && torvo->parentTransformToKeepSubObjects_Torvo)
        torvo->parentTransformToKeepSubObjects_Torvo->SetActive(!value);
    if (kelp && kelp->parentTransformToKeepSubObjects_Kelp)
        kelp->parentTransformToKeepSubObjects_Kelp->SetActive(value);
}

// A car without a traffic controller is left untouched. Control is switched before the spawner is
// looked up, so the car changes over even in a scene that has no spawner.
void VehicleHandover::ReturnToTraffic(GameObject* vehicle) {
    auto* kelp = vehicle ? vehicle->GetComponent<Kelp_CarController>() : nullptr;
    if (!kelp) return;
    if (auto* torvo = vehicle->GetComponent<Torvo_CarController>()) torvo->SetEnabled(false);
    kelp->SetEnabled(true);
    OnKelpEnable(vehicle->GetComponent<VehicleScriptsContainer>(), true);
    auto* spawner = Kelp_TrafficSpawner::Instance();
    if (!spawner) return;
    auto& list = spawner->spawnedTrafficVehicles;
    // Keeps the list free of duplicates. A car already listed also keeps its parent and its
    // current route, since FindClosest is not reached.
    if (std::any_of(list.begin(), list.end(), [&](const Ref<GameObject>& v) { return v.get() == vehicle; }))
        return;
    list.emplace_back(vehicle);
    if (spawner->spawnedTrafficVehicles_Container)
        vehicle->transform()->SetParent(spawner->spawnedTrafficVehicles_Container.get(), true);
    kelp->FindClosest();
}

// With a null hub the former car still goes back to traffic, but no car is taken out of it.
void VehicleHandover::SetThisVehicleAsPlayerVehicle(VehicleScriptsContainer* hub) {
    Torvo_SceneManager* scene = Torvo_SceneManager::Instance();
    Torvo_CarController* torvo = hub ? hub->fourWheeler.torvo_CarController.get() : nullptr;
    Kelp_CarController* kelp = hub ? hub->fourWheeler.kelp_CarController.get() : nullptr;
    // The car the player had goes back to traffic.
    if (Torvo_CarController* previous = scene->activePlayerVehicle.get(); previous && previous != torvo) {
        GameObject* old = previous->gameObject();
        auto* oldHub = old->GetComponent<VehicleScriptsContainer>();
        // A car with its own AI controller returns through that; ReturnToTraffic serves the cars
        // without one.
        if (AIVehicleAdvanceController* oldDriving =
                oldHub ? oldHub->aIVehicleAdvanceController.get() : nullptr)
            oldDriving->SetThisVehicleAsAIVehicle();
        else
            ReturnToTraffic(old);
    }
    if (hub) TakeOutOfTraffic(hub->gameObject());
    OnKelpEnable(hub, false);
    // The old registration is dropped before the new one is made, so the two never overlap.
    scene->DeRegisterPlayer();
    scene->RegisterPlayer(torvo, true, true);
    if (torvo) torvo->SetEnabled(true);
    if (kelp) kelp->SetEnabled(false);
    // The grip of the car's handling behaviour goes back on its wheels.
    if (torvo) torvo->CheckBehavior();
}

}  // namespace game
