#pragma once
// Collision damage of a package car, an optional add-on: every contact's impulse is shared out to the
// detachable parts near the contact point (the nearer, the larger the share) and summed as the car's
// damage. Impulses below `minimumImpulse` (kerbs, a tap) are ignored.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {

struct Collision;
class Torvo_DetachablePart;

class Torvo_Damage : public Behaviour {
public:
    std::vector<Ref<Torvo_DetachablePart>> detachableParts;  ///< parts hits may loosen
    float minimumImpulse = 1500.0f;  ///< N·s below which a contact does nothing; default 1500
    float damageRadius = 1.5f;       ///< metres around the contact point that parts feel it; default 1.5
    float impulseToPart = 0.002f;    ///< part impulse per N·s of body impulse; default 0.002
    float damage = 0.0f;             ///< read-only: N·s of impulse taken so far

    /// Fills `detachableParts` with the parts below the car (inactive ones included), keeping the order.
    void RefreshParts();
    /// Applies one hit of `impulse` N·s at world point `point`.
    void OnImpact(float impulse, Vector3 point);

    // ---- engine hooks ----
    void OnCollisionEnter(const Collision& collision) override;
};

}  // namespace engine
