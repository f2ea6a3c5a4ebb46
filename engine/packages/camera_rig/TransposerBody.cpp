/*
 * Places the camera at followOffset from its Follow target, measured in a frame picked by the
 * binding mode, and eases it there instead of jumping. VirtualCamera::UpdateCameraState passes in
 * the pose read from the camera's transform, and MutateCameraState changes only the position in
 * it. Its false result tells the caller that the rotation has not been set here, so the turn
 * toward LookAt still follows.
 */
#include "engine/packages/camera_rig/TransposerBody.h"

#include <cmath>

#include "engine/core/Reflect.h"
#include "engine/packages/camera_rig/VirtualCamera.h"

namespace engine {

namespace {
/// The frame the offset lives in.
Quaternion BindingFrame(TransposerBindingMode mode, const Transform& target) {
    switch (mode) {
        case TransposerBindingMode::LockToTarget:
            return target.rotation();
        case TransposerBindingMode::WorldSpace:
            return Quaternion::identity();
        case TransposerBindingMode::LockToTargetWithWorldUp: {
            Vector3 f = target.forward();
            if (f.x * f.x + f.z * f.z < 1e-8f)
                f = target.rotation() * Vector3::up() * -1.0f;  // looking straight down
            // Yaw alone is kept: a forward of (1, 0, 0) gives atan2(1, 0) = 90 degrees, so a
            // target that pitches or rolls does not swing the offset up or down.
            return Quaternion::Euler(0.0f, std::atan2(f.x, f.z) * Mathf::Rad2Deg, 0.0f);
        }
    }
    return Quaternion::identity();
}
}  // namespace

bool TransposerBody::MutateCameraState(VirtualCamera& vcam, CameraState& state, float dt,
                                       bool previousValid) {
    const Transform* target = vcam.Follow.get();
    if (!target) return false;
    const Quaternion frame = BindingFrame(bindingMode, *target);
    const Vector3 desired = target->position() + frame * followOffset;
    // After enabling or a teleport the old position means nothing, so the camera starts at the
    // goal with no gap to close.
    if (!previousValid) {
        state.position = desired;
        return false;
    }
    // Damp the gap per axis of the target's frame: lagging behind on forward moves, less sideways.
    const Vector3 gap = Quaternion::Inverse(frame) * (desired - state.position);
    const Vector3 step = CameraRig::Damp(gap, {xDamping, yDamping, zDamping}, dt);
    // The step was damped in the target's frame and must be turned back before it is added to a
    // world position.
    state.position += frame * step;
    return false;
}

static Registrar reg([] {
    Enum<TransposerBindingMode>("TransposerBindingMode",
                                {{"LockToTargetWithWorldUp", TransposerBindingMode::LockToTargetWithWorldUp},
                                 {"LockToTarget", TransposerBindingMode::LockToTarget},
                                 {"WorldSpace", TransposerBindingMode::WorldSpace}});
    Class<CameraBody, Behaviour>("CameraBody");
    Class<TransposerBody, CameraBody>("TransposerBody")
        .Field("followOffset", &TransposerBody::followOffset)
        .Field("xDamping", &TransposerBody::xDamping)
        .Field("yDamping", &TransposerBody::yDamping)
        .Field("zDamping", &TransposerBody::zDamping)
        .Field("bindingMode", &TransposerBody::bindingMode);
});

}  // namespace engine
