/*
 * Setters store the wanted state and targets and raise doUpdateCameraSystem; Update then runs
 * SwitchCamera, which picks the camera through SlotFor, sets the priorities and ends in
 * ApplyTargets. UpdateCameraSettings takes the short way, straight to ApplyTargets, and leaves
 * priorities and a pending switch alone. SlotFor is the single map from state to camera, and
 * switching and shaking both walk it over all states. controllerCamera carries the live camera
 * from one switch to the next.
 */
#include "game/core/camera/CM_CameraController.h"

#include "app/ReportHooks.h"
#include "engine/core/Reflect.h"
#include "engine/packages/camera_rig/CameraOffset.h"
#include "engine/packages/camera_rig/CameraShake.h"
#include "game/core/helpers/LumenDebugExtensions.h"

namespace game {

namespace {
// Compares as a number because a cast or loaded data can put any integer in the enum: 0 to 13
// pass, -1 and 14 don't.
bool IsCameraState(CameraState s) {
    const int v = static_cast<int>(s);
    return v >= 0 && v < CM_CameraController::kCameraStateCount;
}
}  // namespace

// The switch has no default, so a value outside the listed states falls through to the null at the
// end. A new state needs a case here and a larger kCameraStateCount, or the setter rejects it and
// the loops over the slots pass it by.
VirtualCamera* CM_CameraController::SlotFor(CameraState state) const {
    switch (state) {
        case CameraState::TPSimpleCamera:
            return tpNormalCamera.get();
        case CameraState::TPVehicleCamera:
            return carCamera.get();
        case CameraState::TPShootingSimpleCamera:
            return tpShooterCamera.get();
        case CameraState::TPShootingAimCamera:
            return tpAimCamera.get();
        case CameraState::TPShootingTargetCamera:
            return tpTargetLockedCamera.get();
        case CameraState::TPWallClimbing:
            return tpWallClimbingCamera.get();
        case CameraState::TPFlyingCamera:
            return tpFlyingCamera.get();
        case CameraState::TPSimpleCamera_Running:
            return tpNormalCamera_Running.get();
        case CameraState::TPSimpleCamera_Combat:
            return tpNormalCamera_Combat.get();
        case CameraState::TPFlyingCamera_Running:
            return tpFlyingCamera_Running.get();
        case CameraState::HelicopterCamera:
            return helicopterCameraFlying.get();
        case CameraState::HorseRidding:
            return horseRiddingCameraFlying.get();
        case CameraState::Swimming:
            return swimmingCamera.get();
        case CameraState::TPBikeCamera:
            return bikeCamera.get();
    }
    return nullptr;
}

void CM_CameraController::SetCurrentCameraState(CameraState value) {
    if (!IsCameraState(value)) {
        LumenDebugExtensions::LogWarning(
            fmt::format("Camera state {} is not a camera of the rig; the live camera stays",
                        static_cast<int>(value)),
            this);
        return;
    }
    // Setting the same state every frame costs nothing and causes no repeated switch.
    if (value == currentCameraState) return;
    currentCameraState = value;
    // Only marks the switch. If the state changes twice before Update, the last one wins and one
    // switch is performed.
    doUpdateCameraSystem = true;
}

void CM_CameraController::SetFollowTransform(Transform* t, bool doOverrideCameraConfigs) {
    // Stored at once, but the live camera keeps its old target until ApplyTargets runs.
    follow = t;
    if (doOverrideCameraConfigs) doUpdateCameraSystem = true;
}

void CM_CameraController::SetLookAtTransform(Transform* t, bool doOverrideCameraConfigs) {
    if (lookAt.get() != t) lookAt = t;
    if (doOverrideCameraConfigs) doUpdateCameraSystem = true;
}

void CM_CameraController::UpdateCameraSettings() { ApplyTargets(); }

void CM_CameraController::Update() {
    if (!doUpdateCameraSystem) return;
    SwitchCamera();
    // Cleared after the switch, so one mark gives one switch, also when the state had no camera.
    doUpdateCameraSystem = false;
}

void CM_CameraController::SwitchCamera() {
    // A state without a camera (an empty slot, or a state value that came from data out of range) keeps
    // the camera that is live now rather than leaving the rig with no high-priority camera.
    VirtualCamera* next = SlotFor(currentCameraState);
    if (!next) {
        LumenDebugExtensions::LogWarning(fmt::format("Camera state {} has no camera; the live camera stays",
                                                     static_cast<int>(currentCameraState)),
                                         this);
        // The live camera is raised again below, since the loop lowers it too if it sits in a
        // slot. This is null when no camera has been live yet.
        next = controllerCamera.get();
    }
    // All slots are lowered before one is raised. In this order a camera shared by two states
    // still ends high: with the defaults every slot goes to -1, then the chosen one to 20.
    for (int i = 0; i < kCameraStateCount; ++i)
        if (VirtualCamera* cam = SlotFor(static_cast<CameraState>(i))) cam->priority = lowPriorityValue;
    // With neither a slot camera nor a live one, nothing is raised and ApplyTargets logs and
    // returns.
    if (next) {
        next->priority = highPriorityValue;
        controllerCamera = next;
    }
    // Has to follow the update of controllerCamera, because the targets go to whichever camera
    // that names.
    ApplyTargets();
    // Counts each performed switch, including one that fell back to the live camera.
    ++switchCount_;
}

// Copies the targets to the live camera only; the other cameras get theirs when they become live.
// A null follow or lookAt is passed on as null.
void CM_CameraController::ApplyTargets() {
    VirtualCamera* cam = controllerCamera.get();
    if (!cam) {
        LumenDebugExtensions::LogWarning("The camera controller has no live camera to apply its targets to",
                                         this);
        return;
    }
    cam->Follow = follow.get();
    cam->LookAt = lookAt.get();
    // The config comes from the followed object itself, not from its parents or children. While
    // follow is null the field is left as it was.
    if (follow) cM_CameraConfig = follow->GetComponent<CM_CameraConfig>();
    // Without forceOverrideValues the camera's own offset stays untouched.
    if (CM_CameraConfig* config = cM_CameraConfig.get(); config && config->forceOverrideValues) {
        if (auto* offset = cam->GetComponent<CameraOffset>()) offset->offset = config->offset;
        // A forced config is dropped once handled, so after an apply the field holds only a config
        // that doesn't force its values.
        cM_CameraConfig = nullptr;
    }
}

// Shakes the waiting cameras along with the live one, so a switch in the middle of a shake doesn't
// cut it off.
void CM_CameraController::ShakeCamera(float intensity, float time) {
    for (int i = 0; i < kCameraStateCount; ++i)
        if (VirtualCamera* cam = SlotFor(static_cast<CameraState>(i)))
            if (auto* shake = cam->GetComponent<CameraShake>()) shake->Shake(intensity, time);
}

// Walks the same slots as ShakeCamera, so it also reaches cameras that are no longer live.
void CM_CameraController::StopShakeCamera() {
    for (int i = 0; i < kCameraStateCount; ++i)
        if (VirtualCamera* cam = SlotFor(static_cast<CameraState>(i)))
            if (auto* shake = cam->GetComponent<CameraShake>()) shake->StopShake();
}

void CM_CameraController::Reset() {
    // When the child or its camera is absent, controllerCamera keeps its present value.
    if (Transform* rig = transform()->Find("ControllerFreeLookRig"))
        if (auto* cam = rig->gameObject()->GetComponent<VirtualCamera>()) controllerCamera = cam;
}

// Builds a snapshot for the report: null without a controller, otherwise the state, the object
// names of the live camera and both targets, and the switch count. An unset reference is written
// as null.
static nlohmann::json CameraReport() {
    auto* c = CM_CameraController::Instance();
    if (!c) return nullptr;
    auto name = [](const Component* component) {
        return component ? nlohmann::json(component->gameObject()->name) : nlohmann::json(nullptr);
    };
    return {{"state", ToString(c->CurrentCameraState())},
            {"live", name(c->Current())},
            {"follow", name(c->follow.get())},
            {"lookAt", name(c->lookAt.get())},
            {"switches", c->switchCount()}};
}

static Registrar reg([] {
    Class<CM_CameraController, SingletonBase>("CM_CameraController")
        .Field("follow", &CM_CameraController::follow)
        .Field("lookAt", &CM_CameraController::lookAt)
        .Field("controllerCamera", &CM_CameraController::controllerCamera)
        .Field("controllerInvertSettings", &CM_CameraController::controllerInvertSettings)
        .Field("cameraForwardTransformWithOffset", &CM_CameraController::cameraForwardTransformWithOffset)
        .Field("cameraShootingPoint", &CM_CameraController::cameraShootingPoint)
        .Field("mainCamera", &CM_CameraController::mainCamera)
        .Field("cM_CameraConfig", &CM_CameraController::cM_CameraConfig)
        .Field("currentCameraState", &CM_CameraController::currentCameraState)
        .Field("bikeCamera", &CM_CameraController::bikeCamera)
        .Field("carCamera", &CM_CameraController::carCamera)
        .Field("tpNormalCamera", &CM_CameraController::tpNormalCamera)
        .Field("tpNormalCamera_Running", &CM_CameraController::tpNormalCamera_Running)
        .Field("tpNormalCamera_Combat", &CM_CameraController::tpNormalCamera_Combat)
        .Field("tpShooterCamera", &CM_CameraController::tpShooterCamera)
        .Field("tpAimCamera", &CM_CameraController::tpAimCamera)
        .Field("tpTargetLockedCamera", &CM_CameraController::tpTargetLockedCamera)
        .Field("tpWallClimbingCamera", &CM_CameraController::tpWallClimbingCamera)
        .Field("tpFlyingCamera", &CM_CameraController::tpFlyingCamera)
        .Field("tpFlyingCamera_Running", &CM_CameraController::tpFlyingCamera_Running)
        .Field("helicopterCameraFlying", &CM_CameraController::helicopterCameraFlying)
        .Field("horseRiddingCameraFlying", &CM_CameraController::horseRiddingCameraFlying)
        .Field("swimmingCamera", &CM_CameraController::swimmingCamera)
        .Field("doUpdateCameraSystem", &CM_CameraController::doUpdateCameraSystem)
        .Field("highPriorityValue", &CM_CameraController::highPriorityValue)
        .Field("lowPriorityValue", &CM_CameraController::lowPriorityValue)
        .Method("UpdateCameraSettings", &CM_CameraController::UpdateCameraSettings)
        .Method("StopShakeCamera", &CM_CameraController::StopShakeCamera)
        .Method("Reset", &CM_CameraController::Reset)
        // Input and the gameplay logic run first, so a state chosen in a frame's Update is shown that frame.
        .ExecutionOrder(900);
    // The program's end-state report says which camera is live and what it follows.
    app::ReportHooks::Set("camera", &CameraReport);
});

}  // namespace game
