#pragma once
// Drives the HUD's aim mark (AimReticle, on the same object) for the web rope: shown while the player
// can throw the web (on foot, flying, climbing), on target when this step's web ray lands on something
// the web takes, in that target's button colour with what the throw would do: "C: climb" on a wall,
// "C: pull" on an enemy, a vehicle or a draggable object (C being the key bound to "ThrowWeb").
#include "game/core/helpers/Prelude.h"

namespace game {

class AimReticle;

class WebReticle : public Behaviour {
public:
    void Start() override;
    void LateUpdate() override;

private:
    Ref<AimReticle> reticle_;
};

}  // namespace game
