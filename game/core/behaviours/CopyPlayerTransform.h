#pragma once
// Makes its object trail the current player: each frame its position and rotation blend toward the
// player's by a rate per second (a linear position blend and a rotation blend, each clamped to 0..1).
// With doUseRigidBodySpeed both rates follow the player's current speed, so it trails close behind a
// fast player and drifts slowly after a walking one.
#include "game/core/helpers/Prelude.h"

namespace game {

class CopyPlayerTransform : public Behaviour {
public:
    float positionSpeed = 2.0f;        ///< position follow rate, per second (default 2)
    float rotationSpeed = 2.0f;        ///< rotation follow rate, per second (default 2)
    bool doUseRigidBodySpeed = false;  ///< both rates = the player's rigid-body speed (m/s) each frame

    void Update() override;
};

}  // namespace game
