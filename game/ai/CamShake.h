#pragma once
// Shakes the camera it sits on (the main camera).
// For now only the type and the operation animations call; the shake comes with the AI's effects.
// Virtual so a stand-in can take its place.
#include "game/core/Prelude.h"

namespace game {

class CamShake : public Behaviour {
public:
    /// Starts a shake scaled by `intensity` (1: as authored).
    virtual void Shake(float /*intensity*/) {}
};

}  // namespace game
