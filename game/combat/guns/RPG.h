#pragma once
// The rocket launcher: a press starts a shot (the ammunition drops at once) and the rocket leaves the
// launcher 0.8 s later, through the RocketLauncher among the weapon's children; it reloads after the
// last rocket of the clip. While the player runs it fires only with the "Fire" button held.
#include <string>

#include "game/combat/guns/SpecialWeapon.h"

namespace game {

/// Copies its rocket template at its own position and rotation: the launcher of the rocket launcher.
class RocketLauncher : public Behaviour {
public:
    std::string projectile = "Weapons/Rocket";  ///< resource name of the rocket
    /// One rocket; `isPlayer` marks the shooter. Returns the copy (null without a template).
    GameObject* Shoot(bool isPlayer);
    /// Rockets launched so far.
    int launched() const { return launched_; }

private:
    int launched_ = 0;
};

class RPG : public SpecialWeapon {
public:
    bool isPlayer = true;                        ///< passed to the launcher
    Ref<Transform> rocket;                       ///< rocket model on the launcher
    float fireAnim = 1.0f;                       ///< shot clip length, seconds: spaces shots
    float fireAnimSpeed = 1.1f;                  ///< frames' time added to the shot interval
    float reloadAnim = 2.0f;                     ///< reload clip length, seconds
    bool isShooting = false;                     ///< a shot waits for its rocket to leave
    float lastFireTime = -1000.0f;               ///< game time of the last shot
    static constexpr float kLaunchDelay = 0.8f;  ///< seconds from the press to the rocket leaving

    void onstart();
    void doNormal() override { onstart(); }
    void fire();
    void reload();
    /// The delayed launch of a shot.
    void InstantiateProjectile();
    /// The launcher among the weapon's children.
    RocketLauncher* launcher() const { return launcher_.get(); }

    void Start() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Coroutine launchAfter(float delay);
    void OnRefill() override;
    Ref<RocketLauncher> launcher_;
};

/// A self-propelled rocket: pushed forward every frame, it explodes on its first contact (or is removed
/// waitTime seconds after launch).
class rocket : public Behaviour {
public:
    float speed = 100.0f;                                ///< forward force each frame
    std::string explosion = "Weapons/GrenadeExplosion";  ///< resource name of the explosion
    float waitTime = 5.0f;                               ///< seconds before a rocket that hit nothing goes

    void Start() override;
    void Update() override;
    void OnCollisionEnter(const Collision& collision) override;

private:
    bool burst_ = false;
};

}  // namespace game
