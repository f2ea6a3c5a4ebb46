#pragma once
// The player's web rope.
// For now only the type and the throw the unit animator asks for; the rope comes with the player
// character's code. Virtual so a stand-in can take its place.
#include "game/core/Prelude.h"

namespace game {

class Grappling : public Behaviour {
public:
    static constexpr float kDefaultMaxGrappleDistance = 150.0f;
    float maxGrappleDistance = kDefaultMaxGrappleDistance;  ///< m, the web-target ray's length
    int whatIsGrappleable = -1;  ///< layer mask the web-target ray tests; default all

    /// The frame of the throwing animation in which the web leaves the hand.
    virtual void ThrowWeb() {}
};

}  // namespace game
