#pragma once
// Virtual cameras in the style game camera controllers expect: VirtualCamera components with a priority,
// Follow and LookAt targets, a body on the same object (TransposerBody, FreeLook or HardLock) and
// extensions (CameraOffset, CameraCollider, CameraShake); a CameraBrain on the real camera shows the live
// one and blends when it changes. This header holds what they share.
#include <functional>
#include <string>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

class VirtualCamera;

/// What a camera shows: pose and lens.
struct CameraState {
    Vector3 position;
    Quaternion rotation;
    float fieldOfView = 60.0f;  ///< vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;

    /// Position and lens interpolated, rotation spherically; t in 0..1.
    static CameraState Lerp(const CameraState& a, const CameraState& b, float t);
};

class CameraRig {
public:
    /// Where free-look cameras read their input axes ("Mouse X", "Mouse Y" by default). The default
    /// reads Input::GetAxis; back to it when an engine ends.
    static void SetAxisProvider(std::function<float(const std::string&)> provider);
    static void ResetAxisProvider();
    static float GetAxis(const std::string& axisName);

    /// Enabled virtual cameras, in the order they were last enabled.
    static const std::vector<VirtualCamera*>& virtualCameras();
    /// The enabled virtual camera of highest priority (ties: the one enabled last); null when none.
    static VirtualCamera* HighestPriority();
    /// Shakes the main camera brain's live virtual camera (adding a CameraShake if it has none).
    static void ShakeActiveCamera(float radius, float seconds);

    /// Exponential damping: the part of `amount` covered in `dt` seconds, at the rate that covers 99% of
    /// it in `dampTime` seconds (so the result does not depend on how the time is cut into frames). No
    /// damping (all of it) when dampTime <= 0.
    static float Damp(float amount, float dampTime, float dt);
    static Vector3 Damp(Vector3 amount, Vector3 dampTime, float dt);
};

}  // namespace engine
