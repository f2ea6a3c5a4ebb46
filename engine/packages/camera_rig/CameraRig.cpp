/*
 * Keeps the state the rig's parts share, the list of enabled cameras and the axis provider, with
 * the camera choice, blending and damping built on it. Both live in function-local statics, built
 * on first use, so code running during static initialisation can reach them. The module resets the
 * provider when an engine starts and ends, and empties the list at the end.
 */
#include "engine/packages/camera_rig/CameraRig.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/packages/camera_rig/CameraBrain.h"
#include "engine/packages/camera_rig/CameraShake.h"
#include "engine/packages/camera_rig/VirtualCamera.h"
#include "engine/render/Camera.h"

namespace engine {

namespace {

float DefaultAxis(const std::string& name) { return Input::GetAxis(name); }

std::function<float(const std::string&)>& Provider() {
    static std::function<float(const std::string&)> p = DefaultAxis;
    return p;
}

std::vector<VirtualCamera*>& Cameras() {
    static std::vector<VirtualCamera*> v;
    return v;
}

/// Hands the shared state back when an engine ends, so one run (or test) cannot leak into the next.
class CameraRigModule : public EngineModule {
public:
    CameraRigModule() { CameraRig::ResetAxisProvider(); }
    ~CameraRigModule() override {
        CameraRig::ResetAxisProvider();
        // The list does not own its cameras, so clearing it only forgets the pointers.
        Cameras().clear();
    }
    const char* name() const override { return "camera_rig"; }
};
const ModuleRegistration registration("camera_rig", 62, [] { return std::make_unique<CameraRigModule>(); });

}  // namespace

namespace detail {
// Gives the rig's own code the list in editable form; CameraRig::virtualCameras() hands out the
// same list as const.
std::vector<VirtualCamera*>& VirtualCameraList() { return Cameras(); }
}  // namespace detail

CameraState CameraState::Lerp(const CameraState& a, const CameraState& b, float t) {
    t = Mathf::Clamp01(t);
    CameraState s;
    s.position = Vector3::LerpUnclamped(a.position, b.position, t);
    s.rotation = Quaternion::Slerp(a.rotation, b.rotation, t);
    s.fieldOfView = Mathf::Lerp(a.fieldOfView, b.fieldOfView, t);
    s.nearClipPlane = Mathf::Lerp(a.nearClipPlane, b.nearClipPlane, t);
    s.farClipPlane = Mathf::Lerp(a.farClipPlane, b.farClipPlane, t);
    return s;
}

void CameraRig::SetAxisProvider(std::function<float(const std::string&)> provider) {
    // An empty function would throw when called, so passing one restores the default.
    Provider() = provider ? std::move(provider) : std::function<float(const std::string&)>(DefaultAxis);
}
void CameraRig::ResetAxisProvider() { Provider() = DefaultAxis; }

float CameraRig::GetAxis(const std::string& axisName) {
    try {
        // A provider that throws a std::exception counts as no input, and the camera's update goes
        // on.
        return Provider()(axisName);
    } catch (const std::exception& e) {
        Log::Error("camera axis provider failed for \"{}\": {}", axisName, e.what());
        return 0.0f;
    }
}

const std::vector<VirtualCamera*>& CameraRig::virtualCameras() { return Cameras(); }

VirtualCamera* CameraRig::HighestPriority() {
    VirtualCamera* best = nullptr;
    for (VirtualCamera* v : Cameras())
        if (!best || v->priority > best->priority ||
            (v->priority == best->priority && v->activationOrder() > best->activationOrder()))
            best = v;
    return best;
}

void CameraRig::ShakeActiveCamera(float radius, float seconds) {
    Camera* main = Camera::main();
    CameraBrain* brain = main ? main->GetComponent<CameraBrain>() : nullptr;
    // With a brain the shake goes to what it shows, which may be an override of lower priority;
    // without one, to the camera that would win.
    VirtualCamera* v = brain ? brain->ActiveVirtualCamera() : HighestPriority();
    if (!v) {
        Log::Warning("CameraRig::ShakeActiveCamera: no live virtual camera to shake");
        return;
    }
    CameraShake* s = v->GetComponent<CameraShake>();
    if (!s) s = v->gameObject()->AddComponent<CameraShake>();
    if (s) s->Shake(radius, seconds);
}

float CameraRig::Damp(float amount, float dampTime, float dt) {
    // With damping, a paused frame (dt 0) covers nothing. Without damping the whole amount is
    // covered even then.
    if (dampTime <= 0.0f || dt <= 0.0f) return dt <= 0.0f && dampTime > 0.0f ? 0.0f : amount;
    constexpr float kLn100 = 4.605170186f;  // -ln(0.01): 99% of the way in dampTime
    // For an amount of 10 and a dampTime of 1, half a second covers 9, and the next half covers
    // 0.9 of the remaining 1. That makes 9.9, the same as a single one-second step.
    return amount * (1.0f - std::exp(-kLn100 * dt / dampTime));
}

// Each component is damped on its own, so the axes can have different times.
Vector3 CameraRig::Damp(Vector3 amount, Vector3 dampTime, float dt) {
    return {Damp(amount.x, dampTime.x, dt), Damp(amount.y, dampTime.y, dt), Damp(amount.z, dampTime.z, dt)};
}

}  // namespace engine
