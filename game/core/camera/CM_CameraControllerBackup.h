#pragma once
// A single-camera variant of the camera controller, for scenes with one free-look camera: it puts the
// camera on its targets when it wakes, and applies a target change marked with the flag after the frame's
// updates.
#include "engine/packages/camera_rig/VirtualCamera.h"
#include "game/core/camera/CM_CameraConfig.h"
#include "game/core/helpers/Singleton.h"
#include "game/core/input/InvertSettings.h"

namespace game {

class CM_CameraControllerBackup : public Singleton<CM_CameraControllerBackup> {
public:
    Ref<Transform> follow;                    ///< target the camera follows
    Ref<Transform> lookAt;                    ///< target the camera looks at
    Ref<VirtualCamera> controllerCamera;      ///< the one camera
    InvertSettings controllerInvertSettings;  ///< editor settings; not applied
    bool changeCameraSettingsChangesOnNextFrame =
        false;                                        ///< a change waits for the end of the frame's updates
    Ref<Transform> cameraForwardTransformWithOffset;  ///< its forward is the camera's facing for gameplay
    Ref<Transform> cameraShootingPoint;               ///< the aim point in front of the camera
    Ref<Transform> mainCamera;                        ///< the rendering camera's transform
    Ref<CM_CameraConfig> cM_CameraConfig;             ///< config of the follow target at the last apply

    /// follow = `t`; the flag marks a change for the end of the frame's updates.
    void SetFollowTransform(Transform* t, bool doOverrideCameraConfigs);
    /// lookAt = `t`; the flag marks a change for the end of the frame's updates.
    void SetLookAtTransform(Transform* t, bool doOverrideCameraConfigs);
    /// Editor: controllerCamera = the virtual camera on the child "ControllerFreeLookRig", when there is one.
    void Reset();

    void Awake() override;
    void LateUpdate() override;

private:
    void Apply();
};

}  // namespace game
