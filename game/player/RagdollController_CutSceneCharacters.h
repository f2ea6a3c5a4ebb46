#pragma once
// A cut-scene character's ragdoll.
// For now only the type and the operation its animation calls; the ragdoll comes with the player
// character's code. Virtual so a stand-in can take its place.
#include "game/core/helpers/Prelude.h"

namespace game {

class RagdollController_CutSceneCharacters : public Behaviour {
public:
    /// Let the character fall as a ragdoll.
    virtual void EnableRagdoll() {}
};

}  // namespace game
