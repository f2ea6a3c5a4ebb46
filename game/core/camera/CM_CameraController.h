#pragma once
// The gameplay camera: one virtual camera of the camera rig per CameraState, switched by priorities, and
// the follow and look-at targets with the followed body's CM_CameraConfig.
//
// A state, follow or look-at change with the switch flag marks a switch; the controller's Update performs
// a marked switch at most once per frame, with the last state written: every slot gets lowPriorityValue,
// the state's camera gets highPriorityValue and becomes Current(), and the targets and the config are
// applied to it. Until the first switch the cameras keep the priorities they were given in the scene.
// Without the flag a new target waits for the next switch or UpdateCameraSettings().
#include <array>

#include "engine/packages/camera_rig/VirtualCamera.h"
#include "engine/render/Camera.h"
#include "game/core/camera/CM_CameraConfig.h"
#include "game/core/enums/CameraState.h"
#include "game/core/helpers/Singleton.h"
#include "game/core/input/InvertSettings.h"

namespace game {

class CM_CameraController : public Singleton<CM_CameraController> {
public:
    static constexpr int kCameraStateCount = 14;

    Ref<Transform> follow;                            ///< target the live camera follows
    Ref<Transform> lookAt;                            ///< target the live camera looks at
    Ref<VirtualCamera> controllerCamera;              ///< the live camera (Current())
    InvertSettings controllerInvertSettings;          ///< editor settings; not applied
    Ref<Transform> cameraForwardTransformWithOffset;  ///< its forward is the camera's facing for gameplay
    Ref<Transform> cameraShootingPoint;               ///< the aim point in front of the camera
    Ref<Camera> mainCamera;                           ///< the rendering camera
    Ref<CM_CameraConfig> cM_CameraConfig;             ///< config of the follow target at the last apply
    CameraState currentCameraState = CameraState::TPSimpleCamera;

    // The cameras of the states (see SlotFor), set in the scene.
    Ref<VirtualCamera> bikeCamera;                ///< TPBikeCamera
    Ref<VirtualCamera> carCamera;                 ///< TPVehicleCamera
    Ref<VirtualCamera> tpNormalCamera;            ///< TPSimpleCamera
    Ref<VirtualCamera> tpNormalCamera_Running;    ///< TPSimpleCamera_Running
    Ref<VirtualCamera> tpNormalCamera_Combat;     ///< TPSimpleCamera_Combat
    Ref<VirtualCamera> tpShooterCamera;           ///< TPShootingSimpleCamera
    Ref<VirtualCamera> tpAimCamera;               ///< TPShootingAimCamera
    Ref<VirtualCamera> tpTargetLockedCamera;      ///< TPShootingTargetCamera
    Ref<VirtualCamera> tpWallClimbingCamera;      ///< TPWallClimbing
    Ref<VirtualCamera> tpFlyingCamera;            ///< TPFlyingCamera
    Ref<VirtualCamera> tpFlyingCamera_Running;    ///< TPFlyingCamera_Running
    Ref<VirtualCamera> helicopterCameraFlying;    ///< HelicopterCamera
    Ref<VirtualCamera> horseRiddingCameraFlying;  ///< HorseRidding
    Ref<VirtualCamera> swimmingCamera;            ///< Swimming

    bool doUpdateCameraSystem = false;  ///< a switch is marked for the controller's next Update
    int highPriorityValue = 20;         ///< priority of the live camera
    int lowPriorityValue = -1;          ///< priority of every other camera

    /// The live camera.
    VirtualCamera* Current() const { return controllerCamera.get(); }
    CameraState CurrentCameraState() const { return currentCameraState; }
    /// A different state (0..13) is stored and marks a switch; the same state does nothing; a value outside
    /// the states is logged and ignored, so the live camera stays live.
    void SetCurrentCameraState(CameraState value);
    /// follow = `t` (null too: the camera stops following at the next apply); the flag marks a switch.
    void SetFollowTransform(Transform* t, bool doOverrideCameraConfigs);
    /// lookAt = `t` when it differs; the flag marks a switch.
    void SetLookAtTransform(Transform* t, bool doOverrideCameraConfigs);
    /// Applies follow, look-at and the follow target's config to the live camera now, without a switch.
    void UpdateCameraSettings();
    /// Shakes every state camera that carries the rig's CameraShake: `intensity` metres for `time` seconds.
    void ShakeCamera(float intensity, float time);
    /// Ends every shake at once.
    void StopShakeCamera();
    /// Editor: controllerCamera = the virtual camera on the child "ControllerFreeLookRig", when there is one.
    void Reset();

    /// The camera of a state; null for a value outside the states or an empty slot.
    VirtualCamera* SlotFor(CameraState state) const;
    /// Switches performed so far (at most one per frame).
    int switchCount() const { return switchCount_; }

    void Update() override;

private:
    int switchCount_ = 0;
    void SwitchCamera();
    void ApplyTargets();
};

}  // namespace game
