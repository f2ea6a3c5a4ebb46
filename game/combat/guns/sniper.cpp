#include "game/combat/guns/sniper.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Reflect.h"
#include "game/ai/audio/GlobalAudioPlayer.h"
#include "game/combat/guns/RaycastFireController.h"

namespace game {

void sniper::onstart() {
    DrawStats();
    if (isreloading) {
        reload();
        return;
    }
    if (clipShell) clipShell->SetActive(true);
    PlayClip(myAudioSource.get(), readySound.get());
    canaim = true;
    canfire = true;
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
    StartCoroutine(setfire());
    if (tempAmmo() <= 0) reload();
}

Coroutine sniper::setfire() {
    const bool last = tempAmmo() <= 1;
    StartCoroutine(flashthemuzzle());
    if (RaycastFireController* firer = RaycastFireController::Current()) {
        firer->currentmuzzle = MuzzleTransform();
        firer->fire();
    }
    GlobalAudioPlayer::PlayGunSoundAtPosition(fireSound.get(), transform()->position());
    if (animator) animator->SetTrigger("Fire");
    lastFireTime = Time::time();
    SpendRound();
    co_await WaitForSeconds(fireAnim);
    if (last) co_return;
    ++bolts_;
    PlayClip(myAudioSource.get(), readySound.get());
    StartCoroutine(ejectshell(shellejectdelay));
    co_await WaitForSeconds(ejectshellAnim);
}

void sniper::reload() {
    if (!canreload || isreloading || !gameObject()->activeInHierarchy()) return;
    if (RefillAmount() <= 0) return;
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
    SetTempAmmo(tempAmmo() + RefillAmount());
    co_await WaitForSeconds(0.5f * reloadAnim);
    PlayClip(myAudioSource.get(), readySound.get());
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
