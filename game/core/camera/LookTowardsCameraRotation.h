#pragma once
// Turns its object gradually toward the main camera's rotation (signs, markers).
#include "game/core/helpers/Prelude.h"

namespace game {

class LookTowardsCameraRotation : public Behaviour {
public:
    bool doLookAtCameraDirection = true;  ///< default true

    void Update() override;
};

}  // namespace game
