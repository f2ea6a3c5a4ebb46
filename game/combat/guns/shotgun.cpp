/*
 * Runs the shotgun's shots and its step-by-step reload as coroutines on top of GenericShooter.
 * fire() starts the shot and turns to reload() when the clip reads empty; reload() tests CanReload
 * and starts setreload(), which keeps isreloading set, aiming off and weapon switching locked
 * until the closing clip has ended. The animator, the audio source and the hand shell are
 * optional, and the timing runs on without them.
 */
#include "game/combat/guns/shotgun.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Reflect.h"
#include "game/ai/audio/GlobalAudioPlayer.h"
#include "game/combat/guns/RaycastFireController.h"

namespace game {

void shotgun::onstart() {
    if (handshell) handshell->SetActive(false);
    FamilyStart(true);
}

void shotgun::fire() {
    if (!HasRound()) return;
    // The pump after every shot but the clip's last.
    StartCoroutine(ShootAndWork(pumpSound.get(), pumpAnim, &pumps_));
    if (tempAmmo() <= 0) reload();
}

void shotgun::reload() {
    if (!CanReload()) return;
    StartCoroutine(setreload());
}

Coroutine shotgun::setreload() {
    isreloading = true;
    canaim = false;
    SetCanSwitch(false);
    loadSteps_ = 0;
    if (animator) {
        animator->SetBool("isReloading", true);
        animator->SetTrigger("Reload");
    }
    co_await WaitForSeconds(toreloadAnim);
    // Both counts are read again before each step. An empty clip of 10 with plenty stored takes
    // steps of 4, 4 and 2.
    while (tempAmmo() != clipSize && RefillAmount() > 0) {
        if (myAudioSource) {
            if (reloadonceSound) myAudioSource->clip = reloadonceSound;
            myAudioSource->Play();
        }
        if (handshell) handshell->SetActive(true);
        // The shells count after 40% of the step: at the default 0.5 s that is 0.2 s in, with the
        // hand empty for the other 0.3 s.
        co_await WaitForSeconds(0.4f * reloadonceAnim);
        ++loadSteps_;
        // Four shells a step, never past the clip nor past what the store holds.
        SetTempAmmo(tempAmmo() + std::min(kShellsPerStep, RefillAmount()));
        if (handshell) handshell->SetActive(false);
        co_await WaitForSeconds(0.6f * reloadonceAnim);
    }
    if (myAudioSource) {
        if (reloadlastSound) myAudioSource->clip = reloadlastSound;
        myAudioSource->Play();
    }
    if (animator) animator->SetTrigger("ReloadLastAnim");
    // Not awaited, so the ejection delay runs beside the closing clip and does not lengthen the
    // reload.
    StartCoroutine(ejectshell(1.5f * shellejectdelay));
    co_await WaitForSeconds(reloadlastAnim);
    if (animator) animator->SetBool("isReloading", false);
    isreloading = false;
    canaim = true;
    SetCanSwitch(true);
}

static Registrar reg([] {
    using S = shotgun;
    Class<S, GenericShooter>("shotgun")
        .Field("speed", &S::speed)
        .Field("handshell", &S::handshell)
        .Field("pumpSound", &S::pumpSound)
        .Field("reloadonceSound", &S::reloadonceSound)
        .Field("reloadlastSound", &S::reloadlastSound)
        .Field("toreloadAnim", &S::toreloadAnim)
        .Field("reloadonceAnim", &S::reloadonceAnim)
        .Field("reloadlastAnim", &S::reloadlastAnim)
        .Field("pumpAnim", &S::pumpAnim)
        .Method("fire", &S::fire)
        .Method("reload", &S::reload);
});

}  // namespace game
