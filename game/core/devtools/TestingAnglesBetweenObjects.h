#pragma once
// Developer read-out: signed angles between this object and a target, both ways.
#include "game/core/devtools/DeveloperOnlyBehaviour.h"

namespace game {

class TestingAnglesBetweenObjects : public DeveloperOnlyBehaviour {
public:
    Ref<Transform> target;
    float angleToTarget = 0.0f;     ///< degrees from its forward to the target, signed about its up
    float angleToTargetNew = 0.0f;  ///< the same seen from the target

    void Update() override;
};

}  // namespace game
