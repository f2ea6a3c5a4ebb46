/*
 * Update runs the gun as a fixed chain of steps that talk through shared flags: StanceStep sets
 * canfire, EmptyStep may withdraw it, and FireGateStep acts on what is left. Shots pass through
 * Shoot, which hands the muzzle to the scene's firer and spends a round. Reloads, shells, flashes
 * and throws are coroutines that raise flags before waiting and lower them afterwards. OnDisable
 * lowers the same flags for a reload or throw that never reaches its end.
 */
#include "game/combat/guns/GenericShooter.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Reflect.h"
#include "engine/input/Input.h"
#include "engine/math/Random.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "game/ai/audio/GlobalAudioPlayer.h"
#include "game/combat/guns/GrenadeThrower.h"
#include "game/combat/guns/PlayerShootingController.h"
#include "game/combat/guns/RaycastFireController.h"
#include "game/combat/guns/WeaponSelector.h"
#include "game/core/helpers/LumenDebugExtensions.h"
#include "game/core/helpers/ObjectPool.h"
#include "game/core/state/PlayerCharacterScriptsContainer.h"

namespace game {

void GenericShooter::Awake() {
    if (!animator) animator = GetComponent<Animator>();
    if (!myAudioSource) myAudioSource = GetComponent<AudioSource>();
    if (!myAudioSource) myAudioSource = gameObject()->AddComponent<AudioSource>();
}

void GenericShooter::OnEnable() {
    PlayerGunsBaseInformation::OnEnable();
    isreloading = false;
}

void GenericShooter::OnDisable() {
    // A reload or a throw cut short by hiding or switching must not leave the switch locked.
    if (isreloading || retract) SetCanSwitch(true);
    // Cleared only after the test above, which needs both flags to know whether this gun was busy.
    // These lines repeat what the ends of setreload and setThrowGrenade would have done.
    isreloading = false;
    retract = false;
    canaim = true;
    canfire = true;
    if (animator) animator->SetBool("isReloading", false);
    if (grenadethrower) grenadethrower->SetActive(false);
    if (muzzle) muzzle->SetActive(false);
}

void GenericShooter::Start() { onstart(); }

void GenericShooter::DrawStats() {
    if (myAudioSource) myAudioSource->Stop();
    // The firer is shared by the guns, so each draw must overwrite the values the previous gun
    // left in it.
    if (RaycastFireController* firer = RaycastFireController::Current()) {
        firer->inaccuracy = inaccuracy;
        firer->damage = damage;
        firer->range = range;
        firer->force = force;
        firer->projectilecount = projectilecount;
    }
    ShowAim(false);
}

bool GenericShooter::FamilyStart(bool allowFire) {
    DrawStats();
    if (isreloading) {
        reload();
        return false;
    }
    PlayClip(myAudioSource.get(), readySound.get());
    canaim = true;
    // With allowFire false, canfire keeps its present value; it is not cleared.
    if (allowFire) canfire = true;
    return true;
}

// Does not check for ammunition, so callers test for a round first. currentmuzzle has to be set
// before fire() is called on the firer.
void GenericShooter::Shoot(Transform* from) {
    if (RaycastFireController* firer = RaycastFireController::Current()) {
        firer->currentmuzzle = from;
        firer->fire();
    }
    GlobalAudioPlayer::PlayGunSoundAtPosition(fireSound.get(), transform()->position());
    if (animator) animator->SetTrigger("Fire");
    lastFireTime = Time::time();
    SpendRound();
}

Coroutine GenericShooter::ShootAndWork(AudioClip* sound, float workLength, int* worked) {
    // Read before Shoot, which spends the round: with 1 in the clip this is the last shot and the
    // action is not worked, with 2 it is.
    const bool last = tempAmmo() <= 1;
    StartCoroutine(flashthemuzzle());
    Shoot(MuzzleTransform());
    co_await WaitForSeconds(fireAnim);
    if (last) co_return;
    // Written after a wait, so the counter behind `worked` must outlive the coroutine.
    if (worked) ++*worked;
    PlayClip(myAudioSource.get(), sound);
    StartCoroutine(ejectshell(shellejectdelay));
    co_await WaitForSeconds(workLength);
}

void GenericShooter::onstart() {
    DrawStats();
    if (isreloading) {
        reload();
        return;
    }
    if (clipShell) clipShell->SetActive(true);
    PlayClip(myAudioSource.get(), readySound.get());
    canaim = true;
    canfire = true;
    ShowAim(true);
}

void GenericShooter::Update() {
    ManualReloadStep();
    SpreadStep();
    // canfire still holds what the previous frame left, because StanceStep and EmptyStep run
    // later. A sprint without fire input or a dry gun therefore holds back a throw too.
    GrenadeStep(canfire);
    StanceStep();
    EmptyStep(FireInput());
    FireGateStep(FrameFactor());
}

void GenericShooter::ManualReloadStep() {
    // True on each frame the button is held; CanReload turns away the repeats while a reload runs.
    if (Input::GetButton("Reload") && tempAmmo() != clipSize && totalAmmosInDB() > 0) reload();
}

void GenericShooter::SpreadStep() {
    if (RaycastFireController* firer = RaycastFireController::Current()) firer->inaccuracy = inaccuracy;
}

void GenericShooter::GrenadeStep(bool allowed) {
    WeaponSelector* selector = PlayerWeaponSelector();
    if (Input::GetButton("ThrowGrenade") && selector && selector->grenade() > 0 && allowed &&
        Time::time() > selector->lastGrenade + 1.0f) {
        // Stamped on the selector, not on the gun, so switching guns does not shorten the
        // one-second wait.
        selector->lastGrenade = Time::time();
        StartCoroutine(setThrowGrenade());
    }
}

void GenericShooter::StanceStep() {
    const bool running = PlayerRunning();
    aiming_ = false;
    if (retract) {
        canaim = false;
        // Repeated each frame of a throw, so nothing in this step reopens firing before
        // setThrowGrenade ends.
        canfire = false;
    } else if (!running || FireInput()) {
        // Fire input overrides the sprint block, but aiming stays off while running, so such shots
        // use spreadNormal.
        canfire = true;
        aiming_ = AimInput() && canaim && !running;
        inaccuracy = aiming_ ? spreadAim : spreadNormal;
    } else {
        canfire = false;
    }
}

void GenericShooter::Click() {
    ++dryClicks_;
    if (myAudioSource && emptySound) myAudioSource->PlayOneShot(emptySound.get());
}

void GenericShooter::EmptyStep(bool clickInput) {
    if (tempAmmo() <= 0) {
        if (totalAmmosInDB() <= 0) {
            // Overrides the canfire that StanceStep has just set, which is why this step must run
            // after it and before FireGateStep.
            canfire = false;
            canreload = false;
            // The playing test keeps held fire input from clicking again on each frame.
            if (clickInput && !IsPlaying(myAudioSource.get())) Click();
        } else {
            // A dry spell leaves canreload false, and CanReload would refuse the reload once new
            // ammunition is stored unless it is set first.
            canreload = true;
            reload();
        }
    } else {
        canreload = true;
    }
}

void GenericShooter::FireGateStep(float frameFactor) {
    if (isreloading || !canfire) {
        ShowAim(false);
    } else if (Time::time() > lastFireTime + frameFactor * Time::deltaTime() + fireAnim) {
        ShowAim(true);
        if (FireInput()) fire();
    }
}

// The store count includes the rounds in the clip, so a shot lowers both: clip 10 and store 30
// become 9 and 29. A reload raises only the clip.
void GenericShooter::SpendRound() {
    SetTempAmmo(std::max(0, tempAmmo() - 1));
    SetTotalAmmosInDB(totalAmmosInDB() - 1);
}

Transform* GenericShooter::MuzzleTransform() const { return muzzle ? muzzle->transform() : transform(); }

void GenericShooter::fire() {
    // Never from an empty clip or an empty store (the clip can outlive a store emptied elsewhere).
    if (tempAmmo() <= 0 || totalAmmosInDB() <= 0) return;
    StartCoroutine(flashthemuzzle());
    Shoot(MuzzleTransform());
    StartCoroutine(ejectshell(shellejectdelay));
    // Starts the reload with the last shot instead of leaving it to EmptyStep on the next frame.
    if (tempAmmo() <= 0) reload();
}

bool GenericShooter::CanReload() const {
    // A full clip, or nothing stored beyond what is loaded, has nothing to reload.
    return canreload && !isreloading && gameObject()->activeInHierarchy() && RefillAmount() > 0;
}

// May be called on every frame: setreload sets isreloading before its first wait, and CanReload
// then refuses further calls.
void GenericShooter::reload() {
    if (!CanReload()) return;
    if (animator) animator->SetBool("isReloading", true);
    StartCoroutine(setreload(reloadAnim));
    // Half the reload time matches setreload's default fillAt, so the magazine reappears as the
    // clip fills: 0.8 s into a 1.6 s reload.
    StartCoroutine(deactivateShell(0.5f * reloadAnim));
    PlayClip(myAudioSource.get(), reloadSound.get());
    if (animator) animator->SetTrigger("Reload");
}

void GenericShooter::pickAmmo(int) { LumenDebugExtensions::LogError("Ammo PickUp", this, false); }

Coroutine GenericShooter::setreload(float waitTime, float fillAt) {
    SetCanSwitch(false);
    canaim = false;
    isreloading = true;
    co_await WaitForSeconds(fillAt * waitTime);
    // The refill is worked out after the wait, from the counts at that moment. A reload cut short
    // before this point adds nothing to the clip.
    SetTempAmmo(tempAmmo() + RefillAmount());
    // The remainder of the time, so both waits add up to waitTime whatever fillAt is, provided it
    // lies between 0 and 1.
    co_await WaitForSeconds((1.0f - fillAt) * waitTime);
    if (animator) animator->SetBool("isReloading", false);
    isreloading = false;
    canaim = true;
    SetCanSwitch(true);
}

Coroutine GenericShooter::deactivateShell(float waitTime) {
    if (clipShell) clipShell->SetActive(false);
    co_await WaitForSeconds(waitTime);
    if (clipShell) clipShell->SetActive(true);
}

Coroutine GenericShooter::ejectshell(float waitTime) {
    co_await WaitForSeconds(waitTime);
    // Counted before the pool is checked, so the total also rises for guns that have no shell to
    // spawn.
    ++shellsEjected_;
    auto* pool = ObjectPool::Instance();
    if (!pool || pollShellIndex < 0) co_return;
    Transform* at = shellPos ? shellPos.get() : transform();
    Ref<GameObject> shellObject = pool->Spawn(pollShellIndex, at->position(), at->rotation());
    co_await NextFrame();
    // Tested after the frame's wait, just before the shell is used.
    if (!shellObject) co_return;
    if (auto* body = shellObject->GetComponent<Rigidbody>()) {
        body->AddRelativeForce(Vector3(60, 70, 0));
        body->AddRelativeTorque(Vector3(500, 20, 800));
    }
    // Takes the gun's local rotation with a random turn of up to 90 degrees either way, so the
    // shells do not all lie alike.
    shellObject->transform()->SetLocalRotation(transform()->localRotation() *
                                               Quaternion::Euler(0, Random::Range(-90.0f, 90.0f), 0));
}

Coroutine GenericShooter::dropspentshells(float waitTime) {
    co_await WaitForSeconds(waitTime);
    // Counted after the wait, so the clip must not have been refilled by then: a clip of 6 with 2
    // left drops 4 shells, a full one none.
    const int count = std::max(0, clipSize - tempAmmo());
    shellsEjected_ += count;
    auto* pool = ObjectPool::Instance();
    if (!pool || pollShellIndex < 0) co_return;
    Transform* at = shellPos ? shellPos.get() : transform();
    for (int i = 0; i < count; ++i) pool->Spawn(pollShellIndex, at->position(), at->rotation());
}

Coroutine GenericShooter::flashthemuzzle() { return flash(muzzle, muzzlesmoke); }

// The references are taken by value because the coroutine uses flashObject again after its wait.
Coroutine GenericShooter::flash(Ref<GameObject> flashObject, Ref<GameObject> smokeObject) {
    if (smokeObject)
        if (auto* smoke = smokeObject->GetComponent<ParticleSystem>()) smoke->Emit(1);
    if (flashObject) {
        flashObject->transform()->SetLocalRotation(Quaternion::Euler(0, 0, Random::Range(0.0f, 360.0f)));
        flashObject->SetActive(true);
    }
    // Shorter than the default fireAnim of 0.15 s, so one flash is normally hidden before the next
    // shot shows it again.
    co_await WaitForSeconds(0.05f);
    if (flashObject) flashObject->SetActive(false);
}

Coroutine GenericShooter::setThrowGrenade() {
    SetThrowGate(false);
    // GrenadeStep runs before StanceStep in the same frame; without this flag StanceStep could set
    // canfire again at once and undo the closed gate.
    retract = true;
    float throwTime = 0.0f;
    if (grenadethrower) {
        grenadethrower->SetActive(true);
        grenadethrower->BroadcastMessage("throwstuff");
        if (auto* thrower = grenadethrower->GetComponent<GrenadeThrower>()) throwTime = thrower->throwTime;
    }
    // throwTime should outlast the thrower's releaseDelay (0.8 against 0.3 s by default), since
    // the arm is hidden after this wait. Without a GrenadeThrower the wait is 0.
    co_await WaitForSeconds(throwTime);
    retract = false;
    canaim = true;
    SetThrowGate(true);
    if (grenadethrower) grenadethrower->SetActive(false);
}

static Registrar reg([] {
    using G = GenericShooter;
    // State such as isreloading, canfire and lastFireTime is not registered here.
    Class<G, PlayerGunsBaseInformation>("GenericShooter")
        .Field("animator", &G::animator)
        .Field("myAudioSource", &G::myAudioSource)
        .Field("emptySound", &G::emptySound)
        .Field("fireSound", &G::fireSound)
        .Field("readySound", &G::readySound)
        .Field("reloadSound", &G::reloadSound)
        .Field("inaccuracy", &G::inaccuracy)
        .Field("spreadNormal", &G::spreadNormal)
        .Field("spreadAim", &G::spreadAim)
        .Field("force", &G::force)
        .Field("damage", &G::damage)
        .Field("range", &G::range)
        .Field("fireAnim", &G::fireAnim)
        .Field("fireAnimSpeed", &G::fireAnimSpeed)
        .Field("reloadAnim", &G::reloadAnim)
        .Field("pollShellIndex", &G::pollShellIndex)
        .Field("shellPos", &G::shellPos)
        .Field("shellejectdelay", &G::shellejectdelay)
        .Field("muzzle", &G::muzzle)
        .Field("muzzlesmoke", &G::muzzlesmoke)
        .Field("clipShell", &G::clipShell)
        .Field("grenadethrower", &G::grenadethrower)
        .Method("onstart", &G::onstart)
        .Method("doNormal", &G::doNormal)
        .Method("fire", &G::fire)
        .Method("reload", &G::reload);
});

}  // namespace game
