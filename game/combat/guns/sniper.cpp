/*
 * Drives the sniper rifle's frame steps, shots and one-step reload on top of GenericShooter.
 * Update() runs the shared steps in a fixed order with the fire gate last. fire() starts the shot
 * and calls reload() when the clip reads empty, and reload() starts two coroutines side by side,
 * the reload timing and deactivateShell.
 */
#include "game/combat/guns/sniper.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Reflect.h"
#include "game/ai/audio/GlobalAudioPlayer.h"
#include "game/combat/guns/RaycastFireController.h"

namespace game {

void sniper::onstart() {
    if (FamilyStart(true) && clipShell) clipShell->SetActive(true);
}

void sniper::Update() {
    ManualReloadStep();
    GrenadeStep(canfire);
    StanceStep();
    EmptyStep(FireInput());
    FireGateStep(fireAnimSpeed);
}

void sniper::fire() {
    if (!HasRound()) return;
    // The bolt (its sound is the ready sound) after every shot but the clip's last.
    StartCoroutine(ShootAndWork(readySound.get(), ejectshellAnim, &bolts_));
    if (tempAmmo() <= 0) reload();
}

void sniper::reload() {
    if (!CanReload()) return;
    StartCoroutine(setreload());
    StartCoroutine(deactivateShell(0.5f * reloadAnim));
    PlayClip(myAudioSource.get(), reloadSound.get());
}

Coroutine sniper::setreload() {
    SetCanSwitch(false);
    isreloading = true;
    if (animator) {
        animator->SetBool("isReloading", true);
        animator->SetTrigger("Reload");
    }
    PlayClip(myAudioSource.get(), reloadSound.get());
    canaim = false;
    co_await WaitForSeconds(0.5f * reloadAnim);
    // The rounds arrive halfway, after the same delay that deactivateShell was given: with
    // reloadAnim at 2 s, one second in.
    SetTempAmmo(tempAmmo() + RefillAmount());
    co_await WaitForSeconds(0.5f * reloadAnim);
    PlayClip(myAudioSource.get(), readySound.get());
    // isreloading stays set through the bolt clip as well, so a reload takes reloadAnim plus
    // ejectshellAnim.
    co_await WaitForSeconds(ejectshellAnim);
    if (animator) animator->SetBool("isReloading", false);
    isreloading = false;
    canaim = true;
    SetCanSwitch(true);
}

static Registrar reg([] {
    using S = sniper;
    Class<S, GenericShooter>("sniper")
        .Field("ejectshellAnim", &S::ejectshellAnim)
        .Method("fire", &S::fire)
        .Method("reload", &S::reload);
});

}  // namespace game
