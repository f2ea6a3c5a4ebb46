#pragma once
// Wakes a group of placed characters against the player at once, as if the player had hit each of them.
#include "game/core/helpers/Prelude.h"

namespace game {

class AIAdvanceController;

class AwakeAllChildsSenses : public Behaviour {
public:
    std::vector<Ref<AIAdvanceController>> aiAdvanceControllers;  ///< the group's characters

    void AwakeAllControllersSenses();
};

}  // namespace game
