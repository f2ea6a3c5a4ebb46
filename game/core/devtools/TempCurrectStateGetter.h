#pragma once
// Developer read-out: the player's current unit state on this object's text.
#include "game/core/devtools/DeveloperOnlyBehaviour.h"

namespace game {

class TempCurrectStateGetter : public DeveloperOnlyBehaviour {
public:
    /// Sets the player's unit state back to IDLE.
    void ResetCurrentState();
    void Update() override;
};

}  // namespace game
