#pragma once
// A car's seat, doors and AI driver: what the player's boarding needs of a car. It creates the driver
// from a template, keeps it on the seat while the car is AI-driven and, when the player takes the car,
// lets the driver climb out by its own animation or throws it out as a ragdoll at the handle:
//   driving true                                  the driver is kept on the seat every frame
//   driving false, isCharacterOutFromPlayer true  the driver climbs out by its own exit animation
//   driving false, isCharacterOutFromPlayer false the driver is thrown out as a ragdoll at the handle
// It also makes animatable copies of the two front doors.
#include <vector>

#include "game/core/helpers/Prelude.h"

namespace engine {
class AudioClip;
class Collider;
class Rigidbody;
}  // namespace engine

namespace game {

class HandleTriggerType;
class VehicleScriptsContainer;

class CarComponents : public Behaviour {
public:
    /// Camera views of the vehicle (kept with the vehicle's data).
    struct CameraViewSetting {
        std::vector<Ref<Transform>> cameraViews;
        float distance = 5.0f;
        float height = 1.0f;
        float Angle = 20.0f;
    };

    static constexpr float kThrownDriverLifetime = 10.0f;  ///< seconds a thrown driver lies before removal

    Ref<VehicleScriptsContainer> _vehicleScriptsContainer;
    Ref<HandleTriggerType> handleTrigger;                  ///< where a thrown-out driver is put
    Ref<Transform> rightDoor, leftDoor;                    ///< door templates of the car model
    Ref<Transform> rightDoorInstanced, leftDoorInstanced;  ///< the animatable door copies
    Ref<Transform> sitPoint;                               ///< the driver's seat
    bool doEjectDriverOnStopPoint = true;
    bool doOverridePassengers = false;  ///< take the driver from passengersToInstantiate
    std::vector<Ref<GameObject>> passengersToInstantiate;
    int currentPassengerToInstantiateCount = 0;  ///< next index into passengersToInstantiate
    Ref<GameObject> _driverPrefab;               ///< the chosen driver template, cached
    Ref<GameObject> driverInstance;              ///< the driver in the car
    Vector3 driverPositionOffset{0.0f, -0.2f, 0.0f};
    std::vector<Ref<AudioClip>> deathSoundClips;
    CameraViewSetting cameraViewSetting;
    bool driving = true;                    ///< an AI driver drives: keep it seated
    bool isCharacterOutFromPlayer = false;  ///< with driving false: the driver climbs out itself
    bool instantiateDriverOnStart = false;
    bool doDisablePickupSystem = false;  ///< the car's handles are switched off: it cannot be boarded
    std::vector<Ref<Rigidbody>> Rigidbodys;
    std::vector<Ref<Collider>> Colliders;

    /// The vehicle hub on the same object, looked up once.
    VehicleScriptsContainer* VehicleScriptsContainerInstance();
    /// The driver template: the override list in turn, a police man of the wanted level for a police
    /// car, else a random civilian; null when there is none to pick from.
    GameObject* driver();
    /// Puts an AI driver on the seat (creating it when needed).
    void PlayerOutOfVehicle();
    /// Makes the door copies and registers their detachable parts with the car's damage.
    void GenerateDoorsInstances();
    void OpenLeftDoor();
    void CloseLeftDoor();
    /// Has no effect.
    void SetDriverModeToDriving() {}

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void ThrowDriver(GameObject* driverObject);
    bool IsPoliceCar();
};

}  // namespace game
