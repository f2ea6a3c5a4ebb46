#pragma once
// The player's ragdoll fall and recovery.
// For now only the type and the operation the getting-up animation calls; the ragdoll comes with the
// player character's code. Virtual so a stand-in can take its place.
#include "game/core/Prelude.h"

namespace game {

class PlayerRagdollController : public Behaviour {
public:
    /// The getting-up animation is over: give the controls back.
    virtual void EnableControls() {}
};

}  // namespace game
