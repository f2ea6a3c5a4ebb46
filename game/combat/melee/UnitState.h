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

    /// The state of the UnitState on `go`; IDLE without one.
    static UNITSTATE Of(const GameObject* go) {
        const auto* s = go ? go->GetComponent<UnitState>() : nullptr;
        return s ? s->currentState : UNITSTATE::IDLE;
    }
    /// Writes the state to the UnitState on `go` (added when missing).
    static void Set(GameObject* go, UNITSTATE state) {
        auto* s = go->GetComponent<UnitState>();
        if (!s) s = go->AddComponent<UnitState>();
        s->SetState(state);
    }
};

}  // namespace game
