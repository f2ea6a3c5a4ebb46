#pragma once
// A door, bonnet or bumper of a package car that hits can knock loose: the car's damage component hands
// it collision impulses; once they add up to `LooseForce` the part comes loose and falls away as a body
// of its own. The game extends what a loose part does (hinges, repair).
#include "engine/core/Behaviour.h"

namespace engine {

class Torvo_DetachablePart : public Behaviour {
public:
    float LooseForce = 10.0f;   ///< N·s of impulse (summed, see `UseLoseHealth`) that loosens it; default 10
    bool UseLoseHealth = true;  ///< true: impulses add up against `LooseHealth`; false: one must reach it
    float LooseHealth = 10.0f;  ///< what is left of `LooseForce`
    float Mass = 30.0f;         ///< kg of the loose part
    bool IsLoose = false;       ///< read-only: knocked loose
    bool IsDetached = false;    ///< read-only: off the car

    /// A hit of `impulse` N·s (the damage component's share for this part).
    void OnCollision(float impulse);
    /// Lets the part go: it leaves the car as a body of its own (once).
    void SetAsLoose();

    // ---- engine hooks ----
    void Awake() override;
};

}  // namespace engine
