/*
 * Carries out what one enemy unit does: walking, attacking, shooting, evading, and reacting to
 * blows until it stands ready again or dies. The UnitState component is the shared switch: nearly
 * every method writes it, and Move and TakeBlow read it to decide whether the unit may move or be
 * hurt. Movement is requested through Move or SetVelocity and reaches the Rigidbody in the next
 * FixedUpdate. A blow cancels pending Invokes and coroutines, then starts a reaction that ends in
 * a delayed Ready, which returns the unit to IDLE. Range and strength values are derived from a
 * snapshot of the authored ones, which has to be taken before anything changes them.
 */
#include "game/ai/enemies/EnemyActions.h"

#include <algorithm>

#include "engine/core/LayerMask.h"
#include "engine/core/Reflect.h"
#include "engine/math/Random.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/ai/audio/CamShake.h"
#include "game/ai/audio/GlobalAudioPlayer.h"
#include "game/ai/characters/AIAdvanceController.h"
#include "game/ai/characters/AIShootingController.h"
#include "game/ai/enemies/EnemyManager.h"
#include "game/combat/damage/HealthSystem.h"
#include "game/combat/guns/CharacterIK.h"
#include "game/combat/melee/UnitAnimator.h"
#include "game/combat/melee/UnitState.h"
#include "game/core/helpers/LumenDebugExtensions.h"
#include "game/core/helpers/MathExtentions.h"
#include "game/core/state/AICharacterScriptsContainer.h"
#include "game/core/time_audio/TimeManager.h"
#include "game/player/PlayerMovement.h"

namespace game {

namespace {

// A unit still in the air, in KNOCKDOWN, does not count: just these two states call for a ground
// attack or a ground-hit reaction.
bool OnTheGround(UNITSTATE s) { return s == UNITSTATE::KNOCKDOWNGROUNDED || s == UNITSTATE::GROUNDHIT; }

/// The game's one camera shake. Its length is the authored curves' (a shake has no length of its own), so
/// only the amount is passed on, as the intensity.
void ShakeCamera(float amount) {
    if (auto* shake = FindObjectOfType<CamShake>()) shake->Shake(amount);
}

}  // namespace

// An empty list matches nothing, so an empty HitableStates or defendableStates switches that
// ability off.
bool EnemyActions::InStates(const std::vector<UNITSTATE>& list, UNITSTATE s) {
    return std::find(list.begin(), list.end(), s) != list.end();
}

// A unit without a UnitState component reads as IDLE. Reading does not add the component;
// SetEnemyState does that on the first write.
UNITSTATE EnemyActions::enemyState() const {
    const auto* state = gameObject()->GetComponent<UnitState>();
    return state ? state->currentState : UNITSTATE::IDLE;
}

void EnemyActions::SetEnemyState(UNITSTATE state) {
    auto* unitState = gameObject()->GetComponent<UnitState>();
    if (!unitState) unitState = gameObject()->AddComponent<UnitState>();
    unitState->currentState = state;
}

// Without a HealthSystem the unit counts as alive, so the hit reactions still play on it.
bool EnemyActions::isDead() const {
    const auto* health = gameObject()->GetComponent<HealthSystem>();
    return health && health->isDead();
}

UnitAnimator* EnemyActions::unitAnimator() const { return gameObject()->GetComponent<UnitAnimator>(); }

void EnemyActions::Trigger(const std::string& trigger) {
    if (UnitAnimator* a = unitAnimator()) a->SetAnimatorTrigger(trigger);
}

void EnemyActions::Float(const std::string& parameter, float value) {
    if (UnitAnimator* a = unitAnimator()) a->SetAnimatorFloat(parameter, value);
}

void EnemyActions::Start() { TakeAuthoredValues(); }

// Takes the snapshot once, whichever of Start, OnStart or SetRandomValues comes first. The later
// derivations read the snapshot instead of the live fields, so calling them again rolls new values
// rather than stretching the already changed ones. A live field edited after this point is
// overwritten by the next derivation.
void EnemyActions::TakeAuthoredValues() {
    if (_authoredTaken) return;
    _authoredTaken = true;
    _authored = {attackRangeDistance, closeRangeDistance, midRangeDistance, farRangeDistance, walkSpeed,
                 walkBackwardSpeed,   KnockdownTimeout,   KnockdownUpForce, KnockbackForce};
}

void EnemyActions::OnStart(bool canShoot) {
    TakeAuthoredValues();
    if (pickARandomName) enemyName = GetRandomName();
    EnemyManager::getActiveEnemies();
    // The lookup keeps ATTACK from being added twice when OnStart runs again.
    if (canDefendDuringAttack && !InStates(defendableStates, UNITSTATE::ATTACK))
        defendableStates.push_back(UNITSTATE::ATTACK);
    // The layers are OR-ed into the authored mask: layers set there stay, and a repeated call
    // changes nothing.
    if (canHitEnemies) HitLayerMask |= LayerMask::GetMask({"Enemy"});
    if (canHitDestroyableObjects) HitLayerMask |= LayerMask::GetMask({"DestroyableObject"});
    // Shooters spread their attack range too; fighters only the distances they keep.
    const float r = canShoot ? Random::Range(-0.5f, 3.0f) : Random::Range(0.0f, 1.3f);
    // One draw shifts all the distances, so their order and gaps survive. With close 2, mid 4 and
    // far 6 authored and r = 0.5, the unit keeps 2.5, 4.5 and 6.5.
    attackRangeDistance = _authored.attack + (canShoot ? r : 0.0f);
    closeRangeDistance = _authored.close + r;
    midRangeDistance = _authored.mid + r;
    farRangeDistance = _authored.far + r;
}

// Splits the text at each \r or \n and draws a line at random. A Windows line ending therefore
// yields an extra empty line, "A\r\nB" giving "A", "" and "B", which is why empty lines are drawn
// again. Returns an empty string when there is no list or no name turned up.
std::string EnemyActions::GetRandomName() const {
    if (!enemyNamesList) {
        LumenDebugExtensions::LogDebug(
            "no list of names was found, please create 'EnemyNames.txt' that contains a list of enemy names "
            "and put it in the 'Resources' folder.",
            this);
        return "";
    }
    std::vector<std::string> lines;
    const std::string& text = enemyNamesList->text;
    // The bound is <= so that an empty text, or one ending in a line break, still adds a last
    // empty line. The list thus has at least one entry, and the draw below has something to index.
    for (size_t start = 0; start <= text.size();) {
        const size_t end = text.find_first_of("\r\n", start);
        lines.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    // The limit on draws ends the search in a text made up of blank lines, where an open loop
    // would never return.
    for (int draw = 0; draw < 100; ++draw) {
        const std::string& line =
            lines[static_cast<size_t>(Random::Range(0, static_cast<int>(lines.size())))];
        if (!line.empty()) return line;
    }
    return "";
}

// One step of a patrol, to be called repeatedly. It reads distance without computing it, so
// distance has to be measured to the way point beforehand. A null way point leaves the heading as
// it is.
void EnemyActions::WalkToWayPoint(const Transform* wayPoint, float proximityRange) {
    if (wayPoint) TurnToTargetDirection(wayPoint->position() - transform()->position());
    // WALK has to be set before MoveForward, because Move turns any request into a zero velocity
    // while the unit is IDLE.
    SetEnemyState(UNITSTATE::WALK);
    if (distance >= proximityRange && isGrounded) {
        MoveForward(petrollingSpeed);
        return;
    }
    // Reached within proximityRange, and also whenever the unit is not grounded.
    waitOnWayPointBeforeMovingToNext = 2.0f;
    SetEnemyState(UNITSTATE::IDLE);
    StandStill();
}

// Each value gets its own factor on the authored one: a walk speed authored as 2 ends up between
// 1.6 and 2.4, however often this is called.
void EnemyActions::SetRandomValues() {
    TakeAuthoredValues();
    walkSpeed = _authored.walk * Random::Range(0.8f, 1.2f);
    walkBackwardSpeed = _authored.walkBack * Random::Range(0.8f, 1.2f);
    KnockdownTimeout = _authored.knockdownTimeout * Random::Range(0.7f, 1.5f);
    KnockdownUpForce = _authored.knockdownUp * Random::Range(0.8f, 1.2f);
    KnockbackForce = _authored.knockback * Random::Range(0.7f, 1.5f);
}

// Stores a velocity for the next FixedUpdate instead of touching the body. The state decides: dead
// or knocked-down units drop the request, the states in kNoMovement turn it into a full stop, and
// the others get the horizontal direction times speed.
void EnemyActions::Move(Vector3 direction, float speed) {
    const UNITSTATE s = enemyState();
    // Returning without a pending velocity matters in KNOCKDOWN: KnockDownSequence sets the body's
    // velocity itself, and a queued stop would kill the flight in mid-air.
    if (s == UNITSTATE::DEATH || s == UNITSTATE::KNOCKDOWN || s == UNITSTATE::KNOCKDOWNGROUNDED) return;
    static const std::vector<UNITSTATE> kNoMovement{UNITSTATE::DEATH,
                                                    UNITSTATE::ATTACK,
                                                    UNITSTATE::DEFEND,
                                                    UNITSTATE::GROUNDHIT,
                                                    UNITSTATE::HIT,
                                                    UNITSTATE::IDLE,
                                                    UNITSTATE::KNOCKDOWNGROUNDED,
                                                    UNITSTATE::STANDUP,
                                                    UNITSTATE::BumpedIntoCharacter};
    const auto* body = gameObject()->GetComponent<Rigidbody>();
    // SetVelocity replaces the whole vector, so the fall has to be carried over by hand or a
    // walking unit would hang in the air. With gravity -9.8 and a step of 0.02 s, a vertical speed
    // of -1 becomes -1.196.
    const float vertical = body ? body->velocity().y + Physics::gravity().y * Time::fixedDeltaTime() : 0.0f;
    _pendingVelocity = InStates(kNoMovement, s) ? Vector3::zero()
                                                : Vector3(direction.x * speed, vertical, direction.z * speed);
    _updateVelocity = true;
}

// Applies a request once; of several made between two physics steps, the last one wins. The flag
// is cleared before the kinematic check, so a request made while the body is kinematic is dropped
// rather than applied later.
void EnemyActions::FixedUpdate() {
    if (!_updateVelocity) return;
    _updateVelocity = false;
    if (auto* body = gameObject()->GetComponent<Rigidbody>(); body && !body->isKinematic())
        body->SetVelocity(_pendingVelocity);
}

// Tests a sphere of the capsule's radius, set lookaheadDistance ahead along moveDirection, so the
// caller must set moveDirection first. The result is also kept in wallspotted. A unit without a
// capsule, or with stopWallSpotting set, meets no walls.
bool EnemyActions::WallSpotted() {
    wallspotted = false;
    if (stopWallSpotting) return false;
    const auto* capsule = gameObject()->GetComponent<CapsuleCollider>();
    if (!capsule) return false;
    const Vector3 ahead =
        moveDirection.sqrMagnitude() > 1e-10f ? moveDirection.normalized() * lookaheadDistance : Vector3();
    const Vector3 centre = transform()->TransformPoint(capsule->center) + ahead;
    const Rigidbody* own = capsule->attachedRigidbody();
    Collider* found[10] = {};
    const int n = Physics::OverlapSphereNonAlloc(centre, capsule->radius, found, CollisionLayer,
                                                 QueryTriggerInteraction::Ignore);
    // The unit's own capsule and the other colliders on its body may lie inside the sphere and
    // must not count as a wall, or the unit would block itself.
    for (int i = 0; i < n; ++i)
        if (found[i] && found[i] != capsule && (!own || found[i]->attachedRigidbody() != own))
            wallspotted = true;
    return wallspotted;
}

bool EnemyActions::PitfallSpotted() {
    cliffSpotted = false;
    if (ignoreCliffs) return false;
    const auto* capsule = gameObject()->GetComponent<CapsuleCollider>();
    const float radius = capsule ? capsule->radius : 0.0f;
    Vector3 along(moveDirection.x, 0.0f, moveDirection.z);
    // Probed along the way the unit is going on the ground, whichever way that is.
    along = along.sqrMagnitude() > 1e-10f ? along.normalized() : Vector3();
    const Vector3 probe =
        transform()->position() + Vector3::up() * 0.3f + along * (radius + lookaheadDistance);
    cliffSpotted =
        !Physics::Raycast(probe, Vector3::down(), 1.0f, CollisionLayer, QueryTriggerInteraction::Ignore);
    return cliffSpotted;
}

// A negative speed stands for walkSpeed. When the way is blocked the unit stops and, unless it is
// already wandering, starts a wander to get clear of the obstacle.
void EnemyActions::MoveForward(float speed) {
    Vector3 f = transform()->forward();
    f.y = 0.0f;
    moveDirection = f;
    const bool wall = WallSpotted();
    // The cliff ray is skipped once a wall is found, so cliffSpotted then keeps its value from an
    // earlier probe.
    if (wall || PitfallSpotted()) {
        StandStill();
        if (!isWanderingBeforeNextAttack && isActiveAndEnabled()) StartCoroutine(WanderingBeforeNextAttack());
        return;
    }
    const float s = speed < 0.0f ? walkSpeed : speed;
    Move(f, s);
    UpdateAnimatorValues(f * s);
}

// Unlike MoveForward, a blocked way just stops the unit here. Wander itself calls this method, so
// starting a wander from it would nest one in another.
void EnemyActions::MoveBack() {
    Vector3 f = transform()->forward();
    f.y = 0.0f;
    moveDirection = -f;
    const bool wall = WallSpotted();
    if (wall || PitfallSpotted()) {
        StandStill();
        return;
    }
    Move(-f, walkBackwardSpeed);
    UpdateAnimatorValues(-f * walkBackwardSpeed);
}

void EnemyActions::MoveRight() { MoveSideways(1.0f); }

void EnemyActions::MoveLeft() { MoveSideways(-1.0f); }

// x is 1 for right and -1 for left. Side steps go at a third of walkSpeed, so a walkSpeed of 3
// gives 1. A blocked step returns before Move, which leaves the animator's values as they were.
void EnemyActions::MoveSideways(float x) {
    Vector3 right = transform()->right();
    right.y = 0.0f;
    moveDirection = right * x;
    const bool wall = WallSpotted();
    if (wall || PitfallSpotted()) return;  // a blocked side step just does not happen
    Move(moveDirection, walkSpeed / 3.0f);
    UpdateAnimatorValues(moveDirection * (walkSpeed / 3.0f));
}

// Horizontal and Vertical carry the direction in the unit's own space at unit length, while
// MovementSpeed carries the squared speed. Walking straight ahead at 2 gives Vertical 1 and
// MovementSpeed 4, so animator thresholds have to be set against squares.
void EnemyActions::UpdateAnimatorValues(Vector3 velocity) {
    velocity.y = 0.0f;
    const Vector3 local = velocity.sqrMagnitude() > 1e-10f
                              ? transform()->InverseTransformDirection(velocity.normalized())
                              : Vector3::zero();
    Float("Horizontal", local.x);
    Float("Vertical", local.z);
    Float("MovementSpeed", velocity.sqrMagnitude());
}

// Bypasses Move's state check and its gravity term: the vector reaches the body as given, vertical
// part included.
void EnemyActions::SetVelocity(Vector3 velocity) {
    _pendingVelocity = velocity;
    _updateVelocity = true;
}

Coroutine EnemyActions::WanderingBeforeNextAttack() { return Wander(2.0f); }

Coroutine EnemyActions::WanderingBeforeNextShoot() { return Wander(4.0f); }

// Backs away for up to 3 seconds, then steps to one side for sideSeconds, facing the target
// throughout. Both loops also end when isWanderingBeforeNextAttack is cleared from outside, which
// is how WalkTo can call a wander off.
Coroutine EnemyActions::Wander(float sideSeconds) {
    isWanderingBeforeNextAttack = true;
    const auto step = [this] {
        // This time stamp is the sign of life WalkTo checks. StopAllCoroutines can end the wander
        // in mid-loop with the flag still set, and only the stale stamp then shows that nobody is
        // wandering.
        lastWanderActionTimeInAttack = Time::time();
        if (target) TurnToTargetDirection(target->transform()->position() - transform()->position());
        SetEnemyState(UNITSTATE::WALK);
    };
    for (float t = 0.0f; t < 3.0f && isWanderingBeforeNextAttack; t += Time::deltaTime()) {
        step();
        if (isGrounded) MoveBack();
        co_await WaitForEndOfFrame();
    }
    // The side is drawn once, before the loop, so the unit does not jitter between left and right.
    // Five of the ten possible draws are even, which makes both sides equally likely.
    const float side = Random::Range(0, 10) % 2 == 0 ? 1.0f : -1.0f;
    for (float t = 0.0f; t < sideSeconds && isWanderingBeforeNextAttack; t += Time::deltaTime()) {
        step();
        if (isGrounded && side > 0.0f) MoveRight();
        if (isGrounded && side < 0.0f) MoveLeft();
        co_await WaitForEndOfFrame();
    }
    isWanderingBeforeNextAttack = false;
}

// Keeps the unit in a band in front of its target. With proximityRange 2 and movementMargin 0.5 it
// walks forward from 2 upwards, backs off at 1.5 or less, and stands in between. Without that gap
// it would swing to and fro around a single distance.
void EnemyActions::WalkTo(float proximityRange, float movementMargin) {
    // A wander in progress carries on; once its steps stop for 0.3 s it counts as over.
    if (isWanderingBeforeNextAttack) {
        if (Time::time() - lastWanderActionTimeInAttack > 0.3f) isWanderingBeforeNextAttack = false;
        return;
    }
    if (target) TurnToTargetDirection(target->transform()->position() - transform()->position());
    SetEnemyState(UNITSTATE::WALK);
    if (distance >= proximityRange && isGrounded) {
        MoveForward(-1.0f);
    } else if (distance <= proximityRange - movementMargin && isGrounded) {
        MoveBack();
    } else {
        StandStill();
    }
}

// Picks the weapon or the punch list by combatWeaponAttackFlag and returns null for an index
// outside it. The pointer refers to an element of the vector, so it must not be kept across a
// change to that list.
Combo* EnemyActions::currentCombo() {
    std::vector<Combo>& list = combatWeaponAttackFlag ? WeaponCombos : PunchCombos;
    if (currentCombatComboListIndex < 0 || currentCombatComboListIndex >= static_cast<int>(list.size()))
        return nullptr;
    return &list[static_cast<size_t>(currentCombatComboListIndex)];
}

// True only for a target with a PlayerMovement in mid-jump, and never when AttackPlayerAirborne
// allows such attacks.
bool EnemyActions::TargetAirborne() const {
    if (AttackPlayerAirborne || !target) return false;
    const auto* movement = target->GetComponent<PlayerMovement>();
    return movement && movement->jumpInProgress;
}

// Sets ATTACK, turns, plays the weapon's animation if it names one, and fires through the shooting
// controller. ReadyToShoot ends the state after the weapon's duration.
void EnemyActions::Shoot() {
    if (TargetAirborne()) return;
    SetEnemyState(UNITSTATE::ATTACK);
    if (target) TurnToTargetDirection(target->transform()->position() - transform()->position());
    if (const std::string trigger = currentShooterWeapon.animTrigger(); !trigger.empty()) Trigger(trigger);
    canHitNow = false;
    if (auto* hub = gameObject()->GetComponent<AICharacterScriptsContainer>();
        hub && hub->aIShootingController)
        hub->aIShootingController->Fire();
    lastAttackTime = Time::time();
    // Assignment copies the weapon's data, so marking this unit as inflictor does not touch
    // currentShooterWeapon.
    lastAttack = currentShooterWeapon;
    lastAttack.inflictor = gameObject();
    // Invoke goes by the string, which has to match a method name registered at the end of the
    // file; a rename must change both.
    Invoke("ReadyToShoot", currentShooterWeapon.duration());
}

void EnemyActions::ReadyToShoot() { SetEnemyState(UNITSTATE::IDLE); }

// Starts one blow of the current combo. The blow's damage is not dealt here: CheckForHit does that
// from lastAttack, and the delayed Ready ends the attack.
void EnemyActions::ATTACK() {
    if (UnitAnimator* a = unitAnimator()) {
        a->SetAnimatorInt("CurrentComboIndex", currentCombatComboListIndex);
        a->SetAnimatorFloat("CurrentComboIndexFloat", static_cast<float>(currentCombatComboListIndex));
    }
    if (TargetAirborne()) return;
    Combo* combo = currentCombo();
    // A combo index from another list, or a combo without blows, attacks nothing.
    if (!combo || combo->hitsList.empty()) return;
    const int count = static_cast<int>(combo->hitsList.size());
    SetEnemyState(UNITSTATE::ATTACK);
    // ATTACK is already set, so Move queues a complete stop, vertical speed included.
    StandStill();
    if (target) TurnToTargetDirection(target->transform()->position() - transform()->position());
    if (PickRandomAttack) combo->currentHitIndex = Random::Range(0, count);
    // The hit index lives in the combo and outlasts the call, so it may no longer fit the list; it
    // restarts at the first blow.
    if (combo->currentHitIndex < 0 || combo->currentHitIndex >= count) combo->currentHitIndex = 0;
    const DamageObject& played = combo->hitsList[static_cast<size_t>(combo->currentHitIndex)];
    Float("PunchIndex", played.animTriggerIndex());
    Trigger(played.animTrigger());
    canHitNow = false;
    // In order, the hit check and the ready delay use the entry after the one whose animation started.
    if (!PickRandomAttack) combo->currentHitIndex = (combo->currentHitIndex + 1) % count;
    lastAttackTime = Time::time();
    // With three blows and index 0, the animation of blow 0 plays while lastAttack becomes blow 1.
    // From index 2 the modulo wraps round, so blow 2 plays and lastAttack becomes blow 0. With
    // PickRandomAttack both are the same entry.
    lastAttack = combo->hitsList[static_cast<size_t>(combo->currentHitIndex)];
    lastAttack.inflictor = gameObject();
    Invoke("Ready", lastAttack.duration());
}

// The common end of attacks, hits, evasions and standing up. IDLE comes first because Move, called
// through StandStill, ignores requests from a unit that is knocked down.
void EnemyActions::Ready() {
    SetEnemyState(UNITSTATE::IDLE);
    Trigger("Idle");
    Float("MovementSpeed", 0.0f);
    Float("Vertical", 0.0f);
    Float("Horizontal", 0.0f);
    StandStill();
}

// Deals lastAttack to whatever stands in a box in front of the unit, so ATTACK has to have filled
// lastAttack before. Receivers are collected first and hit afterwards.
void EnemyActions::CheckForHit() {
    const Transform* t = transform();
    const Vector3 centre =
        t->position() + Vector3::up() * lastAttack.collHeight() + t->forward() * lastAttack.collDistance();
    // OverlapBox takes half sizes: a CollSize of 1 and a hitZRange of 2 give a box 1 wide, 1 high
    // and 2 deep.
    const Vector3 half(lastAttack.CollSize() / 2.0f, lastAttack.CollSize() / 2.0f, hitZRange / 2.0f);
    // Turned with the unit, so the blow lands in front of it whichever way it faces.
    const std::vector<Collider*> found =
        Physics::OverlapBox(centre, half, MathExtentions::YawOnly(t->rotation(), Quaternion::identity()),
                            HitLayerMask, QueryTriggerInteraction::Ignore);
    // One swing hits each receiver once, however many of its colliders the box reaches.
    std::vector<Ref<GameObject>> receivers;
    for (Collider* c : found) {
        if (!c) continue;
        // The receiver is looked for on the object holding the body, then on the collider's own
        // object. A body with three colliders in the box thus resolves to one owner, which the
        // list keeps once.
        Rigidbody* body = c->attachedRigidbody();
        GameObject* owner = body ? body->gameObject() : c->gameObject();
        if (!DamageReceiverOn(owner)) owner = c->gameObject();
        // The unit's own colliders can lie in the box when enemies are in the mask; this keeps it
        // from striking itself.
        if (owner == gameObject() || !DamageReceiverOn(owner)) continue;
        if (std::none_of(receivers.begin(), receivers.end(),
                         [owner](const Ref<GameObject>& g) { return g.get() == owner; }))
            receivers.emplace_back(owner);
    }
    // One receiver's Hit may remove another object, so the list holds Refs and the receiver is
    // looked up again just before its turn.
    for (const Ref<GameObject>& r : receivers)
        if (IDamagable<DamageObject>* receiver = DamageReceiverOn(r.get())) receiver->Hit(lastAttack, false);
}

void EnemyActions::ApplyDamage(const DamageObject& d, bool isDamageByPlayer) {
    if (auto* health = gameObject()->GetComponent<HealthSystem>())
        // A negative override is no healing blow.
        health->SubstractHealth(std::max(d.damage(), 0), isDamageByPlayer);
}

// Decides whether a blow lands and clears the way for the reaction. False means the blow was
// ignored or evaded and the caller must do nothing more; true means the hit sound and effect have
// been played, but no damage is done yet.
bool EnemyActions::TakeBlow(const DamageObject& d, UNITSTATE s) {
    const bool ground = d.isGroundAttack();
    // A unit playing its ground hit can be struck by another ground attack even if GROUNDHIT is
    // not listed in HitableStates.
    if (!InStates(HitableStates, s) && !(s == UNITSTATE::GROUNDHIT && ground)) return false;
    // This has to return before the cancelling below: the running KnockDownSequence is what gets
    // the unit up again, and a blow that misses must not stop it.
    if (s == UNITSTATE::KNOCKDOWNGROUNDED && !ground) return false;
    // A Ready left over from an earlier attack or hit would otherwise fire during the new reaction
    // and cut it short. The same call has to come before Evade, which schedules a Ready of its
    // own.
    CancelInvoke();
    StopAllCoroutines();
    if (UnitAnimator* a = unitAnimator()) a->StopAllCoroutines();
    StandStill();
    lastAttackTime = Time::time();
    if (OnTheGround(s) && !ground) return false;
    // defendChance works as a percentage: at 30, the draws 0 to 29 out of 0 to 99 evade.
    // DefenceOverride skips the roll.
    if (!d.DefenceOverride() && InStates(defendableStates, s) &&
        static_cast<float>(Random::Range(0, 100)) < defendChance) {
        Evade();
        return false;
    }
    GlobalAudioPlayer::PlaySFXAtPosition(d.hitSFX(), transform()->position());
    if (UnitAnimator* a = unitAnimator()) a->ShowHitEffect();
    return true;
}

// The reaction to a blow, from the strongest case down: death, ground hit, knock-down, plain hit.
// Each living case leaves something scheduled that leads back to Ready.
void EnemyActions::Hit(DamageObject d, bool isDamageByPlayer) {
    // The state is read once up front, since the choice below depends on what the unit was doing
    // when the blow came, not on what the damage handling may have changed.
    const UNITSTATE s = enemyState();
    if (!TakeBlow(d, s)) return;
    ShakeCamera(0.05f);
    ApplyDamage(d, isDamageByPlayer);
    // A lethal blow gets no reaction: the death takes over.
    if (isDead()) return;
    GameObject* inflictor = d.inflictor;
    if (OnTheGround(s)) {
        SetEnemyState(UNITSTATE::GROUNDHIT);
        StartCoroutine(GroundHit(d.hitRecoveryTime()));
        return;
    }
    if (inflictor) TurnToTargetDirection(inflictor->transform()->position() - transform()->position());
    if (d.knockDown() && isActiveAndEnabled()) {
        StartCoroutine(KnockDownSequence(d));
        return;
    }
    Trigger("Hit");
    Float("HitIndex", static_cast<float>(d.hitType()));
    SetEnemyState(UNITSTATE::HIT);
    if (UnitAnimator* a = unitAnimator()) a->AddForce(-KnockbackForce);
    if (enemyTactic != ENEMYTACTIC::ENGAGE) EnemyManager::setAgressive(gameObject());
    Invoke("Ready", d.hitRecoveryTime());
}

// Takes no health itself. It prepares the scene and leaves the kill to StartStealth and
// StealthDeathCallBack, with _stealthByPlayer remembering who gets the credit.
void EnemyActions::StealthHit(DamageObject d, bool isDamageByPlayer) {
    if (!TakeBlow(d, enemyState())) return;
    if (GameObject* inflictor = d.inflictor)
        TurnToTargetDirection(inflictor->transform()->position() - transform()->position());
    _stealthByPlayer = isDamageByPlayer;
    // Has to be cleared before the coroutine starts, because its last loop waits for this flag and
    // the callback does nothing while it is set.
    isStealthCallBackReceived = false;
    if (auto* time = TimeManager::Instance()) time->DoSlowmotion(5.0f);
    if (isActiveAndEnabled()) StartCoroutine(StartStealth());
}

// The current target wins if it is the player; otherwise the player is looked up by tag. The
// result can be null.
GameObject* EnemyActions::StealthPlayer() const {
    if (target && target->CompareTag("Player")) return target.get();
    return GameObject::FindWithTag("Player");
}

// Brings the unit in front of the player, plays the paired animations and waits for
// StealthDeathCallBack. Every way through ends in that callback. The player is held in a Ref and
// checked again after each wait, because it can vanish between frames.
Coroutine EnemyActions::StartStealth() {
    // The killing blow holds the unit in place: no hand grip on a gun, no physics pushing it about.
    if (auto* ik = gameObject()->GetComponent<CharacterIK>()) ik->fPSHandReferences = nullptr;
    if (auto* body = gameObject()->GetComponent<Rigidbody>()) body->SetIsKinematic(true);
    if (UnitAnimator* a = unitAnimator()) a->StartRootMotion();
    // One draw from 0 to 3 goes to both animators, so the attack and the hit that belong together
    // play together.
    const int index = Random::Range(0, 4);
    SetEnemyState(UNITSTATE::DEATH);
    Ref<GameObject> player = StealthPlayer();
    _stealthPlayerState = player ? player->GetComponent<UnitState>() : nullptr;
    if (_stealthPlayerState) _stealthPlayerState->currentState = UNITSTATE::PUNCH;
    // Dereferences player without a check, so each use needs a test of player before it.
    const auto offset = [this, &player] {
        Vector3 d = player->transform()->position() - transform()->position();
        d.y = 0.0f;
        return d;
    };
    if (player) TurnToTargetDirection(offset());
    co_await WaitForEndOfFrame();
    // The walk up to the player gives up after stealthApproachTimeLimit: a player who walks away gets the
    // kill all the same, rather than a unit trailing after them for ever.
    for (float t = 0.0f; player && offset().magnitude() > 1.6f && t < stealthApproachTimeLimit;
         t += Time::deltaTime()) {
        TurnToTargetDirection(offset());
        // Move refuses a unit in DEATH and the body is kinematic, so the position is set directly.
        // It advances one unit per second: from 4.6 away, closing in to 1.6 takes about 3 seconds.
        transform()->SetPosition(transform()->position() + transform()->forward() * Time::deltaTime());
        co_await WaitForEndOfFrame();
    }
    if (!player) {
        StealthDeathCallBack();
        co_return;
    }
    const Transform* p = player->transform();
    // Skipped when the approach ran out of time further away. The loop below then applies the
    // death, at once beyond 2.0 and otherwise on the callback or the time limit.
    if (offset().magnitude() <= 1.6f) {
        Vector3 front = p->forward();
        front.y = 0.0f;
        front = front.sqrMagnitude() > 1e-10f ? front.normalized() : Vector3::forward();
        // Placing the unit at exactly 1.6 leaves 0.4 of slack before the loop below treats the
        // player as gone.
        transform()->SetPosition(p->position() + front * 1.6f);
        TurnToTargetDirection(offset());
        if (auto* playerAnimator = player->GetComponent<UnitAnimator>()) {
            playerAnimator->SetAnimatorFloat("StealthAttackIndex", static_cast<float>(index));
            playerAnimator->SetAnimatorTrigger("StealthAttack");
        }
        Float("StealthHitIndex", static_cast<float>(index));
        Trigger("StealthHit");
    }
    // The stealth animation's end applies the death; a player stepping away, or an animation that never
    // ends, applies it at once.
    for (float t = 0.0f; !isStealthCallBackReceived; t += Time::deltaTime()) {
        // A player removed meanwhile (a scene change, a respawn) counts as stepping away.
        if (!player || offset().magnitude() > 2.0f || t > kStealthFinishLimit) {
            StealthDeathCallBack();
            co_return;
        }
        TurnToTargetDirection(offset());
        co_await WaitForEndOfFrame();
    }
}

// Can be reached both by its registered name and from StartStealth, so the flag lets the first
// call through and makes later ones harmless repeats.
void EnemyActions::StealthDeathCallBack() {
    if (isStealthCallBackReceived) return;
    isStealthCallBackReceived = true;
    // The player's blow ends with the unit: a player animator without a stealth attack of its own would
    // otherwise leave the player held in it.
    if (_stealthPlayerState && _stealthPlayerState->currentState == UNITSTATE::PUNCH)
        _stealthPlayerState->currentState = UNITSTATE::IDLE;
    _stealthPlayerState = nullptr;
    // The hub's death pushes a stealth kill's body backwards rather than away from the player.
    if (auto* hub = gameObject()->GetComponent<AICharacterScriptsContainer>();
        hub && hub->aIAdvanceController)
        hub->aIAdvanceController->isDeathByStealthAttack = true;
    if (auto* health = gameObject()->GetComponent<HealthSystem>())
        health->SubstractHealth(health->MaxHp, _stealthByPlayer);
}

// The gun variant. It does not go through TakeBlow, so there is no defence roll, and the damage
// applies whatever the state; HitableStates only decides whether a standing unit shows a reaction.
void EnemyActions::Hit(float damage, bool isDamageByPlayer, GameObject* inflictor, const std::string& hitSFX,
                       int hitTypeReaction, Vector3 /*pointOfHit*/, bool doKnockBack) {
    CancelInvoke();
    StopAllCoroutines();
    if (UnitAnimator* a = unitAnimator()) a->StopAllCoroutines();
    if (auto* body = gameObject()->GetComponent<Rigidbody>(); body && !body->isKinematic())
        body->SetVelocity(Vector3::zero());
    GlobalAudioPlayer::PlaySFXAtPosition(hitSFX, transform()->position());
    // The cast drops the fraction before the clamp: 7.9 costs 7 health, 0.5 costs none, and a
    // negative amount counts as 0.
    if (auto* health = gameObject()->GetComponent<HealthSystem>())
        health->SubstractHealth(std::max(static_cast<int>(damage), 0), isDamageByPlayer);
    lastAttackTime = Time::time();
    if (isDead()) return;
    const UNITSTATE s = enemyState();
    if (OnTheGround(s)) {
        LumenDebugExtensions::LogDebug("a gun hit on a unit on the ground plays the ground hit", this);
        SetEnemyState(UNITSTATE::GROUNDHIT);
        StartCoroutine(GroundHit(0.8f));
        return;
    }
    if (!InStates(HitableStates, s)) return;
    if (inflictor) TurnToTargetDirection(inflictor->transform()->position() - transform()->position());
    if (doKnockBack && isActiveAndEnabled()) {
        LumenDebugExtensions::LogDebug("a gun knock-back has no reaction of its own", this);
        return;
    }
    Trigger("Hit");
    Float("HitIndex", static_cast<float>(hitTypeReaction));
    SetEnemyState(UNITSTATE::HIT);
    if (enemyTactic != ENEMYTACTIC::ENGAGE) EnemyManager::setAgressive(gameObject());
    Invoke("Ready", hitRecoveryTime);
}

// Plays the ground hit, waits recoveryTime, then lets a living unit stand up. With a recoveryTime
// of 0.8, Ready follows 0.8 seconds plus standUpTime after the blow.
Coroutine EnemyActions::GroundHit(float recoveryTime) {
    CancelInvoke();
    GlobalAudioPlayer::PlaySFXAtPosition("EnemyGroundPunchHit", transform()->position());
    Trigger("GroundHit");
    co_await WaitForSeconds(recoveryTime);
    if (!isDead()) Trigger("StandUp");
    Invoke("Ready", standUpTime);
}

// Tests a capsule running from the collider's centre to 0.1 above its lowest point. The radius is
// added around that end, so a radius of 0.4 reaches 0.3 below the feet. The result is stored in
// isGrounded as well; a unit without a capsule counts as grounded.
bool EnemyActions::IsGrounded() {
    const auto* capsule = gameObject()->GetComponent<CapsuleCollider>();
    if (!capsule) return isGrounded = true;
    const Bounds b = capsule->bounds();
    const Vector3 bottom = b.center - Vector3::up() * (b.extents.y - 0.1f);
    const Rigidbody* own = capsule->attachedRigidbody();
    if (own)
        return isGrounded = Physics::CheckCapsule(b.center, bottom, capsule->radius, CollisionLayer,
                                                  QueryTriggerInteraction::Ignore, own);
    // Without a body to exclude from the query, the unit's own capsule has to be sorted out of the
    // results by hand.
    isGrounded = false;
    for (Collider* c : Physics::OverlapCapsule(b.center, bottom, capsule->radius, CollisionLayer,
                                               QueryTriggerInteraction::Ignore))
        if (c && c != capsule) isGrounded = true;
    return isGrounded;
}

// Runs a knock-down in phases: throw, rise, fall, slide, lie, stand up. The blow is taken by value
// because the coroutine outlives the caller's object.
Coroutine EnemyActions::KnockDownSequence(DamageObject d) {
    // Each phase waits at most this long, so a unit that cannot land (no ground below it) still gets up.
    constexpr float kPhaseLimit = 3.0f;
    Ref<GameObject> inflictor = d.inflictor;
    SetEnemyState(UNITSTATE::KNOCKDOWN);
    co_await WaitForFixedUpdate();
    Vector3 dir =
        inflictor ? inflictor->transform()->position() - transform()->position() : transform()->forward();
    dir.y = 0.0f;
    dir = dir.sqrMagnitude() > 1e-10f ? dir.normalized() : Vector3::zero();
    TurnToTargetDirection(dir);
    Trigger("KnockDown_Up");
    auto* body = gameObject()->GetComponent<Rigidbody>();
    // The ground check reaches below the feet, so one push may not lift the unit clear of it. The
    // throw is repeated for up to ten physics steps until it does.
    for (int counter = 0; counter < 10 && IsGrounded(); ++counter) {
        if (body && !body->isKinematic())
            body->SetVelocity(Vector3::up() * KnockdownUpForce - dir * d.knockBackForce());
        co_await WaitForFixedUpdate();
    }
    // Waits until the unit begins to fall; without a body there is no flight and the phase is
    // skipped.
    for (float t = 0.0f; body && body->velocity().y >= 0.0f && t < kPhaseLimit; t += Time::fixedDeltaTime())
        co_await WaitForFixedUpdate();
    Trigger("KnockDown_Down");
    for (float t = 0.0f; !IsGrounded() && t < kPhaseLimit; t += Time::fixedDeltaTime())
        co_await WaitForFixedUpdate();
    Trigger("KnockDown_End");
    GlobalAudioPlayer::PlaySFXAtPosition("Drop", transform()->position());
    Float("MovementSpeed", 0.0f);
    if (UnitAnimator* a = unitAnimator()) a->ShowDustEffectLand();
    // From here on ground attacks can reach the unit, while others are turned away in TakeBlow.
    SetEnemyState(UNITSTATE::KNOCKDOWNGROUNDED);
    ShakeCamera(0.05f);
    // The landing slide eases out over about half a second.
    const Vector3 landing = body ? body->velocity() : Vector3::zero();
    for (float t = 0.0f; body && t < 1.0f; t += Time::deltaTime() * 2.0f) {
        if (!body->isKinematic()) {
            const float vert = body->velocity().y;
            body->SetVelocity(
                Vector3::Lerp(Vector3(landing.x, vert, landing.z), Vector3(0.0f, vert, 0.0f), t));
        }
        co_await WaitForFixedUpdate();
    }
    StandStill();
    co_await WaitForSeconds(KnockdownTimeout);
    SetEnemyState(UNITSTATE::STANDUP);
    Trigger("StandUp");
    EnemyManager::ResetEnemyTactics(gameObject());
    Invoke("Ready", standUpTime);
}

void EnemyActions::Evade() {
    SetEnemyState(UNITSTATE::DEFEND);
    if (UnitAnimator* a = unitAnimator()) a->ShowDefendEffect();
    // Range leaves out its upper bound for integers, so the index is 1 or 2.
    Float("EvadeIndex", static_cast<float>(Random::Range(1, 3)));
    Trigger("Evade");
    GlobalAudioPlayer::PlaySFX("DefendHit");
    // DEFEND takes no blows and no decisions: without this the unit would stay in it for ever.
    Invoke("Ready", kDefendRecoveryTime);
}

void EnemyActions::Defend() {
    SetEnemyState(UNITSTATE::DEFEND);
    if (UnitAnimator* a = unitAnimator()) a->ShowDefendEffect();
    Trigger("Defend");
    GlobalAudioPlayer::PlaySFX("DefendHit");
    Invoke("Ready", kDefendRecoveryTime);
}

// Turns about the vertical axis only. A forced turn takes effect at once; otherwise each call
// covers a share of the remaining angle, capped at all of it. With rotationSpeed 10 and a step of
// 0.02 s the share is 0.6, so a 90 degree turn has 36 degrees left after one call.
void EnemyActions::TurnToTargetDirection(Vector3 direction, bool doForcefully) {
    direction.y = 0.0f;
    // A zero direction has no heading: the unit keeps facing where it faces.
    if (direction.sqrMagnitude() < 1e-10f) return;
    Transform* t = transform();
    Quaternion look = Quaternion::LookRotation(direction);
    if (!doForcefully)
        look = Quaternion::Slerp(t->rotation(), look,
                                 std::min(1.0f, rotationSpeed * 3.0f * Time::fixedDeltaTime()));
    t->SetRotation(MathExtentions::YawOnly(look, t->rotation()));
}

// Goes through Move, so a walking unit keeps its fall and a knocked-down one keeps its velocity;
// only the animator value is reset in every state.
void EnemyActions::StandStill() {
    Move(Vector3::zero(), 0.0f);
    Float("MovementSpeed", 0.0f);
}

// One event shared by all units. As a local static it is built on first use, so a subscriber may
// come at any time, even during static initialisation.
Event<GameObject*>& EnemyActions::OnUnitDestroy() {
    static Event<GameObject*> event;
    return event;
}

// Counts the kill before announcing it, so listeners already see it in the total. The object
// itself is not destroyed here.
void EnemyActions::DestroyUnit() {
    EnemyManager::CountKill();
    OnUnitDestroy().Invoke(gameObject());
}

// Registers fields and methods under string names while statics are initialised. The Invoke calls
// above use these method names, and field values set by name have to arrive before
// TakeAuthoredValues copies them.
static Registrar reg([] {
    Class<EnemyActions, Behaviour>("EnemyActions")
        .Field("target", &EnemyActions::target)
        .Field("currentCombatComboListIndex", &EnemyActions::currentCombatComboListIndex)
        .Field("PunchCombos", &EnemyActions::PunchCombos)
        .Field("WeaponCombos", &EnemyActions::WeaponCombos)
        .Field("combatWeaponAttackFlag", &EnemyActions::combatWeaponAttackFlag)
        .Field("PickRandomAttack", &EnemyActions::PickRandomAttack)
        .Field("hitZRange", &EnemyActions::hitZRange)
        .Field("defendChance", &EnemyActions::defendChance)
        .Field("standUpTime", &EnemyActions::standUpTime)
        .Field("canDefendDuringAttack", &EnemyActions::canDefendDuringAttack)
        .Field("AttackPlayerAirborne", &EnemyActions::AttackPlayerAirborne)
        .Field("KnockbackForce", &EnemyActions::KnockbackForce)
        .Field("KnockdownTimeout", &EnemyActions::KnockdownTimeout)
        .Field("KnockdownUpForce", &EnemyActions::KnockdownUpForce)
        .Field("CollisionLayer", &EnemyActions::CollisionLayer)
        .Field("hitRecoveryTime", &EnemyActions::hitRecoveryTime)
        .Field("lookaheadDistance", &EnemyActions::lookaheadDistance)
        .Field("ignoreCliffs", &EnemyActions::ignoreCliffs)
        .Field("stopWallSpotting", &EnemyActions::stopWallSpotting)
        .Field("attackRangeDistance", &EnemyActions::attackRangeDistance)
        .Field("closeRangeDistance", &EnemyActions::closeRangeDistance)
        .Field("midRangeDistance", &EnemyActions::midRangeDistance)
        .Field("farRangeDistance", &EnemyActions::farRangeDistance)
        .Field("RangeMarging", &EnemyActions::RangeMarging)
        .Field("walkSpeed", &EnemyActions::walkSpeed)
        .Field("walkBackwardSpeed", &EnemyActions::walkBackwardSpeed)
        .Field("sightDistance", &EnemyActions::sightDistance)
        .Field("comboAttackInterval", &EnemyActions::comboAttackInterval)
        .Field("randomizeValues", &EnemyActions::randomizeValues)
        .Field("HitLayerMask", &EnemyActions::HitLayerMask)
        .Field("canHitEnemies", &EnemyActions::canHitEnemies)
        .Field("canHitDestroyableObjects", &EnemyActions::canHitDestroyableObjects)
        .Field("NoTacticsStates", &EnemyActions::NoTacticsStates)
        .Field("enemyTactic", &EnemyActions::enemyTactic)
        .Field("stealthApproachTimeLimit", &EnemyActions::stealthApproachTimeLimit)
        .Field("pickARandomName", &EnemyActions::pickARandomName)
        .Field("enemyNamesList", &EnemyActions::enemyNamesList)
        .Field("petrollingSpeed", &EnemyActions::petrollingSpeed)
        .Field("rotationSpeed", &EnemyActions::rotationSpeed)
        .Method("ATTACK", &EnemyActions::ATTACK)
        .Method("Ready", &EnemyActions::Ready)
        .Method("ReadyToShoot", &EnemyActions::ReadyToShoot)
        .Method("Shoot", &EnemyActions::Shoot)
        .Method("CheckForHit", &EnemyActions::CheckForHit)
        .Method("Defend", &EnemyActions::Defend)
        .Method("StealthDeathCallBack", &EnemyActions::StealthDeathCallBack);
});

}  // namespace game
