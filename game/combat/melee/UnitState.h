#pragma once
// The current UNITSTATE of a fighting character. Written directly by the character's combat, movement,
// emote and AI code; no validation, no change event.
#include "game/combat/melee/UNITSTATE.h"
#include "game/core/helpers/Prelude.h"

namespace game {

class UnitState : public Behaviour {
public:
    UNITSTATE currentState = UNITSTATE::IDLE;

    void SetState(UNITSTATE state) { currentState = state; }
};

}  // namespace game
