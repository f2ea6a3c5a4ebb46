#pragma once
// The one hit-scan firer of the gameplay scene (GameObjectsContainer::raycastFireController): a trigger
// pull of any bullet gun becomes ray casts, pushes, damage by the hit object's tag and impact effects.
// Rays start at this object's position and run along its forward axis (the scene places it on the
// camera's aiming line); the guns push their statistics into it when drawn and set the muzzle before
// each shot. After every frame's updates it colours the crosshair (red over an enemy, green over a
// companion, white otherwise) and hides it while driving, riding or swimming.
//
// Damage by tag: "Enemy" through the damage interface of the hit body (the AI's hit entry), else the
// health store on the collider's own object; "Vehicle" through the damage interface of the hit body;
// "Drageable" breaks the BreakableObject; "Flesh" and any other tag take none. Marks are left on
// everything but an enemy's or a vehicle's body.
#include "engine/physics/RaycastHit.h"
#include "game/combat/guns/BulletType.h"
#include "game/core/helpers/Prelude.h"

namespace game {

class HealthSystem;

class RaycastFireController : public Behaviour {
public:
    BulletType currentWeaponBulletTypes = BulletType::_5p56mm;  ///< bullet type of the gun in hand
    float force = 500.0f;           ///< push into a hit body along the aiming line
    float damage = 50.0f;           ///< damage of one ray
    float range = 100.0f;           ///< length of the shot ray and of the crosshair ray, metres
    int mask = -1;                  ///< layers the shot ray can hit
    int layerMaskForUIAim = -1;     ///< layers the crosshair ray can hit
    int projectilecount = 1;        ///< rays per shot
    float inaccuracy = 0.1f;        ///< spread: largest up and right offset per metre forward
    Ref<Transform> currentmuzzle;   ///< muzzle of the gun in hand; tracers start here
    bool autoAimAssist = false;     ///< the crosshair assist switch (it only reports that it has no steering)
    float autoAssistRange = 50.0f;  ///< metres
    Ref<HealthSystem> tempHealthSystem;  ///< the health store damaged directly last

    /// Shots fired by the player's guns in this run (the end-state report's player.shots).
    static inline int shotsFired = 0;

    /// The scene's firer: the one the scene hub holds, else the first found; may be null.
    static RaycastFireController* Current();

    /// One shot: "Shoot" on the player's animator, a small camera shake, projectilecount rays. Nothing
    /// without a player hub.
    void fire();
    /// One ray with spread, and what it hits.
    void firebullet();
    /// The crosshair assist switch from a settings control (non-zero is on).
    void RefreshAssistControls(int forcedValue) { autoAimAssist = forcedValue != 0; }
    void RefreshAssistControls() {}

    void LateUpdate() override;

private:
    void ApplyDamage(const RaycastHit& hit);
};

}  // namespace game
