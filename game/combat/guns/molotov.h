#pragma once
// The molotov: a press lights the bottle in the hand (lighter, then the burning rag) and throws it; the
// bottle bursts into an explosion on its first contact (molotovcocktail). A throw spends one bottle; the
// hand takes the next one from the store after the throw. Switching waits for the throw and the reload.
#include <string>

#include "game/combat/guns/SpecialWeapon.h"

namespace engine {
class Light;
}

namespace game {

class molotov : public SpecialWeapon {
public:
    std::string projectile = "Weapons/MolotovBottle";  ///< resource name of the bottle thrown
    float throwforce = 200.0f;                         ///< forward push of the throw
    float fireAnim = 1.0f;                             ///< throw clip length, seconds
    float fireAnimSpeed = 1.1f;                        ///< frames' time added to the throw interval
    float reloadAnim = 0.8f;                           ///< reload clip length, seconds
    Ref<Transform> handmolotov;                        ///< bottle in the hand
    Ref<Transform> lighterparticles, bottleparticles;  ///< lighter flame and burning rag
    float lastFireTime = -1000.0f;                     ///< game time of the last throw

    void onstart();
    void doNormal() override { onstart(); }
    /// Starts a throw (refused without a bottle in the hand).
    void fire();
    /// Bottles thrown so far.
    int thrown() const { return thrown_; }

    void Start() override { onstart(); }
    void Update() override;
    void OnEnable() override;

private:
    Coroutine throwSteps(float length);
    bool throwing_ = false;
    int thrown_ = 0;
};

/// On a thrown bottle: the first contact with anything leaves the explosion and the broken bottle.
class molotovcocktail : public Behaviour {
public:
    std::string explosion = "Weapons/MolotovExplosion";  ///< resource name of the explosion
    std::string brokenmodel = "Weapons/MolotovBroken";   ///< resource name of the broken bottle

    void OnCollisionEnter(const Collision& collision) override;

private:
    bool burst_ = false;
};

/// On a light: flickers its intensity between the two bounds along smooth noise.
class Lightflicker : public Behaviour {
public:
    float minFlickerIntensity = 0.5f;
    float maxFlickerIntensity = 2.5f;
    Ref<Light> mylight;            ///< the light (found on the object when not set)
    float randomintensity = 0.0f;  ///< noise row, drawn at start from 0..6

    void Start() override;
    void Update() override;
};

}  // namespace game
