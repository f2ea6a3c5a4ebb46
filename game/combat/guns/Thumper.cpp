/*
 * Fires and reloads a gun with two barrels, using the number of loaded rounds as the only record
 * of which barrel is spent. fire() picks the barrel from that number, shoots, and calls reload()
 * once the clip is empty. reload() then runs one of two timed coroutines, both framed by
 * ReloadStarts() and ReloadEnds().
 */
#include "game/combat/guns/Thumper.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Reflect.h"
#include "engine/math/Random.h"
#include "engine/render/ParticleSystem.h"
#include "game/ai/audio/GlobalAudioPlayer.h"
#include "game/combat/guns/RaycastFireController.h"

namespace game {

void Thumper::onstart() { FamilyStart(true); }

// One barrel's share: with clipSize 2 and 2 rounds to load it gives 1, and with 0 to load it gives
// 0.
int Thumper::Half(int x) const { return clipSize < 0 ? 0 : std::min(x, clipSize / 2); }

void Thumper::fire() {
    if (!HasRound()) return;
    // Chosen before Shoot and kept, so the muzzle, the smoke and the counter agree on one barrel
    // even if the ammo count changes.
    const bool right = RightBarrelNext();
    const Ref<GameObject>& barrel = right ? muzzleRight : muzzleLeft;
    if (right) ++rightShots_;
    StartCoroutine(flash(barrel, right ? muzzlesmokeright : muzzlesmokeleft));
    Shoot(barrel ? barrel->transform() : MuzzleTransform());
    if (tempAmmo() <= 0) reload();
}

void Thumper::reload() {
    if (!CanReload()) return;
    StartCoroutine(dropspentshells(shellejectdelay));
    // Read once so that the coroutine, the trigger and the sound describe the same kind of reload.
    const bool all = tempAmmo() <= 0;
    if (all)
        StartCoroutine(setreload(reloadAnim));
    else
        StartCoroutine(setreload2(reload2Anim));
    lastReloadTrigger_ = all ? "ReloadAll" : "ReloadOnce";
    PlayClip(myAudioSource.get(), all ? reloadSound.get() : reload2Sound.get());
    if (animator) animator->SetTrigger(lastReloadTrigger_);
}

// Blocks switching and aiming until ReloadEnds() restores both; every path through a reload
// coroutine has to reach that call.
void Thumper::ReloadStarts() {
    SetCanSwitch(false);
    canaim = false;
    isreloading = true;
    if (animator) animator->SetBool("isReloading", true);
}

void Thumper::ReloadEnds() {
    if (animator) animator->SetBool("isReloading", false);
    isreloading = false;
    canaim = true;
    SetCanSwitch(true);
}

// For waitTime 2 the barrels load at 1.0 s and 1.4 s and the gun is free at 2.0 s. The three
// fractions add up to 1, which keeps the reload as long as its animation.
Coroutine Thumper::setreload(float waitTime) {
    ReloadStarts();
    co_await WaitForSeconds(0.5f * waitTime);
    // One barrel now and the other a moment later, each only with a bullet the store holds beyond the clip.
    SetTempAmmo(tempAmmo() + Half(RefillAmount()));
    co_await WaitForSeconds(0.2f * waitTime);
    // RefillAmount() is asked again here, so a store with a single spare round fills the first
    // barrel and adds nothing for the second.
    SetTempAmmo(tempAmmo() + Half(RefillAmount()));
    co_await WaitForSeconds(0.3f * waitTime);
    ReloadEnds();
}

Coroutine Thumper::setreload2(float waitTime) {
    ReloadStarts();
    co_await WaitForSeconds(0.5f * waitTime);
    // Runs only when a round is still loaded, so the whole refill goes in as one step.
    SetTempAmmo(tempAmmo() + RefillAmount());
    co_await WaitForSeconds(0.5f * waitTime);
    ReloadEnds();
}

static Registrar reg([] {
    using T = Thumper;
    Class<T, GenericShooter>("Thumper")
        .Field("reload2Sound", &T::reload2Sound)
        .Field("reload2Anim", &T::reload2Anim)
        .Field("muzzleLeft", &T::muzzleLeft)
        .Field("muzzlesmokeleft", &T::muzzlesmokeleft)
        .Field("muzzleRight", &T::muzzleRight)
        .Field("muzzlesmokeright", &T::muzzlesmokeright)
        .Method("fire", &T::fire)
        .Method("reload", &T::reload);
});

}  // namespace game
