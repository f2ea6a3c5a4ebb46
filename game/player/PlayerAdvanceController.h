#pragma once
// The player hub's mode switching (on foot, shooting, flying, swimming, climbing).
// For now only the type and the root-motion switch the unit animator uses; the modes come with the player
// character's code. Virtual so a stand-in can take its place.
#include "game/core/Prelude.h"

namespace game {

class PlayerAdvanceController : public Behaviour {
public:
    /// Whether the player's animator moves the character (root motion).
    virtual void SetApplyRootMotion(bool /*value*/) {}
};

}  // namespace game
