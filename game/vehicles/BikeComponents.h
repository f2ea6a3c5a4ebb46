#pragma once
// A two-wheeler's seat and AI rider: what the player's boarding needs of a bike, cycle or jet ski. It
// creates the rider from a template, keeps it on the seat while `driving` is set and drops it as a
// ragdoll where it sits once `driving` becomes false.
#include <vector>

#include "game/core/helpers/Prelude.h"
#include "game/vehicles/CarComponents.h"

namespace game {

class BikeComponents : public Behaviour {
public:
    using CameraViewSetting = CarComponents::CameraViewSetting;

    Ref<VehicleScriptsContainer> _vehicleScriptsContainer;
    Ref<HandleTriggerType> handleTrigger;
    Ref<Transform> sitPoint;
    bool doEjectDriverOnStopPoint = true;
    bool doOverridePassengers = false;
    std::vector<Ref<GameObject>> passengersToInstantiate;
    int currentPassengerToInstantiateCount = 0;
    Ref<GameObject> _driverPrefab;
    Ref<GameObject> driverInstance;
    std::vector<Ref<AudioClip>> deathSoundClips;
    bool driving = true;
    CameraViewSetting cameraViewSetting;
    bool instantiateDriverOnStart = false;
    bool doDisablePickupSystem = false;
    Vector3 driverPositionOffset{0.0f, -0.2f, 0.0f};
    std::vector<Ref<Rigidbody>> Rigidbodys;
    std::vector<Ref<Collider>> Colliders;

    VehicleScriptsContainer* VehicleScriptsContainerInstance();
    /// The rider template: the override list in turn, else a random two-wheeler rider; null when there
    /// is none to pick from.
    GameObject* driver();
    /// Puts an AI rider on the seat (creating it when needed).
    void PlayerOutOfVehicle();

    void Start() override;
    void Update() override;
};

}  // namespace game
