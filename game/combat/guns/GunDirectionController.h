#pragma once
// On a gun model: while aiming (or flying) the model turns towards the camera's shooting point; otherwise
// it turns back to the local rotation it had at start. Each physics step, by rotationSpeed x fixed step.
#include "game/core/helpers/Prelude.h"

namespace game {

class GunDirectionController : public Behaviour {
public:
    Ref<Transform> transformToLookAt;  ///< taken at start from the camera's shooting point
    Quaternion defaultRotation;        ///< local rotation at start
    float rotationSpeed = 15.0f;

    void Start() override;
    void FixedUpdate() override;
};

}  // namespace game
