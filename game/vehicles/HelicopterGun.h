#pragma once
// The helicopter's nose gun. While `isActive` (the pilot is seated) "Fire1" held fires `fireRate` shots a
// second through the scene's hit-scan firer (RaycastFireController), so it hits, pushes and damages by
// tag like the guns and aims where the camera looks. It holds `clipSize` rounds; an empty clip, or
// "Reload", reloads in `reloadTime` seconds. The gun never runs out of clips.
#include "game/core/helpers/Prelude.h"

namespace game {

class HelicopterGun : public Behaviour {
public:
    bool isActive = false;    ///< switched on and off by boarding
    Ref<Transform> muzzle;    ///< where the tracers start; the gun's own transform when empty
    int clipSize = 40;        ///< rounds in a full clip
    int bulletsInClip = 40;   ///< rounds left
    float reloadTime = 2.0f;  ///< seconds
    float fireRate = 8.0f;    ///< shots per second
    float damage = 40.0f;     ///< per ray
    float range = 150.0f;     ///< metres
    float force = 800.0f;     ///< push into a hit body
    bool isReloading = false;
    int shots = 0;  ///< shots fired by this gun

    /// One shot when a round is left and no reload runs; returns whether it fired.
    bool Shoot();
    void StartReload();

    void Update() override;

private:
    float cooldown_ = 0.0f;
    float reloadLeft_ = 0.0f;
};

}  // namespace game
