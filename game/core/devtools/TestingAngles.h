#pragma once
// Developer read-out: how far its forward points up or down.
#include "game/core/devtools/DeveloperOnlyBehaviour.h"

namespace game {

class TestingAngles : public DeveloperOnlyBehaviour {
public:
    float forUpVector = 0.0f;    ///< dot of its forward with world up
    float fordownVector = 0.0f;  ///< dot of its forward with world down

    void Update() override;
};

}  // namespace game
