#pragma once
// Developer read-out: its world position and forward.
#include "game/core/devtools/DeveloperOnlyBehaviour.h"

namespace game {

class TestingScriptForPosition : public DeveloperOnlyBehaviour {
public:
    Vector3 transformPosition;
    Vector3 transformPositionForward;

    void Update() override;
};

}  // namespace game
