/*
 * Moves the camera to the Follow target, at once or damped, and copies its rotation when asked and
 * no LookAt is set. With no target the state stays untouched.
 */
#include "engine/packages/camera_rig/HardLock.h"

#include "engine/core/Reflect.h"
#include "engine/packages/camera_rig/VirtualCamera.h"

namespace engine {

bool HardLock::MutateCameraState(VirtualCamera& vcam, CameraState& state, float dt, bool previousValid) {
    const Transform* target = vcam.Follow.get();
    if (!target) return false;
    const Vector3 to = target->position();
    // Damping starts from last frame's position, so without a valid one the camera snaps to the
    // target. Zero damping covers the whole gap every frame.
    state.position = previousValid ? state.position + CameraRig::Damp(to - state.position,
                                                                      Vector3(damping, damping, damping), dt)
                                   : to;
    if (matchRotation && !vcam.LookAt) {
        state.rotation = target->rotation();
        return true;
    }
    return false;
}

static Registrar reg([] {
    Class<HardLock, CameraBody>("HardLock")
        .Field("matchRotation", &HardLock::matchRotation)
        .Field("damping", &HardLock::damping);
});

}  // namespace engine
