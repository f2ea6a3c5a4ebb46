#pragma once
// Base of the bodies that place a virtual camera (one per VirtualCamera object; the first enabled wins).
#include "engine/core/Behaviour.h"
#include "engine/packages/camera_rig/CameraRig.h"

namespace engine {

class VirtualCamera;

class CameraBody : public Behaviour {
public:
    /// Moves `state` (last frame's pose coming in) for this frame. `previousValid` is false on the first
    /// update and after a teleport: snap instead of damping. Returns true when it set the rotation too
    /// (then the camera does not turn toward LookAt).
    virtual bool MutateCameraState(VirtualCamera& vcam, CameraState& state, float dt, bool previousValid) = 0;
};

}  // namespace engine
