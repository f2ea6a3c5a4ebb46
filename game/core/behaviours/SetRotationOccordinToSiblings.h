#pragma once
// In its first frame turns every child but the last to look at the next one (a chain of arrows).
#include "game/core/helpers/Prelude.h"

namespace game {

class SetRotationOccordinToSiblings : public Behaviour {
public:
    bool isRunningUpdate = true;  ///< cleared after the first frame

    void Update() override;
};

}  // namespace game
