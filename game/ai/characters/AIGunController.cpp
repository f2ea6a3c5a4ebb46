/*
 * Runs a character's gun: shooting, reloading and the effects around them, plus a second component
 * that aims it. Fire only leaves a request; Update weighs it against the unit's state and the
 * ammo, and fire then sends the tracer, spends a round and starts the timed effects as coroutines.
 * isreloading is held by setreload across its waits and blocks both shots and a second reload.
 * Init has to run before the first reload, since it sets the clip size. Aiming works apart from
 * this, in physics steps, and follows the shooting controller's target only while the enemy brain
 * is in attack range.
 */
#include "game/ai/characters/AIGunController.h"

#include "engine/animation/Animator.h"
#include "engine/core/Reflect.h"
#include "engine/math/Random.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "game/ai/audio/GlobalAudioPlayer.h"
#include "game/ai/characters/AIShootingController.h"
#include "game/ai/enemies/EnemyAI.h"
#include "game/combat/guns/NPCTracerCollisionController.h"
#include "game/combat/guns/WeaponEffects.h"
#include "game/combat/melee/UnitAnimator.h"
#include "game/combat/melee/UnitState.h"
#include "game/core/helpers/LumenDebugExtensions.h"
#include "game/core/helpers/ObjectPool.h"
#include "game/core/state/AICharacterScriptsContainer.h"
#include "game/core/state/GameObjectsContainer.h"

namespace game {

// Missing parts are only logged and setup goes on; Update and the effects test for them again when
// they need them.
void AIGunController::Init() {
    if (!AICharacterScriptsContainerInstance)
        AICharacterScriptsContainerInstance = GetComponentInParent<AICharacterScriptsContainer>(true);
    if (!curentWeapon.damageObject_DC && curentWeapon.damage() <= 0)
        LumenDebugExtensions::LogDebug("Current Weapon is Nulled", this);
    if (!AICharacterScriptsContainerInstance)
        LumenDebugExtensions::LogDebug("AICharacterScriptsContainerInstance is Nulled ", this);
    else if (!AICharacterScriptsContainerInstance->enemyAI)
        LumenDebugExtensions::LogDebug("AICharacterScriptsContainerInstance.enemyAI  is Nulled ", this);
    else
        AICharacterScriptsContainerInstance->enemyAI->currentShooterWeapon = curentWeapon;
    if (!animator) animator = GetComponent<Animator>();
    // Whatever is loaded at this moment counts as a full clip: with 7 rounds loaded, later reloads
    // fill up to 7 at most.
    clipSize = currentammo;
    onstart();
}

// In the reload branch the order matters. isreloading must be cleared and canreload raised first,
// or reload() would return at once, and the old coroutines must be stopped so that a stale
// setreload cannot end the new reload early.
void AIGunController::onstart() {
    LumenDebugExtensions::LogDebug("inventory.InitCurrentWeaponAmmo Missing", this);
    if (isreloading) {
        // Put away mid-reload: the reload starts again from the beginning.
        isreloading = false;
        StopAllCoroutines();
        const bool could = canreload;
        canreload = true;
        reload();
        canreload = could || canreload;
        return;
    }
    if (clipShell) clipShell->gameObject()->SetActive(true);
    PlayAtGun(readySound);
    canfire = true;
}

// The request is a single flag, so several calls before the next Update give one shot. It stays
// pending through a reload and is served when that ends.
void AIGunController::Fire() { fireInput = true; }

void AIGunController::PlayAtGun(const std::string& sound) const {
    if (!sound.empty()) GlobalAudioPlayer::PlaySFXAtPosition(sound, transform()->position());
}

void AIGunController::GunTrigger(const std::string& trigger) {
    if (animator) animator->SetTrigger(trigger);
}

// The steps build on each other: the unit's state proposes canfire, an empty gun may overrule it,
// the animator is told the result, and only then is a shot taken. Without a hub the character
// counts as idle.
void AIGunController::Update() {
    const UNITSTATE s = AICharacterScriptsContainerInstance
                            ? UnitState::Of(AICharacterScriptsContainerInstance->gameObject())
                            : UNITSTATE::IDLE;
    const bool moving = s == UNITSTATE::RUN || s == UNITSTATE::WALK;
    if (retract)
        canfire = false;
    else if (moving)
        canfire = fireInput;  // a moving character fires only on request
    else
        canfire = true;
    // With no reserve left, a request is answered by one empty click and then dropped, so the
    // sound does not repeat each frame. With a reserve, reload() is called every frame, and its
    // own guards turn away the repeats.
    if (currentammo <= 0) {
        if (ammo <= 0) {
            canfire = false;
            canreload = false;
            if (fireInput) {
                PlayAtGun(emptySound);
                fireInput = false;
            }
        } else {
            reload();
        }
    }
    if (AICharacterScriptsContainerInstance && AICharacterScriptsContainerInstance->unitAnimator)
        AICharacterScriptsContainerInstance->unitAnimator->SetAnimatorBool("aimming", canfire);
    if (!isreloading && canfire && fireInput) fire();
}

// Clearing the request first makes each one worth a single shot.
void AIGunController::fire() {
    fireInput = false;
    StartCoroutine(flashthemuzzle());
    PlayAtGun(fireSound);
    // The shot starts at the muzzle when there is one, but its direction is this object's own
    // forward axis, so turning the gun is what aims it.
    const Vector3 from = muzzle ? muzzle->position() : transform()->position();
    const Vector3 direction = transform()->forward().normalized();
    auto* objects = GameObjectsContainer::Instance();
    NPCTracerCollisionController* tracers = objects ? objects->npcTracerCollisionController.get() : nullptr;
    // The scene is searched only when the shared container cannot supply the tracer controller.
    if (!tracers) tracers = FindObjectOfType<NPCTracerCollisionController>();
    auto* fx = WeaponEffects::Instance();
    // Both the tracer controller and the effects are needed. Without them the round is still spent
    // and flash, sound and shell still play, but shotsFired does not count it.
    if (tracers && fx) {
        // The tracer starts at the muzzle, so a wall behind the shooter never swallows the shot.
        fx->BulletTracers(direction, from, 0.0f, 0.0f, false, tracers->Arm(curentWeapon));
        ++shotsFired;
    } else {
        LumenDebugExtensions::LogDebug("no enemy tracer system in the scene: the shot is not sent", this);
    }
    GunTrigger("Fire");
    --currentammo;
    StartCoroutine(ejectshell(shellejectdelay));
    // Starts the reload in the same frame as the last shot instead of leaving it to the next
    // Update.
    if (currentammo <= 0) reload();
}

// Returns silently when reloading is barred, already running, or the object is inactive and could
// not run the coroutines.
void AIGunController::reload() {
    if (!canreload || isreloading || !gameObject()->activeInHierarchy()) return;
    StartCoroutine(setreload(reloadAnimLength));
    if (clipShell) StartCoroutine(deactivateShell(reloadAnimLength * 0.5f));
    PlayAtGun(reloadSound);
    GunTrigger("Reload");
}

// The rounds arrive halfway through the animation, while shooting stays blocked to its end. With
// an extra time of 0.5 s and an animation of 2 s, the clip is full after 1.5 s and the gun is free
// after 2.5 s.
Coroutine AIGunController::setreload(float waitTime) {
    isreloading = true;
    if (animator) animator->SetBool("isReloading", true);
    co_await WaitForSeconds(extraLoadTimeToAddIn);
    co_await WaitForSeconds(waitTime * 0.5f);
    // The count is replaced, not added to, and limited by the reserve: a clip of 7 with 3 rounds
    // in reserve gives 3.
    currentammo = std::min(ammo, clipSize);
    co_await WaitForSeconds(waitTime * 0.5f);
    isreloading = false;
    if (animator) animator->SetBool("isReloading", false);
}

// Tests clipShell again after the wait, since it may be gone by the time the coroutine resumes.
Coroutine AIGunController::deactivateShell(float waitTime) {
    if (clipShell) clipShell->gameObject()->SetActive(false);
    co_await WaitForSeconds(waitTime);
    if (clipShell) clipShell->gameObject()->SetActive(true);
}

// The smoke puff does not depend on a muzzle being set. The random roll is applied before the
// flash is shown, so that successive flashes look different.
Coroutine AIGunController::flashthemuzzle() {
    if (muzzlesmoke)
        if (auto* smoke = muzzlesmoke->GetComponent<ParticleSystem>()) smoke->Emit(1);
    if (!muzzle) co_return;
    muzzle->SetLocalRotation(Quaternion::Euler(0, 0, Random::Range(0.0f, 360.0f)));
    muzzle->gameObject()->SetActive(true);
    co_await WaitForSeconds(0.05f);
    if (muzzle) muzzle->gameObject()->SetActive(false);
}

// A negative pool index means that this gun throws no shells. The pool and the ejection point are
// looked at only after the delay, as they are at that moment.
Coroutine AIGunController::ejectshell(float waitTime) {
    if (pollShellIndex < 0) co_return;
    co_await WaitForSeconds(waitTime);
    auto* pool = ObjectPool::Instance();
    if (!pool || pool->Copies(pollShellIndex).empty() || !shellPos) co_return;
    // Held as a Ref because the shell may disappear during the wait for the end of the frame; it
    // is tested again before use.
    Ref<GameObject> shell(pool->Spawn(pollShellIndex, shellPos->position(), shellPos->rotation()));
    co_await WaitForEndOfFrame();
    if (!shell) co_return;
    // The push and spin are relative to the shell's own axes as spawned, because the random turn
    // is applied after them.
    if (auto* body = shell->GetComponent<Rigidbody>()) {
        body->AddRelativeForce(Vector3(60, 70, 0));
        body->AddRelativeTorque(Vector3(500, 20, 800));
    }
    shell->transform()->SetLocalRotation(transform()->localRotation() *
                                         Quaternion::Euler(0, Random::Range(-90.0f, 90.0f), 0));
}

// Gives null when the hub or shooting controller is missing, the controller is switched off, or it
// has no target. FixedUpdate then leaves the gun as it is instead of returning it to rest.
Transform* AIGunDirectionController::transformToLookAt() const {
    const AICharacterScriptsContainer* hub = _aiCharacterScriptsContainer.get();
    const AIShootingController* shooting = hub ? hub->aIShootingController.get() : nullptr;
    if (!shooting || !shooting->isActiveAndEnabled()) return nullptr;
    return shooting->target.get();
}

// The rest pose is stored in local space, so it keeps turning with the body that carries the gun.
void AIGunDirectionController::Start() {
    defaultRotation = transform()->localRotation();
    if (!_aiCharacterScriptsContainer)
        _aiCharacterScriptsContainer = GetComponentInParent<AICharacterScriptsContainer>(true);
}

void AIGunDirectionController::FixedUpdate() {
    Transform* target = transformToLookAt();
    if (!target) return;
    const EnemyAI* brain =
        _aiCharacterScriptsContainer ? _aiCharacterScriptsContainer->enemyAI.get() : nullptr;
    // A missing brain is treated like a target out of range: the gun eases back to its rest pose.
    if (!brain || brain->range != RANGE::ATTACKRANGE) {
        TurnToTargetDirectionLocal(defaultRotation, Time::fixedDeltaTime());
        return;
    }
    TurnToTargetDirection(target, Time::fixedDeltaTime(), false);
}

void AIGunDirectionController::TurnToTargetDirection(Vector3 direction, float deltaTime, bool doForcefully) {
    if (direction.sqrMagnitude() < 1e-8f) return;  // nothing to look along: keep the aim
    const Quaternion look = Quaternion::LookRotation(direction.normalized());
    // The blend takes a share of the remaining angle per step: a rotationSpeed of 5 with steps of
    // 0.02 s closes a tenth of it each time.
    transform()->SetRotation(
        doForcefully ? look : Quaternion::Lerp(transform()->rotation(), look, rotationSpeed * deltaTime));
}

void AIGunDirectionController::TurnToTargetDirection(Transform* target, float deltaTime, bool doForcefully) {
    if (!target) return;
    // Aims one unit above the target's origin. A gun at height 1 and a target at height 0 give a
    // level aim.
    TurnToTargetDirection(target->position() - transform()->position() + Vector3::up(), deltaTime,
                          doForcefully);
}

void AIGunDirectionController::TurnToTargetDirectionLocal(Quaternion rotation, float deltaTime) {
    transform()->SetLocalRotation(
        Quaternion::Lerp(transform()->localRotation(), rotation, rotationSpeed * deltaTime));
}

// The direction is read in the parent's space, because the result is written to the local
// rotation.
void AIGunDirectionController::TurnToTargetDirectionLocal(Vector3 direction, float deltaTime) {
    if (direction.sqrMagnitude() < 1e-8f) return;
    TurnToTargetDirectionLocal(Quaternion::LookRotation(direction.normalized()), deltaTime);
}

// Clip size, reload state and the fire flags are not listed as fields; they are set at run time.
static Registrar reg([] {
    using C = AIGunController;
    Class<C, Behaviour>("AIGunController")
        .Field("animator", &C::animator)
        .Field("curentWeapon", &C::curentWeapon)
        .Field("AICharacterScriptsContainerInstance", &C::AICharacterScriptsContainerInstance)
        .Field("emptySound", &C::emptySound)
        .Field("fireSound", &C::fireSound)
        .Field("readySound", &C::readySound)
        .Field("reloadSound", &C::reloadSound)
        .Field("reloadAnimLength", &C::reloadAnimLength)
        .Field("extraLoadTimeToAddIn", &C::extraLoadTimeToAddIn)
        .Field("pollShellIndex", &C::pollShellIndex)
        .Field("shellPos", &C::shellPos)
        .Field("shellejectdelay", &C::shellejectdelay)
        .Field("ammo", &C::ammo)
        .Field("currentammo", &C::currentammo)
        .Field("muzzle", &C::muzzle)
        .Field("muzzlesmoke", &C::muzzlesmoke)
        .Field("clipShell", &C::clipShell)
        .Field("retract", &C::retract);
    Class<AIGunDirectionController, Behaviour>("AIGunDirectionController")
        .Field("rotationSpeed", &AIGunDirectionController::rotationSpeed)
        .Field("_aiCharacterScriptsContainer", &AIGunDirectionController::_aiCharacterScriptsContainer);
});

}  // namespace game
