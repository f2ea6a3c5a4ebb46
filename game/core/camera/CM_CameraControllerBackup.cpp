/*
 * Drives one camera without states or priority switching. Awake applies the targets once; later
 * the setters store a target and may raise the flag, and LateUpdate runs Apply once for all
 * changes marked in the frame. follow, lookAt and the flag are the only link between the setters
 * and Apply.
 */
#include "game/core/camera/CM_CameraControllerBackup.h"

#include "engine/core/Reflect.h"

namespace game {

void CM_CameraControllerBackup::Awake() {
    Singleton::Awake();
    // An instance that isn't the registered one stops here and leaves the camera alone.
    if (!IsRegisteredInstance()) return;
    if (controllerCamera) controllerCamera->priority = 0;
    // Puts targets set in the scene into effect without waiting for a marked change.
    Apply();
}

void CM_CameraControllerBackup::Apply() {
    if (VirtualCamera* cam = controllerCamera.get()) {
        cam->Follow = follow.get();
        cam->LookAt = lookAt.get();
    }
    // The lookup runs even without a camera, and a null follow clears the config.
    cM_CameraConfig = follow ? follow->GetComponent<CM_CameraConfig>() : nullptr;
    // Only a config without forceOverrideValues stays in the field after an apply.
    if (cM_CameraConfig && cM_CameraConfig->forceOverrideValues) cM_CameraConfig = nullptr;
}

void CM_CameraControllerBackup::SetFollowTransform(Transform* t, bool doOverrideCameraConfigs) {
    // Without the flag the new target is only stored, and reaches the camera with the next marked
    // change.
    follow = t;
    if (doOverrideCameraConfigs) changeCameraSettingsChangesOnNextFrame = true;
}

void CM_CameraControllerBackup::SetLookAtTransform(Transform* t, bool doOverrideCameraConfigs) {
    lookAt = t;
    if (doOverrideCameraConfigs) changeCameraSettingsChangesOnNextFrame = true;
}

// Runs after the Update calls, so a target chosen in any Update of the frame is included.
void CM_CameraControllerBackup::LateUpdate() {
    if (!changeCameraSettingsChangesOnNextFrame) return;
    Apply();
    changeCameraSettingsChangesOnNextFrame = false;
}

void CM_CameraControllerBackup::Reset() {
    if (Transform* rig = transform()->Find("ControllerFreeLookRig"))
        if (auto* cam = rig->gameObject()->GetComponent<VirtualCamera>()) controllerCamera = cam;
}

static Registrar reg([] {
    Class<CM_CameraControllerBackup, SingletonBase>("CM_CameraControllerBackup")
        .Field("follow", &CM_CameraControllerBackup::follow)
        .Field("lookAt", &CM_CameraControllerBackup::lookAt)
        .Field("controllerCamera", &CM_CameraControllerBackup::controllerCamera)
        .Field("controllerInvertSettings", &CM_CameraControllerBackup::controllerInvertSettings)
        .Field("changeCameraSettingsChangesOnNextFrame",
               &CM_CameraControllerBackup::changeCameraSettingsChangesOnNextFrame)
        .Field("cameraForwardTransformWithOffset",
               &CM_CameraControllerBackup::cameraForwardTransformWithOffset)
        .Field("cameraShootingPoint", &CM_CameraControllerBackup::cameraShootingPoint)
        .Field("mainCamera", &CM_CameraControllerBackup::mainCamera)
        .Field("cM_CameraConfig", &CM_CameraControllerBackup::cM_CameraConfig)
        .Method("Reset", &CM_CameraControllerBackup::Reset);
});

}  // namespace game
