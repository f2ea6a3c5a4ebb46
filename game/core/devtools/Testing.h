#pragma once
// Developer tool: faces a target and moves a rigid body with the W, A, S, D keys.
#include "engine/physics/Rigidbody.h"
#include "game/core/devtools/DeveloperOnlyBehaviour.h"

namespace game {

class Testing : public DeveloperOnlyBehaviour {
public:
    Ref<Transform> target;        ///< turned toward about the vertical axis
    Ref<Rigidbody> rigidbody;     ///< moved by the W, A, S, D keys
    float speed = 10.0f;          ///< default 10
    float rotationSpeed = 10.0f;  ///< default 10

    /// Turns toward the target about the vertical axis: at once when forced, else by rotationSpeed × 3 × the
    /// physics step.
    void TurnToTarget(bool doForcefully);
    void Update() override;
};

}  // namespace game
