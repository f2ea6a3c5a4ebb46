/*
 * Runs one belt-fed gun per frame as a chain of steps, with the clip count tempAmmo() as the state
 * that ties them together. The belt step turns that count into visible bullets and picks
 * nextbullet, which fire() uses. The last round leads fire() into reload(), where one choice
 * settles the clip length, sound and trigger.
 */
#include "game/combat/guns/machinegun.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Reflect.h"
#include "engine/input/Input.h"
#include "game/ai/audio/GlobalAudioPlayer.h"
#include "game/combat/guns/RaycastFireController.h"

namespace game {

void machinegun::onstart() { FamilyStart(true); }

void machinegun::Update() {
    ManualReloadStep();
    SpreadStep();
    GrenadeStep(canfire);
    StanceStep();
    BeltStep();
    FireGateStep(fireAnimSpeed);
}

void machinegun::BeltStep() {
    GameObject* belt[8] = {bullet1.get(), bullet2.get(), bullet3.get(), bullet4.get(),
                           bullet5.get(), bullet6.get(), bullet7.get(), bullet8.get()};
    const int k = tempAmmo();
    // A count of exactly 7 enters neither branch, so the belt and nextbullet stay as they were.
    // Only a count above 7 switches bullets back on here; the lower branch only hides.
    if (k > 7) {
        nextbullet = nullptr;
        for (GameObject* b : belt)
            if (b) b->SetActive(true);
    } else if (k < 7) {
        // With k left, the belt shows bullet1 .. bullet(k + 1); bullet(k + 1) goes next.
        const int shown = k <= 0 ? 0 : k + 1;
        // With 3 rounds left, shown is 4: nextbullet is belt[3], which is bullet4, and bullet5 to
        // bullet8 are hidden. At 0 all eight are hidden and nextbullet falls back to bullet1.
        nextbullet = Ref<GameObject>(belt[k <= 0 ? 0 : k]);
        for (int i = shown; i < 8; ++i)
            if (belt[i]) belt[i]->SetActive(false);
    }
    // Only the axis clicks this gun: the belt's dry step.
    EmptyStep(Input::GetAxis("Fire") > 0.1f);
}

void machinegun::fire() {
    if (!HasRound()) return;
    if (nextbullet) nextbullet->SetActive(false);
    StartCoroutine(flashthemuzzle());
    Shoot(MuzzleTransform());
    StartCoroutine(ejectshell(shellejectdelay));
    if (tempAmmo() <= 0) reload();
    // The bullet stays on the belt until the next frame's belt step hides what the new count requires.
    if (nextbullet) nextbullet->SetActive(true);
}

bool machinegun::WantsSecondReload() const {
    const int k = tempAmmo();
    // An empty clip with 40 stored gives the first reload, with 5 stored the second.
    return (k >= 1 && k <= 6) || totalAmmosInDB() < 6;
}

void machinegun::reload() {
    if (!CanReload()) return;
    // Decided once, so length, sound and trigger agree.
    const bool second = WantsSecondReload();
    if (animator) animator->SetBool("isReloading", true);
    StartCoroutine(setreload(second ? reload2Anim : reloadAnim, 0.35f));
    PlayClip(myAudioSource.get(), second ? reload2Sound.get() : reloadSound.get());
    lastReloadTrigger_ = second ? "Reload2" : "Reload1";
    if (animator) animator->SetTrigger(lastReloadTrigger_);
}

static Registrar reg([] {
    using M = machinegun;
    Class<M, GenericShooter>("machinegun")
        .Field("reload2Sound", &M::reload2Sound)
        .Field("bullet1", &M::bullet1)
        .Field("bullet2", &M::bullet2)
        .Field("bullet3", &M::bullet3)
        .Field("bullet4", &M::bullet4)
        .Field("bullet5", &M::bullet5)
        .Field("bullet6", &M::bullet6)
        .Field("bullet7", &M::bullet7)
        .Field("bullet8", &M::bullet8)
        .Field("reload2Anim", &M::reload2Anim)
        .Method("fire", &M::fire)
        .Method("reload", &M::reload);
});

}  // namespace game
