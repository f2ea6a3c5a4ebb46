/*
 * Gives special weapons their sound sources, dry click, switch lock and timed reload.
 * StartReload() checks the conditions and starts reloadSteps(), which holds the lock from its
 * first step to its last. OnDisable() undoes the same state when the weapon is hidden midway, so a
 * new step that holds something must be released in both places.
 */
#include "game/combat/guns/SpecialWeapon.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Reflect.h"

namespace game {

void SpecialWeapon::Awake() {
    if (!animator) animator = GetComponent<Animator>();
    if (!myAudioSource) myAudioSource = GetComponent<AudioSource>();
    // Prefers a source already on the object. The fire source is always a separate new one when
    // unset, so a firing sound and a reload sound do not share a source.
    if (!myAudioSource) myAudioSource = gameObject()->AddComponent<AudioSource>();
    if (!fireAudioSource) fireAudioSource = gameObject()->AddComponent<AudioSource>();
}

void SpecialWeapon::OnEnable() {
    PlayerGunsBaseInformation::OnEnable();
    isreloading = false;
}

void SpecialWeapon::OnDisable() {
    // The sequence stops with the object: its last step will not run, so release what it holds.
    if (locked_) ReleaseLock();
    isreloading = false;
    if (animator) animator->SetBool("isReloading", false);
    StopSounds();
}

void SpecialWeapon::ClickWhenIdle() {
    // The busy check limits a held trigger to one click per play of the sound; ready and reload
    // sounds on this source also hold the click back.
    if (IsPlaying(myAudioSource.get())) return;
    ++dryClicks_;
    PlayOnce(myAudioSource.get(), emptySound.get());
}

void SpecialWeapon::TakeLock() {
    locked_ = true;
    SetCanSwitch(false);
}

void SpecialWeapon::ReleaseLock() {
    locked_ = false;
    SetCanSwitch(true);
}

void SpecialWeapon::StartReload(float length, float fillAt) {
    // A coroutine needs an active object, and a second one would add a second refill.
    if (!canreload || isreloading || !gameObject()->activeInHierarchy()) return;
    if (RefillAmount() <= 0) return;
    if (animator) {
        animator->SetBool("isReloading", true);
        animator->SetTrigger("Reload");
    }
    PlayOnce(myAudioSource.get(), reloadSound.get());
    StartCoroutine(reloadSteps(length, fillAt));
}

Coroutine SpecialWeapon::reloadSteps(float length, float fillAt) {
    TakeLock();
    isreloading = true;
    // With length 2 and fillAt 0.75 the clip fills at 1.5 s and the lock opens at 2 s. Keep fillAt
    // within 0 to 1, or one of the two waits turns negative.
    co_await WaitForSeconds(length * fillAt);
    // The amount is read again after the wait, so the refill matches the ammunition at that
    // moment.
    SetTempAmmo(tempAmmo() + RefillAmount());
    OnRefill();
    co_await WaitForSeconds(length * (1.0f - fillAt));
    if (animator) animator->SetBool("isReloading", false);
    isreloading = false;
    ReleaseLock();
}

void SpecialWeapon::StopSounds() {
    if (myAudioSource) myAudioSource->Stop();
    if (fireAudioSource) fireAudioSource->Stop();
}

static Registrar reg([] {
    using S = SpecialWeapon;
    Class<S, PlayerGunsBaseInformation>("SpecialWeapon")
        .Field("animator", &S::animator)
        .Field("myAudioSource", &S::myAudioSource)
        .Field("fireAudioSource", &S::fireAudioSource)
        .Field("readySound", &S::readySound)
        .Field("reloadSound", &S::reloadSound)
        .Field("emptySound", &S::emptySound)
        .Field("fireSound", &S::fireSound);
});

}  // namespace game
