/*
 * Aims the turret in two stages. Update runs per frame, places the target point and turns its
 * direction into steering values; FixedUpdate runs per physics step and applies the stored
 * steerInput as torque. Both stop early unless the hub's controller says the player is driving.
 */
#include "game/vehicles/TankBarrelController.h"

#include "engine/core/Reflect.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "game/ai/vehicles/AIVehicleAdvanceController.h"
#include "game/core/state/VehicleScriptsContainer.h"

namespace game {

void TankBarrelController::Awake() {
    if (!locatedTarget) locatedTarget = (new GameObject("Located Target"))->transform();
}

// Destroys whatever object locatedTarget refers to, whether Awake made it or it was assigned
// beforehand.
void TankBarrelController::OnDestroy() {
    if (locatedTarget) Object::Destroy(locatedTarget->gameObject());
}

// A missing hub or controller counts as not driven by the player, which leaves both update methods
// idle.
bool TankBarrelController::DrivenByPlayer() const {
    return VehicleScriptsContainerInstance && VehicleScriptsContainerInstance->aIVehicleAdvanceController &&
           VehicleScriptsContainerInstance->aIVehicleAdvanceController->vehicleStatus ==
               VehicleStatus::Player;
}

void TankBarrelController::Update() {
    if (!DrivenByPlayer() || !mainGun || !locatedTarget) return;
    Camera* camera = Camera::main();
    if (!camera) return;
    Transform* view = camera->transform();
    locatedTarget->SetPosition(view->position() + view->forward() * shootingRange);
    const Vector3 g = mainGun->InverseTransformPoint(locatedTarget->position());
    // Dividing the sideways part by the distance gives the sine of the side angle: a target at
    // local (3, 0, 4) steers 0.6. The length check avoids dividing by zero. At 60 frames a second
    // the value moves a quarter of the way each frame.
    if (g.magnitude() > 1e-6f)
        steerInput = Mathf::Lerp(steerInput, g.x / g.magnitude(), Mathf::Clamp01(15.0f * Time::deltaTime()));
    if (barrel) {
        const Vector3 b = barrel->InverseTransformPoint(locatedTarget->position());
        // The sign is flipped so that a target below is positive: local (0, -6, 8) gives 0.6.
        if (b.magnitude() > 1e-6f) elevatorInput = -b.y / b.magnitude();
    }
}

void TankBarrelController::FixedUpdate() {
    if (!DrivenByPlayer() || !mainGun || !mainGunRigid) return;
    rotationVelocity = mainGunRigid->angularVelocity().y;
    const float yaw = mainGun->localEulerAngles().y;
    rotationOfTheGun = yaw > 0.0f && yaw < 180.0f ? yaw : yaw - 360.0f;
    // Acceleration mode leaves the body's mass out, so retuning the mass does not change the turn.
    // A steerInput of 0.5 with a rotationTorque of 1000 asks for 500 about the turret's own
    // vertical axis.
    mainGunRigid->AddRelativeTorque(Vector3(0.0f, steerInput * static_cast<float>(rotationTorque), 0.0f),
                                    ForceMode::Acceleration);
    // The barrel's world rotation is set outright, so it follows the view at once while the turret
    // is still coming round.
    if (barrel)
        if (Camera* camera = Camera::main())
            barrel->SetRotation(Quaternion::LookRotation(camera->transform()->forward()));
}

static Registrar reg([] {
    using T = TankBarrelController;
    Class<T, Behaviour>("TankBarrelController")
        .Field("VehicleScriptsContainerInstance", &T::VehicleScriptsContainerInstance)
        .Field("horizontalSensitivity", &T::horizontalSensitivity)
        .Field("verticalSensitivity", &T::verticalSensitivity)
        .Field("mainGun", &T::mainGun)
        .Field("barrel", &T::barrel)
        .Field("barrelOut", &T::barrelOut)
        .Field("mainGunRigid", &T::mainGunRigid)
        .Field("minimumElevationLimit", &T::minimumElevationLimit)
        .Field("maximumElevationLimit", &T::maximumElevationLimit)
        .Field("rotationTorque", &T::rotationTorque)
        .Field("shootingRange", &T::shootingRange);
});

}  // namespace game
