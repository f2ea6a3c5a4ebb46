/*
 * Supplies the turning for the flying mode, while the base class does the moving. The base class's
 * physics step calls Turn after the velocity is set, and Turn hands the camera's aim point to the
 * hub. ApplyExtraTurnRotation is a separate yaw turn, reachable by name through the registration.
 */
#include "game/player/PlayerFlyingController.h"

#include "engine/core/Reflect.h"
#include "engine/input/Input.h"
#include "game/core/camera/CM_CameraController.h"
#include "game/player/PlayerAdvanceController.h"

namespace game {

void PlayerFlyingController::Turn(PlayerAdvanceController& hub) {
    auto* cameras = CM_CameraController::Instance();
    // Without an aim point the body is not turned this step.
    if (cameras && cameras->cameraShootingPoint)
        hub.TurnToTargetDirection(cameras->cameraShootingPoint.get(), false, rotationSpeedInAim);
}

void PlayerFlyingController::ApplyExtraTurnRotation() {
    tempAimRotation += Input::GetAxis("Mouse X");
    Quaternion q = Quaternion::Slerp(transform()->rotation(), Quaternion::Euler(0.0f, tempAimRotation, 0.0f),
                                     rotationSpeedInAim * Time::deltaTime());
    q.x = 0.0f;
    q.z = 0.0f;
    transform()->SetRotation(q);
}

static Registrar reg([] {
    using C = PlayerFlyingController;
    Class<C, PlayerFreeMovementController>("PlayerFlyingController")
        .Field("rotationSpeedInAim", &C::rotationSpeedInAim)
        .Method("ApplyExtraTurnRotation", &C::ApplyExtraTurnRotation);
});

}  // namespace game
