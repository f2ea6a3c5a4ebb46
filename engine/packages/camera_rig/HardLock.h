#pragma once
// Sits on the Follow target (cockpits, first person); takes its rotation too when there is no LookAt.
#include "engine/packages/camera_rig/CameraBody.h"

namespace engine {

class HardLock : public CameraBody {
public:
    bool matchRotation = true;  ///< copy the target's rotation when LookAt is empty
    float damping = 0.0f;       ///< seconds to close 99% of the gap; 0: rigid

    bool MutateCameraState(VirtualCamera& vcam, CameraState& state, float dt, bool previousValid) override;
};

}  // namespace engine
