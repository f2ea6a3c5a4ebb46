#pragma once
// The player's hand-to-hand fighting.
// For now only the type and the two operations the unit animator hands on to it; the attacks, combos and
// the hit test come with the combat code. The operations are virtual so a stand-in can take their place.
#include "game/core/Prelude.h"

namespace game {

class PlayerCombat : public Behaviour {
public:
    /// The current attack or reaction animation is over.
    virtual void Ready() {}
    /// The hit frame of an attack: look for what the blow reaches.
    virtual void CheckForHit() {}
};

}  // namespace game
