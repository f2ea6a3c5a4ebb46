#pragma once
// The flamethrower: while fire is held it burns fuel and sprays the flame particle systems under
// `flames`; every flame particle that touches a body with a damage receiver hits it once (flamedamage).
// Fuel burns at fuelPerSecond whatever the frame rate (one unit per frame at 60 frames a second), and no
// more than the tank and the store hold. It reloads the tank from the store when empty or on "Reload".
#include "game/combat/damage/DamageObject.h"
#include "game/combat/guns/SpecialWeapon.h"

namespace game {

class flamethrower : public SpecialWeapon {
public:
    bool isPlayer = true;                      ///< passed with each hit
    DamageObject damageObject;                 ///< what one flame particle deals; inflictor: this weapon
    Ref<Transform> flames;                     ///< parent of the flame particle systems
    float reloadAnim = 1.5f;                   ///< reload clip length, seconds
    float fuelPerSecond = 60.0f;               ///< fuel units burnt per second of burning
    static constexpr float kEmission = 50.0f;  ///< flame particles per second while burning

    void onstart();
    void doNormal() override { onstart(); }
    /// Starts a reload when allowed.
    void reload();
    /// The flames burn this frame.
    bool burning() const { return burning_; }

    void Start() override;
    void Update() override;

private:
    void SetFlames(bool on);
    float fuelOwed_ = 0.0f;  ///< burnt time not yet spent as whole units
    bool burning_ = false;
};

/// On a flame particle system: each particle collision with a damageable body is one hit of the
/// flamethrower found in its parents.
class flamedamage : public Behaviour {
public:
    Ref<flamethrower> _flamethrower;

    void OnParticleCollision(GameObject* other) override;
    /// Hits dealt so far.
    int hits() const { return hits_; }

private:
    int hits_ = 0;
};

}  // namespace game
