#pragma once
// A wheel mesh spinning with its physics wheel: after each frame's updates it turns about its x axis by
// the wheel's revolutions (60 rpm turns it once a second).
#include "game/core/helpers/Prelude.h"

namespace engine {
class WheelCollider;
}

namespace game {

class CopyWheelColliderTransform : public Behaviour {
public:
    bool copyXPosition = false, copyYPosition = false, copyZPosition = false;  ///< not read
    Ref<WheelCollider> wheelCollider;
    Vector3 trargetPosition;      ///< not read
    float totalRotations = 0.0f;  ///< revolutions turned

    void LateUpdate() override;
};

}  // namespace game
