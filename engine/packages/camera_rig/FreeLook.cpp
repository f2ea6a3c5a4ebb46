/*
 * Puts the camera on a ring around the Follow target. Input moves the two stored axis values,
 * OrbitAt turns Y into a height and radius, and X turns that point around the vertical axis. The
 * position is worked out afresh from these values each frame, without damping, so the previous
 * pose is needed only for the rotation.
 */
#include "engine/packages/camera_rig/FreeLook.h"

#include "engine/core/Reflect.h"
#include "engine/packages/camera_rig/VirtualCamera.h"

namespace engine {

// At y 0.25 the default rigs blend halfway from bottom to middle: height 1.45, radius 2.15. Both
// halves give the middle rig at 0.5, so crossing it causes no jump.
FreeLookOrbit FreeLook::OrbitAt(float y) const {
    y = Mathf::Clamp01(y);
    const FreeLookOrbit& a = y < 0.5f ? bottomRig : middleRig;
    const FreeLookOrbit& b = y < 0.5f ? middleRig : topRig;
    const float t = y < 0.5f ? y * 2.0f : (y - 0.5f) * 2.0f;
    return {Mathf::Lerp(a.height, b.height, t), Mathf::Lerp(a.radius, b.radius, t)};
}

bool FreeLook::MutateCameraState(VirtualCamera& vcam, CameraState& state, float dt, bool) {
    const Transform* target = vcam.Follow.get();
    if (!target) return false;
    // Only the live camera listens to the axes, so a camera waiting in the wings does not wander.
    if (vcam.isLive() && dt > 0.0f) {
        const float x = CameraRig::GetAxis(xAxisName) * (invertX ? -1.0f : 1.0f);
        const float y = CameraRig::GetAxis(yAxisName) * (invertY ? -1.0f : 1.0f);
        // The heading wraps (350 plus 20 becomes 10), while Y stops at the top and bottom rings.
        xAxisValue = Mathf::Repeat(xAxisValue + x * xSpeed * dt, 360.0f);
        yAxisValue = Mathf::Clamp01(yAxisValue + y * ySpeed * dt);
    }
    const FreeLookOrbit o = OrbitAt(yAxisValue);
    state.position =
        target->position() + Quaternion::Euler(0.0f, xAxisValue, 0.0f) * Vector3(0.0f, o.height, -o.radius);
    if (vcam.LookAt) return false;
    Vector3 d = target->position() - state.position;
    // A camera exactly on the target has no direction to look in, so it keeps its last rotation.
    if (d.sqrMagnitude() > 1e-10f) state.rotation = Quaternion::LookRotation(d);
    return true;
}

static Registrar reg([] {
    Struct<FreeLookOrbit>("FreeLookOrbit")
        .Field("height", &FreeLookOrbit::height)
        .Field("radius", &FreeLookOrbit::radius);
    Class<FreeLook, CameraBody>("FreeLook")
        .Field("topRig", &FreeLook::topRig)
        .Field("middleRig", &FreeLook::middleRig)
        .Field("bottomRig", &FreeLook::bottomRig)
        .Field("xAxisName", &FreeLook::xAxisName)
        .Field("yAxisName", &FreeLook::yAxisName)
        .Field("xSpeed", &FreeLook::xSpeed)
        .Field("ySpeed", &FreeLook::ySpeed)
        .Field("invertX", &FreeLook::invertX)
        .Field("invertY", &FreeLook::invertY)
        .Field("xAxisValue", &FreeLook::xAxisValue)
        .Field("yAxisValue", &FreeLook::yAxisValue);
});

}  // namespace engine
