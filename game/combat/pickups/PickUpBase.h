#pragma once
// What the world pick-ups (ammunition, grenades, medical kits, cash) share: a lifetime counted from the
// moment the object becomes active, a half-second grace in which taking it does nothing, and hiding once
// it has lain unseen for waitTimeToDisable seconds. The player takes one by walking into its trigger (or
// through the pick-up button bound to the kind's take operation). Taking shows a green floating text
// half a metre above it, gives what the kind gives and plays "CashStackPickUp".
//
// Per-run counts of what was taken feed the end-state report's player.pickups.
#include <string>

#include "game/core/helpers/Prelude.h"

namespace engine {
class MeshRenderer;
}

namespace game {

/// Pick-ups taken, by kind.
struct PickUpsTaken {
    int ammo = 0, cash = 0, grenades = 0, health = 0;
};

class PickUpBase : public Behaviour {
public:
    int pickUpCount = 0;              ///< how much the pick-up gives
    float waitTimeToDisable = 20.0f;  ///< seconds after which an unseen pick-up is hidden
    Ref<MeshRenderer> meshRenderer;   ///< visibility test; the first in the children when not set
    float lifeTime = 0.0f;            ///< seconds since the object became active

    /// Removes the pick-up (deactivates its object).
    virtual void PickUp();
    /// The green text shown over it when taken ("+ Ammo 30", "+ Grenade 2", "+ Med Kit1", "+ $250").
    virtual std::string FloatingText() const = 0;

    /// Taken so far in this run, by kind (for the report).
    static inline PickUpsTaken taken;

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnTriggerEnter(Collider* other) override;

protected:
    /// Seconds before which taking does nothing.
    virtual float GraceTime() const { return 0.5f; }
    /// The kind's take operation.
    virtual void Take() = 0;
    /// The kind's count for a fresh activation.
    virtual void ResetCount() {}
    /// Common steps of taking: false (nothing happens) within the grace time; else the floating text.
    bool BeginTake();
    /// The sound and the removal.
    void EndTake();
};

}  // namespace game
