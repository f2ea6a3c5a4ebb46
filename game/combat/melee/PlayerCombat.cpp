/*
 * Turns the player's button presses into attacks, guarding, weapon use and runs toward a target,
 * and handles the blows given and taken. A press enters OnPreInputEvent, which may first start a
 * coroutine that closes the distance, and goes on to OnPostInputEvent, which picks the attack.
 * doAttack and useCurrentWeapon store the blow in lastAttack, and CheckForHit later delivers that
 * record. The unit state ties this together: input, guarding and blows are tested against lists of
 * states, and the longer coroutines give up once the state is no longer theirs.
 */
#include "game/combat/melee/PlayerCombat.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/core/Reflect.h"
#include "engine/math/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Dropdown.h"
#include "game/ai/audio/GlobalAudioPlayer.h"
#include "game/ai/characters/AIAdvanceController.h"
#include "game/ai/enemies/EnemyAI.h"
#include "game/ai/enemies/EnemyManager.h"
#include "game/combat/damage/HealthSystem.h"
#include "game/combat/melee/TargetsController.h"
#include "game/combat/melee/UnitAnimator.h"
#include "game/combat/melee/UnitState.h"
#include "game/combat/pickups/WeaponPickup.h"
#include "game/core/camera/CM_CameraController.h"
#include "game/core/input/InputsHandler.h"
#include "game/core/state/PlayerCharacterScriptsContainer.h"
#include "game/core/state/UIObjectsContainer.h"
#include "game/player/PlayerAdvanceController.h"
#include "game/player/PlayerMovement.h"

namespace game {

namespace {

constexpr float kTurnAtOnce = 10.0f;          // turn speed handed over with "at once"
constexpr float kSoundRaise = 1.0f;           // m above the player's position for voices and hits
constexpr float kComboChangeInterval = 2.0f;  // s between random combo changes
constexpr float kWeaponDropLifetime = 5.0f;   // s a dropped hand model lies around

// A null object or one without a UnitState reads as IDLE, so a caller looking for a particular
// state finds no match.
UNITSTATE StateOf(const GameObject* go) {
    const auto* state = go ? go->GetComponent<UnitState>() : nullptr;
    return state ? state->currentState : UNITSTATE::IDLE;
}

/// AI characters take melee hits through their controller once it offers Hit(DamageObject, bool); until
/// it does, they take them through their damage interface like everything else.
template <class Controller>
bool HitThroughAIController(Controller* controller, const DamageObject& d) {
    // Decided at compile time for each Controller type, so a controller without a matching Hit
    // still compiles. A false result, also given for a null controller, sends DeliverHit on to the
    // damage interface.
    if constexpr (requires(Controller & c, const DamageObject& x) { c.Hit(x, true); }) {
        if (!controller) return false;
        controller->Hit(d, true);
        return true;
    } else {
        (void)controller;
        (void)d;
        return false;
    }
}

// Drops the height, so that distances and directions are measured along the ground.
Vector3 Flat(Vector3 v) { return Vector3(v.x, 0.0f, v.z); }

}  // namespace

// ---- views -------------------------------------------------------------------------------------

PlayerCharacterScriptsContainer* PlayerCombat::PCSCInstance() const {
    // A container on the player's own object takes precedence over the shared instance.
    if (auto* own = GetComponent<PlayerCharacterScriptsContainer>()) return own;
    return PlayerCharacterScriptsContainer::Instance();
}

Transform* PlayerCombat::weaponBone() const {
    auto* hub = PCSCInstance();
    return hub ? hub->lightWeaponBone.get() : nullptr;
}

PlayerMovement* PlayerCombat::playerMovementComponent() const {
    if (!playerMovement_) playerMovement_ = GetComponent<PlayerMovement>();
    return playerMovement_.get();
}

TargetsController* PlayerCombat::targetsControllers() const {
    if (!targetsController_) targetsController_ = GetComponent<TargetsController>();
    return targetsController_.get();
}

// Prefers the movement component named by the scripts container, while IsGrounded below asks the
// one on this object. With no movement component both answer true, so a player without one is
// treated as standing.
bool PlayerCombat::isGrounded() const {
    auto* hub = PCSCInstance();
    PlayerMovement* m = hub && hub->playerMovement ? hub->playerMovement.get() : playerMovementComponent();
    return m ? m->IsGrounded() : true;
}

bool PlayerCombat::IsGrounded() const {
    PlayerMovement* m = playerMovementComponent();
    return m ? m->IsGrounded() : true;
}

UNITSTATE PlayerCombat::State() const { return playerState ? playerState->currentState : UNITSTATE::IDLE; }

bool PlayerCombat::In(const std::vector<UNITSTATE>& states) const {
    return std::find(states.begin(), states.end(), State()) != states.end();
}

void PlayerCombat::SetState(UNITSTATE s) {
    if (playerState) playerState->SetState(s);
}

PlayerAdvanceController* PlayerCombat::Advance() const {
    auto* hub = PCSCInstance();
    if (hub && hub->playerAdvanceController) return hub->playerAdvanceController.get();
    return GetComponent<PlayerAdvanceController>();
}

void PlayerCombat::TurnTo(Transform* target) {
    if (!target) return;
    if (auto* advance = Advance()) advance->TurnToTargetDirection(target, true, kTurnAtOnce);
}

void PlayerCombat::SetAnimBool(const char* parameter, bool v) {
    if (animator) animator->SetAnimatorBool(parameter, v);
}
void PlayerCombat::SetAnimFloat(const char* parameter, float v) {
    if (animator) animator->SetAnimatorFloat(parameter, v);
}
void PlayerCombat::SetAnimInt(const char* parameter, int v) {
    if (animator) animator->SetAnimatorInt(parameter, v);
}
void PlayerCombat::SetAnimTrigger(const std::string& parameter) {
    if (animator) animator->SetAnimatorTrigger(parameter);
}

void PlayerCombat::PlayAtPlayer(const std::string& sfx, float raise) {
    GlobalAudioPlayer::PlaySFXAtPosition(sfx, transform()->position() + Vector3::up() * raise);
}

void PlayerCombat::ShakeCamera(float amount, float time) {
    if (auto* cameras = CM_CameraController::Instance()) cameras->ShakeCamera(amount, time);
}

// Only stores the request. FixedUpdate applies it once at the next physics step, so of several
// calls before that step the last one counts.
void PlayerCombat::SetVelocity(Vector3 velocity) {
    fixedVelocity = velocity;
    updateVelocity = true;
}

// Compares the angle to the player's forward direction with kFacingAngle, height included. Null is
// not faced; a target at the player's own position is, because a direction of zero length has no
// angle.
bool PlayerCombat::isFacingTarget(const GameObject* g) const {
    if (!g) return false;
    const Vector3 forward = transform()->forward();
    const Vector3 to = g->transform()->position() - transform()->position();
    if (std::sqrt(forward.sqrMagnitude() * to.sqrMagnitude()) < 1e-15f) return true;
    return Vector3::Angle(forward, to) < kFacingAngle;
}

// ---- life cycle ----------------------------------------------------------------------------------

void PlayerCombat::Start() {
    // References already set are kept and the search fills in just the empty ones. A missing
    // component is logged and play goes on, which is why later code tests these pointers before
    // use.
    if (!animator) animator = GetComponentInChildren<UnitAnimator>();
    if (!animator) Log::Error(this, "No player animator found inside {}", gameObject()->name);
    if (!playerState) playerState = GetComponent<UnitState>();
    if (!playerState) Log::Error(this, "No playerState component found on {}", gameObject()->name);
    if (!rb) rb = GetComponent<Rigidbody>();
    if (!rb) Log::Error(this, "No rigidbody component found on {}", gameObject()->name);
    // Enemies and breakable props share one mask, so HitBoxTargets finds both with a single query.
    HitLayerMask = targetLayer | breakableTargetLayer;
    // A jumping player can be hit only if the jump states are in HitableStates. The search before
    // each insertion avoids duplicates, since the list is a registered field and may hold them
    // already.
    if (!invulnerableDuringJump)
        for (UNITSTATE s : {UNITSTATE::JUMPING, UNITSTATE::JUMPKICK})
            if (std::find(HitableStates.begin(), HitableStates.end(), s) == HitableStates.end())
                HitableStates.push_back(s);
    if (doUpdateComboRandomly)
        UpdateCurrentComboNumber();
    else
        SetCurrentComboValues();
}

void PlayerCombat::OnEnable() {
    inputListener_ = InputsHandler::OnInputEvent.AddListener(
        this, [this](std::string action, BUTTONSTATE state) { OnPreInputEvent(action, state); });
}

void PlayerCombat::OnDisable() {
    InputsHandler::OnInputEvent.RemoveListener(inputListener_);
    inputListener_ = 0;
}

void PlayerCombat::Update() {
    // While this is not 0 the stick does not move the player: an attack press stops it for up to a second.
    lastAttackButtonPressedTime = Mathf::MoveTowards(lastAttackButtonPressedTime, 0.0f, Time::deltaTime());
    // Called every frame with the key's current state, not just on changes, so a release reaches
    // the branch that leaves DEFEND.
    Defend(InputsHandler::isDefendKeyDown);
    // Attacks only ask for a new combo through this flag. The change waits for IDLE, so the
    // animator's combo index does not move in the middle of a swing.
    if (updateCurrentCombo && State() == UNITSTATE::IDLE) {
        if (doUpdateComboRandomly)
            UpdateCurrentComboNumber();
        else
            SetCurrentComboValues();
        updateCurrentCombo = false;
    }
}

void PlayerCombat::FixedUpdate() {
    if (!updateVelocity) return;
    // A kinematic body takes no velocity, yet the request is still used up, so it does not fire
    // later when the body becomes dynamic.
    if (rb && !rb->isKinematic()) rb->SetVelocity(fixedVelocity);
    updateVelocity = false;
}

// ---- combo choice --------------------------------------------------------------------------------

void PlayerCombat::UpdateCurrentComboNumber() {
    // Calls inside the interval change nothing and leave the timer alone: after a change at 10 s,
    // the next can come only after 12 s.
    if (Time::time() <= lastTimeComboChanged + kComboChangeInterval) return;
    lastTimeComboChanged = Time::time();
    // The draw picks a position in the unlocked list, and the value there is the combo's index:
    // with 0, 2 and 5 unlocked, a draw of 1 selects combo 2. An empty list keeps the present
    // index.
    if (!currentlyUnlockCombos.empty())
        currentCombatComboListIndex = currentlyUnlockCombos[static_cast<size_t>(
            Random::Range(0, static_cast<int>(currentlyUnlockCombos.size())))];
    SetCurrentComboValues();
}

void PlayerCombat::SetCurrentComboValues() {
    // The animator numbers these combos from an offset: a starting index of 3 and combo 2 give 5.
    // The number goes out both as an integer and as a float parameter.
    const int index = combatComboStartingListIndexInAnimator + currentCombatComboListIndex;
    SetAnimInt("CurrentComboIndex", index);
    SetAnimFloat("CurrentComboIndexFloat", static_cast<float>(index));
}

void PlayerCombat::UpdateComboNumberFromInspector() {
    auto* ui = UIObjectsContainer::Instance();
    if (!ui || !ui->dropdown) return;
    int index = ui->dropdown->value();
    // An entry past the authored combos falls back to the first unlocked one. With nothing
    // unlocked it is kept, and RefreshCombo then yields an empty combo, which Punch plays nothing
    // from.
    if (index >= static_cast<int>(PunchCombos.size()) && !currentlyUnlockCombos.empty())
        index = currentlyUnlockCombos.front();
    currentCombatComboListIndex = index;
    SetCurrentComboValues();
}

void PlayerCombat::RefreshCombo() {
    const auto i = static_cast<size_t>(currentCombatComboListIndex);
    // The sign is tested as well, because a negative index turns into a huge value in the cast. An
    // index outside the list clears the combo so that no hits of the former one remain.
    if (currentCombatComboListIndex >= 0 && i < PunchCombos.size()) {
        currentCombo = PunchCombos[i];
        PunchCombo = currentCombo.hitsList;
    } else {
        currentCombo = Combo{};
        PunchCombo.clear();
    }
}

bool PlayerCombat::ComboWindowOpen() const {
    // The window covers the attack's own duration plus its reset time. An attack begun at 10 s
    // with a duration of 0.6 s and a reset time of 0.4 s can be followed up until just before 11
    // s.
    return Time::time() < lastAttackTime + lastAttack.duration() + lastAttack.comboResetTime();
}

// ---- input ---------------------------------------------------------------------------------------

void PlayerCombat::OnPreInputEvent(const std::string& action, BUTTONSTATE /*buttonState*/) {
    if (!In(AttackStates) || isDead) return;
    const bool attackPress = action == "Punch" || action == "Kick";
    if (attackPress && !currentWeapon) {
        if (isGrounded()) {
            PlayerMovement* movement = playerMovementComponent();
            const bool stick = movement && movement->inputDirection.sqrMagnitude() > 0.0f;
            // A running attack needs the stick held, the RUN state and the delay since the last
            // one to have passed. Otherwise the press goes on to the search for a target.
            if (stick && State() == UNITSTATE::RUN &&
                Time::time() > lastRunningAttakTime + timeDelayBeforeRunningAttack) {
                RunningAttack(action);
            } else {
                CheckToRun_BreakableTargets(action);
                // During a run to a target the press skips the enemy search and goes straight to
                // the attack code, where Punch starts no new combo hit until the run is over.
                if (movement && movement->isMovingTowardsTarget)
                    OnPostInputEvent(action);
                else if (In(MovementStates))
                    CheckToRun(action);
                else
                    OnPostInputEvent(action);
            }
            lastAttackButtonPressedTime = 1.0f;
        } else {
            OnPostInputEvent(action);
        }
    }
    if (action == "Use") PickUpItem();
    if (action == "Fire" && currentWeapon) CheckToShoot(action);
    // With a weapon in hand Punch and Kick become Fire, so the unarmed combos are out of reach
    // until it is dropped or breaks.
    if (attackPress && currentWeapon) CheckToShoot("Fire");
}

void PlayerCombat::OnPostInputEvent(const std::string& action) {
    // Tested again because the run coroutines arrive here well after the button press, and a blow
    // or death may have come in between.
    if (!In(AttackStates) || isDead) return;
    if (action == "Punch")
        Punch(action);
    else if (action == "Kick")
        Kick(action);
    else if (action == "Fire")
        UseWeapon();
    else if (action == "Use")
        PickUpItem();
}

// ---- targeting -----------------------------------------------------------------------------------

void PlayerCombat::CheckToRun(const std::string& action) {
    PlayerMovement* movement = playerMovementComponent();
    // The former target is kept while it is attackable and near enough, with a limit that depends
    // on the control type. A target without an EnemyAI is dropped here, and a new one is searched
    // for below.
    if (currentTarget) {
        const bool strafe =
            movement && movement->combatControllerType() == CombatControllerType::StrafeFighting;
        const float lose = strafe ? distanceToLoseTempTargetStrafeMode : distanceToLoseTempTargetSemiAutoMode;
        auto* enemy = currentTarget->gameObject()->GetComponent<EnemyAI>();
        if (Vector3::Distance(transform()->position(), currentTarget->position()) > lose || !enemy ||
            !TargetsController::IsAttackable(enemy))
            currentTarget = nullptr;
    }
    if (!currentTarget) {
        // A weapon named Gun widens the search two and a half times: a range of 4 becomes 10.
        const float radius = currentWeapon && currentWeapon->weaponName == "Gun" ? range * 2.5f : range;
        if (auto* targets = targetsControllers())
            currentTarget = targets->FindTargetInRangeOptimized(radius, LayerMask(targetLayer));
    }
    if ((movement && movement->isMovingTowardsTarget) || State() == UNITSTATE::ATTACK) return;
    if (Transform* target = currentTarget.get()) {
        const float d = Vector3::Distance(transform()->position(), target->position());
        // The distance decides how the attack begins. With a running start distance of 5 and
        // distanceToAttack at 1.5, a target at 7 is run to, one at 3 is slashed toward if
        // canSlashToAttack is set, and one at 1 is turned to and struck at once.
        if (d > runningStartDistanceTowardsEnemy) {
            StopCoroutine(moveRoutine_);
            moveRoutine_ = StartCoroutine(MoveTowardsTarget(Ref<Transform>(target), action));
            return;
        }
        if (canSlashToAttack && d < runningStartDistanceTowardsEnemy && d >= distanceToAttack) {
            try {
                // The former move is stopped first, because two of them would both write the
                // movement flags and directionToMoveTowards. An exception while starting is
                // logged, and the press then ends without an attack.
                StopCoroutine(moveRoutine_);
                moveRoutine_ = StartCoroutine(SlashTowardsTarget(Ref<Transform>(target), action));
            } catch (const std::exception& e) {
                Log::Error(this, "{}", e.what());
            }
            return;
        }
        TurnTo(target);
    }
    OnPostInputEvent(action);
}

void PlayerCombat::CheckToRun_BreakableTargets(const std::string& action) {
    TargetsController* targets = targetsControllers();
    if (!targets) return;
    Transform* prop =
        targets->FindBreakableTargetInRangeOptimized(breakableRange, LayerMask(breakableTargetLayer));
    if (!prop) return;
    // A prop in range replaces the current target, even an enemy, and does so before the tests
    // below decide whether a run starts. With no prop in range the target stays as it was.
    currentTarget = prop;
    PlayerMovement* movement = playerMovementComponent();
    if ((movement && movement->isMovingTowardsTarget) || State() == UNITSTATE::ATTACK) return;
    if (Vector3::Distance(transform()->position(), prop->position()) < breakableRange) {
        StopCoroutine(moveRoutine_);
        moveRoutine_ = StartCoroutine(MoveTowardsTarget(Ref<Transform>(prop), action));
    }
}

bool PlayerCombat::MoveMayGoOn(float deadline) const {
    // A run toward a target ends at its deadline, on death, or when the state leaves
    // MovementStates, so a blow that changes the state can cut it short.
    return Time::time() <= deadline && !isDead && In(MovementStates);
}

// Runs the player to the target and ends in RunningAttack. It steers through
// directionToMoveTowards, which the locomotion reads, and does not write the body's velocity
// itself. The arguments are held by value because the coroutine outlives the call that started it;
// the target may still vanish during a wait and is tested again after it.
Coroutine PlayerCombat::MoveTowardsTarget(Ref<Transform> target, std::string action) {
    Ref<PlayerMovement> movement = playerMovementComponent();
    // A slash already under way owns the movement flags, so this run leaves them untouched and
    // ends.
    if (movement && movement->isSlashingTowardsTarget) co_return;
    if (!target) {
        RunningAttack(action);
        co_return;
    }
    if (movement) movement->isMovingTowardsTarget = true;
    const float deadline = Time::time() + kMoveTimeout;
    auto dashing = [&] { return movement && movement->isSlashingTowardsTarget; };
    while (target && Vector3::Distance(transform()->position(), target->position()) > distanceToAttack &&
           !dashing()) {
        // Out of reach (a wall), something else took over, or the run was called off (steering drops
        // it): give up rather than hold the player in the run for ever.
        if (!MoveMayGoOn(deadline) || (movement && !movement->isMovingTowardsTarget)) {
            if (movement) movement->isMovingTowardsTarget = false;
            directionToMoveTowards = Vector3::zero();
            co_return;
        }
        const bool wasGrounded = isGrounded();
        co_await WaitForFixedUpdate();
        // The ground test was made before the wait. In the air the last direction is kept, so a
        // step off an edge does not change the course.
        if (wasGrounded && target) {
            const Vector3 to = Flat(target->position() - transform()->position());
            directionToMoveTowards = (to.magnitude() > 1e-5f ? to.normalized() : Vector3::zero()) *
                                     (movement ? movement->runSpeed : 0.0f);  // the locomotion runs at it
        }
    }
    // If a slash took over, the flags and the direction now belong to it, and clearing them here
    // would call it off.
    if (dashing()) co_return;
    if (movement) movement->isMovingTowardsTarget = false;
    directionToMoveTowards = Vector3::zero();
    if (target) TurnTo(target.get());
    // Also reached when the target vanished on the way. The action has no influence here: a run
    // started by either button ends in the running punch.
    RunningAttack(action);
}

// Closes a shorter gap by setting the body's velocity with root motion off, then passes the press
// to OnPostInputEvent. The ordinary punch or kick follows, where MoveTowardsTarget ends in the
// running attack.
Coroutine PlayerCombat::SlashTowardsTarget(Ref<Transform> target, std::string action) {
    if (!PCSCInstance()) co_await NextFrame();
    Ref<PlayerMovement> movement = playerMovementComponent();
    PlayerAdvanceController* advance = Advance();
    bool moving = false;
    float speed = 0.3f;
    if (target) {
        // The first flag marks a run to a target, the second marks it as a slash, which makes
        // MoveTowardsTarget give way.
        if (movement) movement->isMovingTowardsTarget = movement->isSlashingTowardsTarget = true;
        moving = true;
    }
    const float deadline = Time::time() + kMoveTimeout;
    while (target && Vector3::Distance(transform()->position(), target->position()) > distanceToAttack) {
        // Leaves the loop and not the coroutine, so the steps below still turn root motion back
        // on, clear the animator's flag and lower both movement flags.
        if (!MoveMayGoOn(deadline) || (movement && !movement->isSlashingTowardsTarget)) break;
        if (advance) advance->SetApplyRootMotion(false);
        if (isGrounded()) {
            SetAnimBool("Slashing", true);
            const Vector3 to = target->position() - transform()->position();
            directionToMoveTowards = (to.magnitude() > 1e-5f ? to.normalized() : Vector3::zero()) *
                                     (movement ? movement->runSpeed : 0.0f);
            if (moving) {
                const float d = to.magnitude();
                if (d <= distanceToAttack) {
                    transform()->SetPosition(target->position() - to.normalized() * distanceToAttack);
                    if (rb) rb->SetVelocity(Vector3::zero());
                    moving = false;
                } else {
                    // The value acts as the time left to arrive, and the gap divided by it is the
                    // velocity. It starts at 0.3 s and shrinks by one time step per pass, down to
                    // a single step. From 3 m away the first velocity is 10 m/s, and with steps of
                    // 0.02 s the next divisor is 0.28.
                    const float old = speed;
                    const float dt = Time::deltaTime();
                    speed = speed - dt <= dt ? dt : speed - dt;
                    if (rb && !rb->isKinematic()) rb->SetVelocity(to / old);
                }
            }
        }
        co_await WaitForFixedUpdate();
    }
    if (advance) advance->SetApplyRootMotion(true);
    SetAnimBool("Slashing", false);
    if (rb && !rb->isKinematic()) rb->SetVelocity(Vector3::zero());
    if (target) {
        const Vector3 to = Flat(target->position() - transform()->position());
        if (to.magnitude() > distanceToAttack) {
            const Vector3 at = target->position() - to.normalized() * distanceToAttack;
            // The player's own height is kept, so a target on higher or lower ground does not lift
            // or sink the player. Body and transform get the same position so that they agree.
            const Vector3 p(at.x, transform()->position().y, at.z);
            transform()->SetPosition(p);
            if (rb) rb->SetPosition(p);
        }
    }
    // Must come before OnPostInputEvent: Punch starts no combo hit while either flag is set, and
    // the press would be lost.
    if (movement) movement->isMovingTowardsTarget = movement->isSlashingTowardsTarget = false;
    directionToMoveTowards = Vector3::zero();
    if (target) {
        TurnTo(target.get());
        OnPostInputEvent(action);
    }
}

// ---- attacks -------------------------------------------------------------------------------------

void PlayerCombat::RunningAttack(const std::string& /*action*/) {
    // RUN is only a passing state when the attack starts, as doAttack replaces it with ATTACK. In
    // the air, or with no trigger set, it stays RUN, and the delay before the next running attack
    // has begun all the same.
    SetState(UNITSTATE::RUN);
    lastRunningAttakTime = Time::time();
    if (!isGrounded()) return;
    SetAnimBool("Run", false);
    // The input name recorded for this attack matches neither button, so with
    // resetComboChainOnChangeCombo set the next punch begins its chain anew.
    if (!RunningPunch.animTrigger().empty())
        doAttack(RunningPunch, UNITSTATE::ATTACK, "RunningJumpKickDown", false);
}

// Starts an unarmed attack: sets the animator, the state and the lastAttack copy, then moves the
// player. The copy carries the player as inflictor and is what the hit box, the damage and the
// combo window read afterwards, so it must be filled in here before any of them run. A target
// slightly out of reach is stepped toward; otherwise the record's forward push applies.
void PlayerCombat::doAttack(const DamageObject& damageObject, UNITSTATE state, const std::string& inputAction,
                            bool isDoAttackFromCombo) {
    if (damageObject.isGroundAttack()) {
        // At most three ground attacks follow each other; the count grows until a normal attack resets it.
        if (++numberOfGroundAttacks > 3) return;
    } else {
        numberOfGroundAttacks = 0;
    }
    SetAnimBool("isDoAttackFromCombo", isDoAttackFromCombo);
    SetAnimTrigger(damageObject.animTrigger());
    SetAnimFloat("PunchIndex", damageObject.animTriggerIndex());
    SetState(state);
    lastAttack = damageObject;
    lastAttack.inflictor = gameObject();
    lastAttackTime = Time::time();
    lastAttackInput = inputAction;
    lastAttackDirection = transform()->rotation();
    if (currentTarget) TurnTo(currentTarget.get());
    const bool kick = state == UNITSTATE::KICK || state == UNITSTATE::GROUNDKICK;
    const float reach = kick ? footReach : handReach;
    // An earlier closing step must end first, or both would write the body's velocity in the same
    // physics step.
    StopCoroutine(strikeStepRoutine_);
    if (isGrounded() && ClosingStepLength(currentTarget.get(), reach) > 0.0f) {
        // The step should arrive when the blow lands, so it lasts as long as the hit time. A hit
        // time of zero is raised to one physics step. The return after it leaves out the forward
        // push, which would add to the step.
        strikeStepRoutine_ = StartCoroutine(
            StepIntoStrike(currentTarget, reach, std::max(damageObject.hitTime(), Time::fixedDeltaTime())));
        return;
    }
    if (damageObject.selfForwardForce() > 0.0f && animator)
        animator->AddForce(damageObject.selfForwardForce());
}

namespace {
// The flat distance from `from` to the near side of the target: its collider's bounds when it has one,
// else its position.
Vector3 ToNearSide(const Transform* target, Vector3 from) {
    Vector3 near = target->position();
    const Collider* c = target->gameObject()->GetComponent<Collider>();
    if (!c) c = target->gameObject()->GetComponentInChildren<Collider>();
    if (c) {
        // The query point is at the target's own height, so a difference in height does not draw
        // the nearest point to the top or bottom of the bounds.
        near = c->ClosestPointOnBounds(Vector3(from.x, target->position().y, from.z));
    }
    return Vector3(near.x - from.x, 0.0f, near.z - from.z);
}
}  // namespace

// Returns the gap beyond the reach, or zero when no step is wanted: no target, already in reach,
// or a gap above hitZRange. With a reach of 0.8 and hitZRange at 1, a near side 1.3 away gives
// 0.5, and one 2.5 away gives 0.
float PlayerCombat::ClosingStepLength(const Transform* target, float reach) const {
    if (!target) return 0.0f;
    const float gap = ToNearSide(target, transform()->position()).magnitude() - reach;
    return gap > 0.0f && gap <= hitZRange ? gap : 0.0f;
}

// Slides the player toward the target's near side during the wind-up. The gap and the time left
// are measured again each physics step, so a moving target is followed.
Coroutine PlayerCombat::StepIntoStrike(Ref<Transform> target, float reach, float duration) {
    const float end = Time::time() + duration;
    while (target && rb && !rb->isKinematic() && !isDead) {
        co_await WaitForFixedUpdate();
        // A blow taken or a knock-down ends the attack, and the step with it.
        if (!target || !rb || State() == UNITSTATE::HIT || State() == UNITSTATE::KNOCKDOWN) co_return;
        const Vector3 to = ToNearSide(target.get(), transform()->position());
        const float gap = to.magnitude() - reach;
        const float left = end - Time::time();
        const float vy = rb->velocity().y;
        // Arrived or out of time: the ground speed is stopped, while the vertical speed is kept so
        // that gravity goes on undisturbed.
        if (gap <= 0.0f || left <= 0.0f) {
            rb->SetVelocity(Vector3(0, vy, 0));
            co_return;
        }
        // Cover what is left by the hit frame, never overshooting within one step.
        const float speed = gap / std::max(left, Time::fixedDeltaTime());
        const Vector3 v = to.normalized() * speed;
        rb->SetVelocity(Vector3(v.x, vy, v.z));
    }
}

// Resolves a punch in order: an enemy on the ground is struck first, then a combo hit starts, a
// press during a punch is queued, or a press in the air becomes a jump kick.
void PlayerCombat::Punch(const std::string& action) {
    const bool grounded = isGrounded();
    const UNITSTATE st = State();
    if (action == "Punch" && st != UNITSTATE::PUNCH && grounded && NearbyEnemyDown()) {
        // The count of ground attacks so far alternates the blow: 0 gives the punch, 1 the kick, 2
        // the punch again. doAttack turns the fourth away.
        const bool kick = numberOfGroundAttacks % 2 == 1;
        const DamageObject& record = kick ? GroundKickData : GroundPunchData;
        if (!record.animTrigger().empty())
            doAttack(record, kick ? UNITSTATE::GROUNDKICK : UNITSTATE::GROUNDPUNCH, kick ? "Kick" : "Punch",
                     false);
        return;
    }
    if (resetComboChainOnChangeCombo && action != lastAttackInput) {
        // The chain starts over when the button changes: from -1, both the increment and the
        // restart below lead to hit 0.
        attackNum = -1;
        updateCurrentCombo = true;
    }
    RefreshCombo();
    const int length = static_cast<int>(PunchCombo.size());
    PlayerMovement* movement = playerMovementComponent();
    const bool runningToTarget =
        movement && (movement->isSlashingTowardsTarget || movement->isMovingTowardsTarget);
    if (action == "Punch" && !runningToTarget && st != UNITSTATE::PUNCH && st != UNITSTATE::KICK &&
        grounded) {
        // Ready has already moved the index on for a queued hit and comes back in through the
        // input path, so counting again would skip a hit.
        if (stopUpdatingAttackNumberInCaseOfReady) {
            // Ready chose the index already.
        } else if (ComboWindowOpen() && !continuePunchCombo && attackNum < length - 1) {
            ++attackNum;
        } else {
            // The chain restarts after its last hit or once the window has closed: three hits go
            // 0, 1, 2 and back to 0. The restart is also the moment when another combo may be
            // chosen.
            attackNum = 0;
            updateCurrentCombo = true;
        }
        stopUpdatingAttackNumberInCaseOfReady = false;
        if (attackNum >= 0 && attackNum < length &&
            !PunchCombo[static_cast<size_t>(attackNum)].animTrigger().empty())
            doAttack(PunchCombo[static_cast<size_t>(attackNum)], UNITSTATE::PUNCH, "Punch", false);
    } else if (action == "Punch" && st == UNITSTATE::PUNCH && !continuePunchCombo && grounded &&
               attackNum < length - 1) {
        // The press is remembered and Ready plays it when the current punch ends. One hit at most
        // is queued, and none after the chain's last.
        continuePunchCombo = true;
        continueKickCombo = false;
    } else if (action == "Punch" && !grounded && !JumpKickData.animTrigger().empty()) {
        doAttack(JumpKickData, UNITSTATE::JUMPKICK, "Kick", false);
        // A jump-kick loop left from an earlier kick is stopped, since it would see the new
        // JUMPKICK state, run on, and strike the same targets a second time.
        StopCoroutine(jumpKickRoutine_);
        jumpKickRoutine_ = StartCoroutine(JumpKickInProgress());
    }
}

void PlayerCombat::Kick(const std::string& action) {
    const bool grounded = isGrounded();
    const UNITSTATE st = State();
    if (action == "Kick" && st != UNITSTATE::KICK && grounded && NearbyEnemyDown()) {
        if (!GroundKickData.animTrigger().empty())
            doAttack(GroundKickData, UNITSTATE::GROUNDKICK, "Kick", false);
        return;
    }
    // Punches and kicks share attackNum. Without this reset, a kick inside the window after the
    // second punch would go on with the third kick.
    if (resetComboChainOnChangeCombo && action != lastAttackInput) attackNum = -1;
    if (action == "Kick" && !grounded) {
        if (!JumpKickData.animTrigger().empty()) {
            doAttack(JumpKickData, UNITSTATE::JUMPKICK, "Kick", false);
            StopCoroutine(jumpKickRoutine_);
            jumpKickRoutine_ = StartCoroutine(JumpKickInProgress());
        }
        return;
    }
    const int length = static_cast<int>(KickCombo.size());
    if (action == "Kick" && st != UNITSTATE::PUNCH && st != UNITSTATE::KICK && grounded) {
        if (stopUpdatingAttackNumberInCaseOfReady) {
            // Ready chose the index already.
        } else if (ComboWindowOpen() && !continueKickCombo && attackNum < length - 1) {
            ++attackNum;
        } else {
            // Unlike a punch chain, a restarted kick chain asks for no new combo, because there is
            // a single KickCombo list.
            attackNum = 0;
        }
        stopUpdatingAttackNumberInCaseOfReady = false;
        if (attackNum >= 0 && attackNum < length)
            doAttack(KickCombo[static_cast<size_t>(attackNum)], UNITSTATE::KICK, "Kick", false);
    } else if (action == "Kick" && st == UNITSTATE::KICK && !continueKickCombo && grounded &&
               attackNum < length - 1) {
        continuePunchCombo = false;
        continueKickCombo = true;
    }
}

bool PlayerCombat::NearbyEnemyDown() const {
    // The active enemies the enemy manager knows of.
    const GameObject* nearest = nullptr;
    // Starting from the allowed distance makes one comparison serve as both the range limit and
    // the search for the nearest.
    float best = GroundAttackDistance;
    const Vector3 p = transform()->position();
    for (const Ref<GameObject>& enemy : EnemyManager::getActiveEnemies()) {
        if (!enemy || !isFacingTarget(enemy.get())) continue;
        const float d = Vector3::Distance(p, enemy->transform()->position());
        if (d < best) {
            best = d;
            nearest = enemy.get();
        }
    }
    if (!nearest) return false;
    // Only the nearest faced enemy is judged: one standing closer than another on the ground leads
    // to a normal attack.
    const UNITSTATE s = StateOf(nearest);
    return s == UNITSTATE::KNOCKDOWNGROUNDED || s == UNITSTATE::GROUNDHIT;
}

// Ends the current attack or reaction: it plays the queued punch or kick if there is one, or else
// returns the player to IDLE. Hit also schedules it by name as the end of the hit recovery.
void PlayerCombat::Ready() {
    // A reaction state left during a knock-down (a jump kick cut short by the blow) must not stand the player
    // up; the knock-down ends by itself.
    const UNITSTATE st = State();
    if (isDead || st == UNITSTATE::KNOCKDOWN || st == UNITSTATE::STANDUP) return;
    // With this option a miss breaks the chain: the queued hit is dropped, and the time of the
    // last attack goes back to 0, so the combo window is no longer measured from that miss.
    if (comboContinueOnHit && !targetHit) {
        continuePunchCombo = continueKickCombo = false;
        lastAttackTime = 0.0f;
    }
    if (continuePunchCombo) {
        continuePunchCombo = continueKickCombo = false;
        RefreshCombo();
        const int length = static_cast<int>(PunchCombo.size());
        // In a chain of three, index 1 moves on to 2, and index 2 wraps to 0 and asks for a new
        // combo.
        if (attackNum + 1 < length) {
            ++attackNum;
        } else {
            attackNum = 0;
            updateCurrentCombo = true;
        }
        const bool playable = attackNum >= 0 && attackNum < length &&
                              !PunchCombo[static_cast<size_t>(attackNum)].animTrigger().empty();
        // IDLE also has to come before the call below: Punch would take a press in the PUNCH state
        // as one more to queue and would not start the hit.
        SetState(UNITSTATE::IDLE);  // an empty entry ends the chain instead of leaving the player stuck
        if (playable) {
            stopUpdatingAttackNumberInCaseOfReady = true;
            OnPreInputEvent("Punch", BUTTONSTATE::PRESS);
        }
    } else if (continueKickCombo) {
        continuePunchCombo = continueKickCombo = false;
        const int length = static_cast<int>(KickCombo.size());
        attackNum = attackNum + 1 < length ? attackNum + 1 : 0;
        // A queued kick starts at once, without the search for a target and the run that a queued
        // punch gets through OnPreInputEvent.
        if (attackNum < length && !KickCombo[static_cast<size_t>(attackNum)].animTrigger().empty())
            doAttack(KickCombo[static_cast<size_t>(attackNum)], UNITSTATE::KICK, "Kick", true);
        else
            SetState(UNITSTATE::IDLE);
    } else {
        SetState(UNITSTATE::IDLE);
    }
}

// Returns the objects inside the box of the attack in lastAttack, each of them once and without
// the player. The box is placed ahead of the player and raised by the record's own values; a
// CollSize of 1 gives half extents of 0.5 across and up, while hitZRange sets the depth.
std::vector<GameObject*> PlayerCombat::HitBoxTargets() {
    const Vector3 centre = transform()->position() + Vector3::up() * lastAttack.collHeight() +
                           transform()->forward() * lastAttack.collDistance();
    const Vector3 half(lastAttack.CollSize() / 2.0f, lastAttack.CollSize() / 2.0f, hitZRange / 2.0f);
    // World-aligned: the box is not turned with the player.
    const std::vector<Collider*> found = Physics::OverlapBox(centre, half, Quaternion::identity(),
                                                             HitLayerMask, QueryTriggerInteraction::Ignore);
    // The raw result is kept, before the player and duplicates are filtered out, and CheckForHit
    // reads it.
    hitColliders.assign(found.begin(), found.end());
    std::vector<GameObject*> targets;
    for (Collider* c : found) {
        if (!c) continue;
        Rigidbody* body = c->attachedRigidbody();
        // Colliders on one rigidbody count as one object. A character built from several colliders
        // would otherwise take the same blow more than once.
        GameObject* target = body ? body->gameObject() : c->gameObject();
        if (target == gameObject()) continue;
        if (std::find(targets.begin(), targets.end(), target) == targets.end()) targets.push_back(target);
    }
    return targets;
}

// The result tells whether the target can take damage, not whether it lost health. An object
// tagged Enemy is offered to its AI controller first; if that takes the blow, the damage interface
// is skipped so it does not land twice.
bool PlayerCombat::DeliverHit(GameObject* target) {
    IDamagable<DamageObject>* receiver = DamageReceiverOn(target);
    if (!receiver) return false;
    if (target->CompareTag("Enemy") &&
        HitThroughAIController(target->GetComponent<AIAdvanceController>(), lastAttack))
        return true;
    receiver->Hit(lastAttack, true);
    return true;
}

void PlayerCombat::CheckForHit() {
    const std::vector<GameObject*> targets = HitBoxTargets();
    if (hitColliders.empty()) targetHit = false;
    // Weak references: a blow may destroy what it hits (a prop), and with it later entries' objects.
    std::vector<Ref<GameObject>> pending(targets.begin(), targets.end());
    for (Ref<GameObject>& target : pending)
        if (target && DeliverHit(target.get())) targetHit = true;
    // The weapon is told once per check, however many targets were struck. The input name is the
    // one useCurrentWeapon records, so a bare-handed blow does not reach the weapon.
    if (lastAttackInput == "WeaponAttack" && targetHit && currentWeapon) currentWeapon->onHitSomething();
}

// Tests the hit box every frame while the JUMPKICK state lasts, since the player is moving through
// the air. alreadyHit limits each target to one blow per kick.
Coroutine PlayerCombat::JumpKickInProgress() {
    SetAnimBool("JumpKickActive", true);
    std::vector<Ref<GameObject>> alreadyHit;
    // The kick cannot strike during its first tenth of a second.
    co_await WaitForSeconds(0.1f);
    while (State() == UNITSTATE::JUMPKICK) {
        for (GameObject* target : HitBoxTargets()) {
            const bool seen = std::any_of(alreadyHit.begin(), alreadyHit.end(),
                                          [&](const Ref<GameObject>& g) { return g.get() == target; });
            if (seen) continue;
            alreadyHit.emplace_back(target);
            if (DeliverHit(target)) ShakeCamera(0.05f, 0.1f);
        }
        co_await NextFrame();
    }
}

// ---- defence, hits, knock-down, death --------------------------------------------------------------

void PlayerCombat::Defend(bool defend) {
    if (!In(DefendStates)) return;
    SetAnimBool("Defend", defend);
    if (!defend) {
        // Only the guard itself is ended. This runs every frame with the key up, so an
        // unconditional change would throw the player out of any other listed state.
        if (State() == UNITSTATE::DEFEND) SetState(UNITSTATE::IDLE);
        return;
    }
    if (currentTarget) TurnTo(currentTarget.get());
    SetVelocity(Vector3::zero());
    SetState(UNITSTATE::DEFEND);
    SetAnimBool("Run", false);
}

void PlayerCombat::Defend(const DamageObject& d) {
    if (animator) animator->ShowDefendEffect();
    PlayAtPlayer(defenceHitSFX, kSoundRaise);
    // The sign pushes the player away from the blow: backward when the attacker is in front,
    // forward when struck from behind.
    if (animator)
        animator->AddForce(isFacingTarget(d.inflictor.get()) ? -hitKnockBackForce : hitKnockBackForce);
}

// Counts blows that follow each other closely and starts again at 1 after a pause. With a reset
// time of 2 s, blows at 1.0, 2.5 and 5.0 s, the first after a pause, count 1, 2 and 1.
void PlayerCombat::UpdateHitCounter() {
    if (Time::time() - LastHitTime < static_cast<float>(hitKnockDownResetTime))
        ++hitKnockDownCount;
    else
        hitKnockDownCount = 1;
    LastHitTime = Time::time();
}

// Takes a blow through its stages: the short immunity after the last hit, the state test, the
// guard, the health loss, then a knock-down or a hit reaction. The order matters, because each
// stage can end the call before the later ones have any effect.
void PlayerCombat::Hit(DamageObject d, bool /*isDamageByPlayer*/) {
    if (Time::time() < LastHitTime + hitThreshold) return;
    if (!In(HitableStates)) return;
    // Drops a Ready still waiting from an earlier hit, which would cut the new reaction short, and
    // a pick-up that has not happened yet.
    CancelInvoke();
    ShakeCamera(0.05f, 0.1f);
    if (State() == UNITSTATE::DEFEND && !d.DefenceOverride() &&
        (isFacingTarget(d.inflictor.get()) || blockAttacksFromBehind)) {
        // A blocked blow ends here, before the counter and LastHitTime, so it adds nothing toward
        // a knock-down and gives no immunity against the next one.
        Defend(d);
        return;
    }
    SetAnimBool("Defend", false);
    UpdateHitCounter();
    LastHitTime = Time::time();
    if (animator) animator->ShowHitEffect();
    auto* hub = PCSCInstance();
    if (HealthSystem* health = hub ? hub->healthSystem.get() : nullptr) {
        health->SubstractHealth(d.damage(), false);
        if (health->CurrentHp == 0) return;  // death follows through the health store
    }
    const bool shooting = d.damageObject_DC && d.damageObject_DC->isShootingModeDamage;
    const bool grounded = isGrounded();
    // A knock-down follows enough quick hits, a hit in the air, or a record that asks for one.
    // Shooting damage does not cause it, and a player already knocked down does not start a second
    // one.
    if (!shooting && (hitKnockDownCount >= knockdownHitCount || !grounded || d.knockDown()) &&
        isActiveAndEnabled() && State() != UNITSTATE::KNOCKDOWN) {
        hitKnockDownCount = 0;
        StopCoroutine(knockDownRoutine_);
        knockDownRoutine_ = StartCoroutine(KnockDownSequence(d));
        PlayAtPlayer(d.hitSFX(), kSoundRaise);
        PlayAtPlayer(knockdownVoiceSFX, kSoundRaise);
        return;
    }
    SetAnimTrigger("Hit");
    SetAnimFloat("HitIndex", static_cast<float>(d.hitType()));
    SetState(UNITSTATE::HIT);
    PlayerMovement* movement = playerMovementComponent();
    const bool stick = movement && movement->inputDirection.sqrMagnitude() > 0.0f;
    // The push applies only to a player standing on the ground with the stick at rest, so it does
    // not fight the player's own movement.
    if (grounded && !stick && !shooting && animator)
        animator->AddForce(isFacingTarget(d.inflictor.get()) ? -kHitPushBack : kHitPushBack);
    PlayAtPlayer(d.hitSFX(), kSoundRaise);
    PlayAtPlayer(hitVoiceSFX, kSoundRaise);
    // A further hit cancels this call and schedules a new one, so the recovery time counts from
    // the last hit taken.
    Invoke("Ready", hitRecoveryTime);
}

// Plays a knock-down from launch through flight, landing slide and lying still to standing up. The
// waits in the KNOCKDOWN part are followed by the down() test, which ends the sequence without
// touching a state set by something else.
Coroutine PlayerCombat::KnockDownSequence(DamageObject d) {
    Ref<GameObject> inflictor = d.inflictor;
    SetState(UNITSTATE::KNOCKDOWN);
    if (animator) animator->StopAllCoroutines();
    co_await WaitForFixedUpdate();
    // Something else (death, the ragdoll, a mode switch) took the unit state over: leave it to that.
    auto down = [this] { return !isDead && State() == UNITSTATE::KNOCKDOWN; };
    if (!down()) co_return;
    if (inflictor) TurnTo(inflictor->transform());
    if (PlayerMovement* movement = playerMovementComponent()) movement->jumpInProgress = false;
    SetAnimTrigger("KnockDown_Up");
    const float k = d.knockBackForce();
    // The launch is renewed for at most ten physics steps and stops as soon as the player leaves
    // the ground.
    for (int counter = 0; isGrounded() && counter <= 9; ++counter) {
        Vector3 u =
            inflictor ? inflictor->transform()->position() - transform()->position() : transform()->forward();
        u = u.magnitude() > 1e-5f ? u.normalized() : Vector3::zero();
        // The direction points to the attacker, so the minus signs throw the player away from it.
        // Without an attacker the player's own forward is used, which throws the player backward.
        SetVelocity(Vector3(-u.x * k, KnockdownUpForce - u.y * k, -u.z * k));
        co_await WaitForFixedUpdate();
        if (!down()) co_return;
    }
    // The flight: up, then down to the ground; a body that never leaves or never lands (kinematic, stuck
    // on a ledge) does not keep the player down for ever.
    const float airDeadline = Time::time() + kKnockDownAirTimeout;
    while (rb && rb->velocity().y >= 0.0f && Time::time() < airDeadline) {
        co_await WaitForFixedUpdate();
        if (!down()) co_return;
    }
    SetAnimTrigger("KnockDown_Down");
    // Shares its deadline with the rise, so both phases together stay within kKnockDownAirTimeout.
    while (!isGrounded() && Time::time() < airDeadline) {
        co_await WaitForFixedUpdate();
        if (!down()) co_return;
    }
    SetAnimTrigger("KnockDown_End");
    ShakeCamera(0.05f, 0.25f);
    if (animator) animator->ShowDustEffectLand();
    PlayAtPlayer(dropSFX, 0.0f);
    const Vector3 start = rb ? rb->velocity() : Vector3::zero();
    // The parameter grows at twice real time, so the slide lasts about half a second. A ground
    // speed of 4 m/s is down to 2 halfway through. The vertical part starts one gravity step below
    // the current speed and fades toward it.
    for (float t = 0.0f; t < 1.0f; t += Time::deltaTime() * 2.0f) {
        const float vy = rb ? rb->velocity().y : 0.0f;
        const float fall = vy + Physics::gravity().y * Time::fixedDeltaTime();
        SetVelocity(
            Vector3(Mathf::Lerp(start.x, 0.0f, t), Mathf::Lerp(fall, vy, t), Mathf::Lerp(start.z, 0.0f, t)));
        co_await NextFrame();
        if (!down()) co_return;
    }
    SetVelocity(Vector3::zero());
    co_await WaitForSeconds(KnockdownTimeout);
    if (!down()) co_return;
    SetAnimTrigger("StandUp");
    SetState(UNITSTATE::STANDUP);
    co_await WaitForSeconds(KnockdownStandUpTime);
    // down() would fail here because the state has moved on to STANDUP, so that state is tested
    // directly. A hit while getting up keeps its own state.
    if (isDead || State() != UNITSTATE::STANDUP) co_return;
    SetState(UNITSTATE::IDLE);
}

// Runs once. isDead is what input, runs and Ready test afterwards, so it is set first. Stopping
// the coroutines ends a run or knock-down in progress, and CancelInvoke keeps a waiting Ready from
// firing. The zero velocity is still applied by the next FixedUpdate.
void PlayerCombat::Death() {
    if (isDead) return;
    isDead = true;
    StopAllCoroutines();
    if (animator) animator->StopAllCoroutines();
    CancelInvoke();
    SetVelocity(Vector3::zero());
    PlayAtPlayer(deathVoiceSFX, kSoundRaise);
    SetAnimBool("Death", true);
    // The brawler enemies are told through their manager once it is in the game.
}

// ---- hand weapons --------------------------------------------------------------------------------

void PlayerCombat::ItemOutOfRange(GameObject* item) {
    // The item is compared first, so leaving one item's range does not forget another that came
    // into range meanwhile.
    if (itemInRange.get() == item) itemInRange = nullptr;
}

void PlayerCombat::PickUpItem() {
    if (itemInRange && isGrounded() && !currentWeapon) interactWithItem();
}

void PlayerCombat::interactWithItem() {
    SetAnimTrigger("Pickup");
    SetState(UNITSTATE::PICKUPITEM);
    SetVelocity(Vector3::zero());
    // The item is taken after a short delay, by name. A hit that is not ignored cancels the call,
    // and the item then stays where it is.
    Invoke("pickupItem", 0.2f);
}

void PlayerCombat::pickupItem() {
    // The item may have gone out of range or been destroyed during the delay.
    if (!itemInRange) return;
    if (auto* pickup = itemInRange->GetComponent<WeaponPickup>()) pickup->OnPickup(gameObject());
}

void PlayerCombat::equipWeapon(const Weapon& weapon) {
    // The old weapon is dropped before the copy is made, because the assignment would lose the
    // reference to its model.
    if (currentWeapon) UnEquipWeapon();
    // The player's own copy: wear and the break sound written into its record stay with the player.
    currentWeapon = weapon;
    currentWeapon->damageObject.inflictor = gameObject();
    GameObject* model = nullptr;
    if (const GameObject* original = weapon.playerHandPrefab.get()) {
        // Without a weapon bone the model hangs on the player's own transform.
        Transform* bone = weaponBone();
        model = Object::Instantiate(original, bone ? bone : transform());
    }
    // Never the pick-up's template: only a model made for the hand is the player's to drop or destroy.
    currentWeapon->playerHandPrefab = model;
}

void PlayerCombat::UnEquipWeapon() {
    if (!currentWeapon) return;
    if (GameObject* model = currentWeapon->playerHandPrefab.get()) {
        // The model leaves the hand and becomes a loose physics object. A collider and a body are
        // added only where the prefab has none, and the model goes after kWeaponDropLifetime.
        model->transform()->SetParent(nullptr, true);
        if (!model->GetComponent<BoxCollider>()) model->AddComponent<BoxCollider>();
        if (!model->GetComponent<Rigidbody>()) model->AddComponent<Rigidbody>();
        Object::Destroy(model, kWeaponDropLifetime);
    }
    currentWeapon.reset();
}

void PlayerCombat::UseWeapon() {
    if (isGrounded() && currentWeapon) useCurrentWeapon();
}

void PlayerCombat::CheckToShoot(const std::string& action) {
    const float radius = currentWeapon && currentWeapon->weaponName == "Gun" ? range * 2.5f : range;
    // A target that is not an attackable enemy within the radius is dropped. The swing itself
    // needs no target and goes ahead without one.
    if (currentTarget) {
        auto* enemy = currentTarget->gameObject()->GetComponent<EnemyAI>();
        if (!enemy || !TargetsController::IsAttackable(enemy) ||
            Vector3::Distance(transform()->position(), currentTarget->position()) > radius)
            currentTarget = nullptr;
    }
    if (!currentTarget)
        if (auto* targets = targetsControllers())
            currentTarget = targets->FindTargetInRangeCameraFruwstomOptimized(radius, LayerMask(targetLayer));
    PlayerMovement* movement = playerMovementComponent();
    if ((movement && movement->isMovingTowardsTarget) || State() == UNITSTATE::ATTACK) return;
    if (movement && movement->inputDirection.sqrMagnitude() > 0.0f) return;  // no swing while moving
    // Turns at the movement's own speed and not at once; useCurrentWeapon makes the immediate turn
    // when the weapon is used.
    if (currentTarget)
        if (auto* advance = Advance())
            advance->TurnToTargetDirection(currentTarget.get(), false,
                                           movement ? movement->turnSpeed() : kTurnAtOnce);
    OnPostInputEvent(action);
}

// Needs a weapon in hand, which UseWeapon checks, as it dereferences currentWeapon. It fills the
// same lastAttack fields as doAttack, so CheckForHit can deliver a weapon blow like any other.
void PlayerCombat::useCurrentWeapon() {
    SetState(UNITSTATE::USEWEAPON);
    if (currentTarget)
        TurnTo(currentTarget.get());
    else if (auto* advance = Advance())
        advance->TurnTowardsCameraDirection(true, kTurnAtOnce);
    SetVelocity(Vector3::zero());
    Weapon& weapon = *currentWeapon;
    // Must be set before the record is copied into lastAttack, so that the target learns who
    // struck it.
    weapon.damageObject.inflictor = gameObject();
    lastAttackInput = "WeaponAttack";
    lastAttackTime = Time::time();
    lastAttack = weapon.damageObject;
    if (!lastAttack.animTrigger().empty()) SetAnimTrigger(lastAttack.animTrigger());
    if (!weapon.useSound.empty()) GlobalAudioPlayer::PlaySFX(weapon.useSound);
    if (weapon.degenerateType == DEGENERATETYPE::DEGENERATEONUSE) {
        weapon.useWeapon();
        // Removal waits for the length of the swing, so the model stays in the hand while the
        // animation plays.
        if (weapon.timesToUse == 0) StartCoroutine(destroyCurrentWeapon(lastAttack.duration()));
    } else if (weapon.timesToUse == 1) {
        StartCoroutine(destroyCurrentWeapon(lastAttack.duration()));
    }
}

Coroutine PlayerCombat::destroyCurrentWeapon(float delay) {
    co_await WaitForSeconds(delay);
    // The weapon may have been dropped during the wait, and then there is nothing left to break.
    if (!currentWeapon) co_return;
    if (currentWeapon->degenerateType == DEGENERATETYPE::DEGENERATEONUSE)
        GlobalAudioPlayer::PlaySFX(currentWeapon->breakSound);
    currentWeapon->BreakWeapon();
    // A broken weapon's model is destroyed at once, where UnEquipWeapon leaves a dropped one lying
    // for a while.
    if (GameObject* model = currentWeapon->playerHandPrefab.get()) Object::Destroy(model);
    currentWeapon.reset();
}

static Registrar reg([] {
    using C = PlayerCombat;
    // Ready and pickupItem are also invoked by name in the code above, so these strings and those
    // calls must stay the same.
    Class<C, Behaviour>("PlayerCombat")
        .Field("animator", &C::animator)
        .Field("playerState", &C::playerState)
        .Field("rb", &C::rb)
        .Field("hitZRange", &C::hitZRange)
        .Field("doUpdateComboRandomly", &C::doUpdateComboRandomly)
        .Field("currentlyUnlockCombos", &C::currentlyUnlockCombos)
        .Field("combatComboStartingListIndexInAnimator", &C::combatComboStartingListIndexInAnimator)
        .Field("currentCombatComboListIndex", &C::currentCombatComboListIndex)
        .Field("PunchCombos", &C::PunchCombos)
        .Field("KickCombo", &C::KickCombo)
        .Field("JumpKickData", &C::JumpKickData)
        .Field("GroundPunchData", &C::GroundPunchData)
        .Field("GroundKickData", &C::GroundKickData)
        .Field("RunningPunch", &C::RunningPunch)
        .Field("RunningKick", &C::RunningKick)
        .Field("blockAttacksFromBehind", &C::blockAttacksFromBehind)
        .Field("comboContinueOnHit", &C::comboContinueOnHit)
        .Field("resetComboChainOnChangeCombo", &C::resetComboChainOnChangeCombo)
        .Field("invulnerableDuringJump", &C::invulnerableDuringJump)
        .Field("hitRecoveryTime", &C::hitRecoveryTime)
        .Field("hitThreshold", &C::hitThreshold)
        .Field("hitKnockBackForce", &C::hitKnockBackForce)
        .Field("GroundAttackDistance", &C::GroundAttackDistance)
        .Field("handReach", &C::handReach)
        .Field("footReach", &C::footReach)
        .Field("knockdownHitCount", &C::knockdownHitCount)
        .Field("KnockdownTimeout", &C::KnockdownTimeout)
        .Field("KnockdownUpForce", &C::KnockdownUpForce)
        .Field("KnockbackForce", &C::KnockbackForce)
        .Field("KnockdownStandUpTime", &C::KnockdownStandUpTime)
        .Field("knockdownVoiceSFX", &C::knockdownVoiceSFX)
        .Field("hitVoiceSFX", &C::hitVoiceSFX)
        .Field("deathVoiceSFX", &C::deathVoiceSFX)
        .Field("defenceHitSFX", &C::defenceHitSFX)
        .Field("dropSFX", &C::dropSFX)
        .Field("hitKnockDownResetTime", &C::hitKnockDownResetTime)
        .Field("EnvironmentLayer", &C::EnvironmentLayer)
        .Field("AttackStates", &C::AttackStates)
        .Field("HitableStates", &C::HitableStates)
        .Field("DefendStates", &C::DefendStates)
        .Field("MovementStates", &C::MovementStates)
        .Field("range", &C::range)
        .Field("breakableRange", &C::breakableRange)
        .Field("runningStartDistanceTowardsEnemy", &C::runningStartDistanceTowardsEnemy)
        .Field("timeDelayBeforeRunningAttack", &C::timeDelayBeforeRunningAttack)
        .Field("canSlashToAttack", &C::canSlashToAttack)
        .Field("distanceToAttack", &C::distanceToAttack)
        .Field("distanceToLoseTempTargetSemiAutoMode", &C::distanceToLoseTempTargetSemiAutoMode)
        .Field("distanceToLoseTempTargetStrafeMode", &C::distanceToLoseTempTargetStrafeMode)
        .Field("targetLayer", &C::targetLayer)
        .Field("breakableTargetLayer", &C::breakableTargetLayer)
        .Field("aimTowardsTarget", &C::aimTowardsTarget)
        .Field("rayToGroundDistance", &C::rayToGroundDistance)
        .Method("Ready", &C::Ready)
        .Method("CheckForHit", &C::CheckForHit)
        .Method("pickupItem", &C::pickupItem)
        .Method("PickUpItem", &C::PickUpItem)
        .Method("UseWeapon", &C::UseWeapon)
        .Method("UnEquipWeapon", &C::UnEquipWeapon)
        .Method("UpdateCurrentComboNumber", &C::UpdateCurrentComboNumber)
        .Method("UpdateCurrentComboNumberPending", &C::UpdateCurrentComboNumberPending)
        .Method("UpdateComboNumberFromInspector", &C::UpdateComboNumberFromInspector)
        .Method("Death", &C::Death);
});

}  // namespace game
