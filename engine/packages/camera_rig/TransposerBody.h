#pragma once
// Third-person follow: keeps followOffset from the Follow target, in the target's frame, with damping.
#include "engine/math/Vector3.h"
#include "engine/packages/camera_rig/CameraBody.h"

namespace engine {

enum class TransposerBindingMode {
    LockToTargetWithWorldUp,  ///< the offset turns with the target's heading only
    LockToTarget,             ///< ... with its full rotation
    WorldSpace,               ///< the offset is in world axes
};

class TransposerBody : public CameraBody {
public:
    Vector3 followOffset{0.0f, 2.0f, -6.0f};  ///< metres, in the binding frame
    float xDamping = 1.0f;                    ///< seconds to close 99% of a sideways gap; 0: rigid
    float yDamping = 1.0f;                    ///< ... of a vertical gap
    float zDamping = 1.0f;                    ///< ... of a gap along the target's forward
    TransposerBindingMode bindingMode = TransposerBindingMode::LockToTargetWithWorldUp;

    bool MutateCameraState(VirtualCamera& vcam, CameraState& state, float dt, bool previousValid) override;
};

}  // namespace engine
