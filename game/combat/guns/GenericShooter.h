#pragma once
// The generic player gun (pistol, rifle and the guns built the same way): each frame the active gun reads
// the controls and decides whether it may aim, fire, reload or throw a grenade; it fires through the
// scene's hit-scan firer, spends from the stored count of its bullet type and runs timed steps for the
// reload, the spent shell, the muzzle flash and the grenade throw.
//
// Input: fire = button "Fire" held or axis "Fire" > 0.1; aim = button "Aim" held or axis "Aim" > 0.1;
// "Reload" reloads a clip that is not full; "ThrowGrenade" throws (at most one per second across guns).
// A gun with an empty clip and nothing stored is dry: fire input clicks, once per click sound. Hiding or
// switching the gun away ends a reload or a throw and releases the weapon switch.
#include "game/combat/guns/GunControls.h"
#include "game/combat/guns/PlayerGunInterface.h"
#include "game/combat/guns/PlayerGunsBaseInformation.h"

namespace engine {
class Animator;
class AudioSource;
class AudioClip;
}  // namespace engine

namespace game {

class GenericShooter : public PlayerGunsBaseInformation, public PlayerGunInterface {
public:
    Ref<Animator> animator;          ///< view-model animator ("Fire", "Reload", bool "isReloading"); optional
    Ref<AudioSource> myAudioSource;  ///< the gun's own source; added when not set
    Ref<AudioClip> emptySound, fireSound, readySound, reloadSound;
    float inaccuracy = 0.02f;       ///< spread handed to the firer now
    float spreadNormal = 0.08f;     ///< spread when not aiming
    float spreadAim = 0.02f;        ///< spread when aiming
    float force = 500.0f;           ///< push on hit bodies
    float damage = 50.0f;           ///< damage per ray
    float range = 100.0f;           ///< ray length, metres
    float fireAnim = 0.15f;         ///< length of the fire clip, seconds: the shortest time between shots
    float fireAnimSpeed = 1.1f;     ///< frames' time added to the fire interval, as a factor
    float reloadAnim = 1.6f;        ///< length of the reload clip, seconds: the reload time
    int pollShellIndex = -1;        ///< object-pool index of the spent shell; -1: none
    Ref<Transform> shellPos;        ///< where spent shells appear
    float shellejectdelay = 0.05f;  ///< seconds from shot to shell
    Ref<GameObject> muzzle;         ///< muzzle flash; the tracer starts here
    Ref<GameObject> muzzlesmoke;    ///< carries the smoke particle system
    Ref<GameObject> clipShell;      ///< the visible magazine, hidden for the first half of a reload
    bool canaim = true, canfire = true, canreload = true;
    bool retract = false;            ///< a grenade throw is under way
    bool isreloading = false;        ///< a reload is under way
    Ref<GameObject> grenadethrower;  ///< the grenade-throwing arm (a GrenadeThrower receives "throwstuff")
    float lastFireTime = -1000.0f;   ///< game time of the last shot

    /// Draws the gun: its statistics into the firer, the ready sound.
    void onstart();
    void doNormal() override { onstart(); }
    /// One shot.
    virtual void fire();
    /// Starts a reload when one is allowed (not running, allowed, object active).
    virtual void reload();
    /// Logs "Ammo PickUp" and changes nothing (ammunition arrives through the store).
    void pickAmmo(int inventoryAmmo);
    int GetProjectileCount() const { return projectilecount; }
    void doRetract() {}
    /// Dry-fire clicks so far (one per click sound).
    int dryClicks() const { return dryClicks_; }
    /// Shells this gun has ejected or dropped so far.
    int shellsEjected() const { return shellsEjected_; }
    /// The gun aims this frame.
    bool isAiming() const { return aiming_; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

protected:
    // The per-frame steps, in the order Update runs them; the guns built on this one reuse them.
    /// "Reload" held with a clip that is not full and something stored: reload().
    void ManualReloadStep();
    /// Hands the spread chosen last frame to the firer.
    void SpreadStep();
    /// "ThrowGrenade" with a grenade left, `allowed`, and a second since the last throw by any gun.
    void GrenadeStep(bool allowed);
    /// Aiming, spread and whether the stance allows firing.
    void StanceStep();
    /// Empty clip: reload from the store, or go dry (fire input clicks once per click sound). `clickInput`
    /// is the input that clicks.
    void EmptyStep(bool clickInput);
    /// Shows the crosshair and fires when the fire clip has played (`frameFactor` frames' time added).
    void FireGateStep(float frameFactor);
    /// Restores the firer's statistics and stops the gun's sound: the first steps of every draw.
    void DrawStats();
    /// The draw of the guns built on this one: DrawStats, then a cut-off reload resumes (false), or the
    /// ready sound plays and aiming (and firing when `allowFire`) is allowed (true).
    bool FamilyStart(bool allowFire);
    /// The shot itself from `from`: the hit-scan firer, the gun sound, the "Fire" trigger, the time of the
    /// shot and one round spent.
    void Shoot(Transform* from);
    /// A shot, then, unless it was the clip's last, after the fire clip the action is worked: `sound`,
    /// one ejected shell and `workLength` seconds; `worked` counts the actions.
    Coroutine ShootAndWork(AudioClip* sound, float workLength, int* worked);
    /// Frames' time added to the fire interval, as a factor.
    virtual float FrameFactor() const { return fireAnimSpeed; }
    /// A bullet can leave the gun: something in the clip and in the store.
    bool HasRound() const { return tempAmmo() > 0 && totalAmmosInDB() > 0; }
    /// Spends one bullet of the clip and of the store (never below 0).
    void SpendRound();
    /// Counts a dry click and plays the empty sound.
    void Click();

    /// A reload may start: allowed, none under way, the gun out, and room in the clip for a stored round.
    bool CanReload() const;
    /// The timed reload: switching and aiming locked for waitTime; the clip fills at `fillAt` of it.
    Coroutine setreload(float waitTime, float fillAt = 0.5f);
    Coroutine deactivateShell(float waitTime);
    Coroutine ejectshell(float waitTime);
    Coroutine flashthemuzzle();
    /// The muzzle flash of `flashObject` (rolled at random, shown for 0.05 s) and one puff of its smoke.
    Coroutine flash(Ref<GameObject> flashObject, Ref<GameObject> smokeObject);
    Coroutine setThrowGrenade();
    /// The gate a grenade throw closes while it runs (canfire; the minigun has its own).
    virtual void SetThrowGate(bool on) { canfire = on; }
    /// After waitTime, drops clipSize - tempAmmo spent shells (counted then) at shellPos with no push:
    /// the guns that empty their spent rounds on reload.
    Coroutine dropspentshells(float waitTime);
    /// The muzzle a shot leaves from (`muzzle`, or the gun itself).
    Transform* MuzzleTransform() const;
    bool aiming_ = false;

private:
    int dryClicks_ = 0;
    int shellsEjected_ = 0;
};

}  // namespace game
