/*
 * Each frame blends the object's rotation toward that of the controller's mainCamera, and does
 * nothing while switched off or without a camera.
 */
#include "game/core/camera/LookTowardsCameraRotation.h"

#include "engine/core/Reflect.h"
#include "engine/render/Camera.h"
#include "game/core/camera/CM_CameraController.h"

namespace game {

void LookTowardsCameraRotation::Update() {
    if (!doLookAtCameraDirection) return;
    auto* cc = CM_CameraController::Instance();
    if (!cc || !cc->mainCamera) return;
    // The weight is the frame time: at 0.02 s the object covers about 2% of the remaining turn, so
    // it slows as it gets closer.
    transform()->SetRotation(Quaternion::Lerp(transform()->rotation(),
                                              cc->mainCamera->transform()->rotation(), Time::deltaTime()));
}

static Registrar reg([] {
    Class<LookTowardsCameraRotation, Behaviour>("LookTowardsCameraRotation")
        .Field("doLookAtCameraDirection", &LookTowardsCameraRotation::doLookAtCameraDirection);
});

}  // namespace game
