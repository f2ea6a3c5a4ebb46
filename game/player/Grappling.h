#pragma once
// The player's web rope.
// For now only the type and the throw the unit animator asks for; the rope comes with the player
// character's code. Virtual so a stand-in can take its place.
#include "game/core/Prelude.h"

namespace game {

class Grappling : public Behaviour {
public:
    /// The frame of the throwing animation in which the web leaves the hand.
    virtual void ThrowWeb() {}
};

}  // namespace game
