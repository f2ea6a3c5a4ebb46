#pragma once
// What the player's special weapons (flamethrower, molotov, remote bomb, rocket launcher) share: they
// fire no rays, so they carry none of the bullet guns' statistics; they have a sound source for the
// ready, reload and empty sounds and one for firing, an optional animator, and the reload and throw locks
// they take while a sequence runs. Hiding the weapon in the middle of a sequence ends it and releases
// the weapon switch, so a cut-off reload or throw never blocks switching or firing.
#include "game/combat/guns/GunControls.h"
#include "game/combat/guns/PlayerGunInterface.h"
#include "game/combat/guns/PlayerGunsBaseInformation.h"

namespace engine {
class Animator;
class AudioClip;
class AudioSource;
}  // namespace engine

namespace game {

class SpecialWeapon : public PlayerGunsBaseInformation, public PlayerGunInterface {
public:
    Ref<Animator> animator;            ///< the weapon's animator; optional
    Ref<AudioSource> myAudioSource;    ///< ready, reload and empty sounds; added when not set
    Ref<AudioSource> fireAudioSource;  ///< the firing sound; added when not set
    Ref<AudioClip> readySound, reloadSound, emptySound, fireSound;
    bool canfire = true, canreload = true, isreloading = false;

    /// Dry clicks so far (the empty sound played).
    int dryClicks() const { return dryClicks_; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    /// Plays the empty sound once unless the weapon's source is busy; counts the click.
    void ClickWhenIdle();
    /// Takes the reload (or throw) lock: no switching until ReleaseLock.
    void TakeLock();
    void ReleaseLock();
    /// Stops both sound sources.
    void StopSounds();
    /// The timed reload: switching locked and isreloading set for `length` seconds; at `fillAt` of it the
    /// clip takes what the store holds beyond it and OnRefill runs; at the end the animator's
    /// "isReloading" is cleared.
    Coroutine reloadSteps(float length, float fillAt);
    /// Starts the timed reload when allowed (allowed, none under way, the weapon out, room in the clip for a
    /// stored round): the animator's "isReloading" and "Reload", the reload sound.
    void StartReload(float length, float fillAt);
    /// Shows what a reload puts back in view (the rocket on the launcher).
    virtual void OnRefill() {}
    /// The lock taken by a running sequence.
    bool locked_ = false;

private:
    int dryClicks_ = 0;
};

}  // namespace game
