#pragma once
// The component hub on the root of every drivable vehicle.
#include "game/core/enums/VehicleType.h"
#include "game/core/helpers/Prelude.h"

namespace engine {
class Animator;
class Collider;
class Rigidbody;
class Kelp_CarController;
class Torvo_CarController;
class Torvo_CharacterController;
}  // namespace engine

namespace game {

class AIVehicle;
class AIVehicleAdvanceController;
class AIVehiclePathFollower;
class BikeComponents;
class BikeControl;
class CarComponents;
class CM_CameraConfig;
class DistanceFromPlayerController;
class HealthSystem;
class PassengersInCarController;
class TwoWheelerHandReferences;

class VehicleScriptsContainer : public Behaviour {
public:
    /// The components of a car (every car carries both controllers; exactly one is enabled).
    struct FourWheeler {
        Ref<engine::Torvo_CarController> torvo_CarController;  ///< the vehicle package's car controller
        Ref<engine::Kelp_CarController> kelp_CarController;    ///< the traffic package's car controller
        Ref<CarComponents> carComponents;
        Ref<engine::Torvo_CharacterController> torvoAnimatorController;  ///< the driver's animation
    };
    /// The components of a bike or cycle.
    struct TwoWheeler {
        Ref<AIVehicle> aIVehicle;
        Ref<BikeControl> bikeControl;
        Ref<BikeComponents> bikeComponents;
        Ref<AIVehiclePathFollower> aiVehiclePathFollower;
    };

    Ref<Rigidbody> _rigidBody;
    std::vector<Ref<Collider>> mainColliders;
    Ref<DistanceFromPlayerController> distanceFromPlayerController;
    Ref<CM_CameraConfig> cameraConfig;  ///< where the camera follows and looks while the player drives it
    Ref<AIVehicleAdvanceController> aIVehicleAdvanceController;
    Ref<TwoWheelerHandReferences> twoWheelerHandReferences;
    Ref<HealthSystem> healthSystem;
    Ref<PassengersInCarController> passengersCarController;
    Ref<Animator> hitAnimator;
    /// One smoke effect per damage stage: crashed 0, heavily damaged 1, destroyed 2 (three empty slots).
    std::vector<Ref<GameObject>> smokeObjectList = std::vector<Ref<GameObject>>(3);
    FourWheeler fourWheeler;
    TwoWheeler twoWheeler;
    VehicleType vehicleType = VehicleType::FourWheeler;
};

}  // namespace game
