#pragma once
// The tank's turret, turned toward where the camera looks while the player drives the tank: each frame a
// target point `shootingRange` metres along the camera's view is placed, and the turret's body is given a
// yaw torque toward it (at most `rotationTorque`, less as it comes round); the barrel points along the
// camera's forward. A tank the player does not drive keeps its turret still.
#include "game/core/helpers/Prelude.h"

namespace engine {
class Rigidbody;
}

namespace game {

class VehicleScriptsContainer;

class TankBarrelController : public Behaviour {
public:
    Ref<VehicleScriptsContainer> VehicleScriptsContainerInstance;  ///< the tank's hub
    float horizontalSensitivity = 0.05f;
    float verticalSensitivity = 0.15f;
    Ref<Transform> mainGun;       ///< the turret
    Ref<Transform> barrel;        ///< optional
    Ref<Transform> barrelOut;     ///< the muzzle
    Ref<Rigidbody> mainGunRigid;  ///< the turret's body, on a joint
    float minimumElevationLimit = 10.0f;
    float maximumElevationLimit = 25.0f;
    float steerInput = 0.0f;        ///< -1..1: how far the target lies to the turret's side
    float elevatorInput = 0.0f;     ///< -1..1: how far it lies below the barrel
    int rotationTorque = 1000;      ///< yaw acceleration at full steer
    Ref<Transform> locatedTarget;   ///< the empty "Located Target", made with the component
    float rotationVelocity = 0.0f;  ///< the turret's yaw rate, rad/s
    float rotationOfTheGun = 0.0f;  ///< signed local yaw, degrees
    float shootingRange = 100.0f;   ///< metres along the camera's view

    bool DrivenByPlayer() const;

    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    void FixedUpdate() override;
};

}  // namespace game
