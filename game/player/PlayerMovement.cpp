/*
 * Turns stick and button events into motion of the player's rigid body and parameters for the
 * animator. The input handlers only record intent (a direction, a pending jump); FixedUpdate acts
 * on it, in the order ground check, jumps, landing, target lookup, move, camera, turn. The unit
 * state held by the hub is the shared switch: it decides whether moving and turning are allowed,
 * and jumps, landings and ground moves write it back. The melee combat steers the same body
 * through isMovingTowardsTarget, isSlashingTowardsTarget and directionToMoveTowards. Several steps
 * end early, so moving a block in FixedUpdate changes which later blocks still run.
 */
#include "game/player/PlayerMovement.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/core/Reflect.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "game/ai/audio/GlobalAudioPlayer.h"
#include "game/ai/enemies/EnemyAI.h"
#include "game/combat/melee/PlayerCombat.h"
#include "game/combat/melee/UnitAnimator.h"
#include "game/combat/melee/UnitState.h"
#include "game/core/camera/CM_CameraController.h"
#include "game/core/input/InputsHandler.h"
#include "game/core/state/GameStateController.h"
#include "game/core/state/PlayerCharacterScriptsContainer.h"
#include "game/core/time_audio/TimeManager.h"
#include "game/player/PlayerAdvanceController.h"

namespace game {

namespace {
bool Contains(const std::vector<UNITSTATE>& states, UNITSTATE s) {
    return std::find(states.begin(), states.end(), s) != states.end();
}
}  // namespace

// Prefers the container on this object and falls back to the shared instance. Both can be absent,
// so callers test the result before using it.
PlayerCharacterScriptsContainer* PlayerMovement::Hub() const {
    if (auto* own = GetComponent<PlayerCharacterScriptsContainer>()) return own;
    return PlayerCharacterScriptsContainer::Instance();
}

// Without a hub or unit state this reports IDLE, which is in the default MovementStates, so
// movement still runs on a bare character.
UNITSTATE PlayerMovement::State() const {
    auto* hub = Hub();
    return hub && hub->unitState ? hub->unitState->currentState : UNITSTATE::IDLE;
}

void PlayerMovement::SetUnitState(UNITSTATE s) {
    if (auto* hub = Hub())
        if (hub->unitState) hub->unitState->SetState(s);
}

// Only a component that was found is cached; while the hub has none, the lookup is repeated on the
// next call.
PlayerCombat* PlayerMovement::playerCombatComponent() {
    if (!_playerCombatComponent)
        if (auto* hub = Hub()) _playerCombatComponent = hub->playerCombat.get();
    return _playerCombatComponent.get();
}

bool PlayerMovement::AttackPressRecent() {
    auto* combat = playerCombatComponent();
    return combat && combat->lastAttackButtonPressedTime != 0.0f;
}

// A target without an EnemyAI counts as not engaged, so the player neither strafes around it nor
// turns to it.
bool PlayerMovement::TargetEngaged() const {
    return tempCurrentTarget && tempEnemyAI &&
           !Contains(tempEnemyAI->NoTacticsStates, tempEnemyAI->enemyState()) && !tempEnemyAI->isDead();
}

CombatControllerType PlayerMovement::combatControllerType() const {
    auto* state = GameStateController::Instance();
    return state ? state->combatControllerType : CombatControllerType::SemiAutoFighting;
}

void PlayerMovement::SetBool(const char* parameter, bool v) {
    if (auto* hub = Hub())
        if (hub->unitAnimator) hub->unitAnimator->SetAnimatorBool(parameter, v);
}
void PlayerMovement::SetFloat(const char* parameter, float v) {
    if (auto* hub = Hub())
        if (hub->unitAnimator) hub->unitAnimator->SetAnimatorFloat(parameter, v);
}
void PlayerMovement::SetTrigger(const char* parameter) {
    if (auto* hub = Hub())
        if (hub->unitAnimator) hub->unitAnimator->SetAnimatorTrigger(parameter);
}

// A kinematic body is left alone. The ragdoll makes the main body kinematic, so a move requested
// meanwhile has no effect on it.
void PlayerMovement::SetVelocity(Vector3 v) {
    if (body_ && !body_->isKinematic()) body_->SetVelocity(v);
}

// The hub's body and capsule take precedence; components on this object only fill in what the hub
// did not supply.
void PlayerMovement::Awake() {
    if (auto* hub = Hub()) {
        body_ = hub->_rigidBody;
        capsule_ = hub->capsuleCollider;
    }
    if (!body_) body_ = GetComponent<Rigidbody>();
    if (!capsule_) capsule_ = GetComponent<CapsuleCollider>();
}

// The listener ids are kept because OnDisable needs them to unsubscribe. The animator layers are
// not written here but flagged for the next Update.
void PlayerMovement::OnEnable() {
    directionListener_ = InputsHandler::onDirectionInputEvent.AddListener(
        this, [this](Vector2 dir, bool doubleTap) { OnDirectionInputEvent(dir, doubleTap); });
    inputListener_ = InputsHandler::OnInputEvent.AddListener(
        this, [this](std::string action, BUTTONSTATE state) { OnInputEvent(action, state); });
    doUpdateAnimatorLayers = true;
}

// The callbacks capture this object, so leaving them registered would let input keep changing
// direction and jump flags while the component is disabled.
void PlayerMovement::OnDisable() {
    InputsHandler::onDirectionInputEvent.RemoveListener(directionListener_);
    InputsHandler::OnInputEvent.RemoveListener(inputListener_);
    directionListener_ = inputListener_ = 0;
}

void PlayerMovement::SetAnimatorLayer() {
    auto* hub = Hub();
    PlayerAdvanceController* advance = hub ? hub->playerAdvanceController.get() : nullptr;
    if (!advance) return;
    advance->stateToSetToAnimator = CurrentPlayerStateEnum::TPCombatMode;
    advance->doApplyRootMotion = true;
    advance->layersToEnable = layersToEnable;
    advance->UpdateLayers();
}

void PlayerMovement::Update() {
    if (doUpdateAnimatorLayers) {
        SetAnimatorLayer();
        doUpdateAnimatorLayers = false;
    }
    // Other code can raise this public threshold to hold back turning toward the velocity; it then
    // sinks back to 0.2 at 3 units per second. Raised to 3.2, it needs one second. GroundMove
    // resets it at once when the player moves.
    rigidBodyVelocityRotationThreashhold =
        Mathf::MoveTowards(rigidBodyVelocityRotationThreashhold, 0.2f, 3.0f * Time::deltaTime());
}

// A null collider counts as the character's own, so callers skip it without a check. Walking up
// the parents also catches colliders on child objects, such as limbs.
bool PlayerMovement::IsOwnCollider(const Collider* c) const {
    if (!c) return true;
    for (const Transform* t = c->transform(); t; t = t->parent())
        if (t == transform()) return true;
    return false;
}

bool PlayerMovement::IsGroundedCheck() {
    const Vector3 p = transform()->position();
    const float radius = capsule_ ? capsule_->radius : 0.3f;
    const Vector3 center = capsule_ ? capsule_->center : Vector3(0, 0.9f, 0);
    const Vector3 up = transform()->up();
    // The lower sphere's centre is at radius - groundCheckDistance above the feet, so its lowest
    // point is groundCheckDistance below them. With radius 0.3 and distance 0.1 the centre is at
    // 0.2 and the bottom at -0.1. A larger distance reports ground earlier when landing and later
    // when taking off.
    auto found = Physics::OverlapCapsule(p + center, p + up * (radius - groundCheckDistance), radius,
                                         CollisionLayer, QueryTriggerInteraction::Ignore);
    bool grounded = false;
    for (Collider* c : found)
        if (!IsOwnCollider(c)) grounded = true;
    // Stored for OnInputEvent, which arrives between physics steps and uses it to tell a first
    // jump from a double jump.
    _isGrounded = grounded;
    return grounded;
}

// Maps the stick onto the camera's right and forward axes and drops the vertical part, so looking
// up or down gives no lift. Without a main camera the world axes are used. A stick near zero
// yields a zero vector, which the air move turns into no horizontal speed.
Vector3 PlayerMovement::MoveDirection() const {
    const Vector2 in = inputDirection.magnitude() > 1e-5f ? inputDirection.normalized() : Vector2();
    Vector3 forward = Vector3::forward(), right = Vector3::right();
    auto* cameras = CM_CameraController::Instance();
    if (cameras && cameras->mainCamera) {
        forward = cameras->mainCamera->transform()->forward();
        right = cameras->mainCamera->transform()->right();
    }
    Vector3 d = right * in.x + forward * in.y;
    d.y = 0.0f;
    return d;
}

bool PlayerMovement::WallInFront(Vector3 moveDirection) {
    if (!doConsiderWallCollision) return false;
    Vector3 ahead(moveDirection.x, 0.0f, moveDirection.z);
    // With no direction the offset is zero and the sphere tests the place where the body stands.
    ahead = ahead.magnitude() > 1e-5f ? ahead.normalized() : Vector3::zero();
    // The sphere's centre is raised by radius + 0.1, so its bottom is 0.1 m above the feet and a
    // flat floor is not taken for a wall, even if it shares the layer.
    const float radius = capsule_ ? capsule_->radius : 0.3f;
    // Ahead of the body, not behind it: the sphere sits lookAheadDistance along where the body goes.
    const Vector3 centre =
        transform()->position() + Vector3::up() * (radius + 0.1f) + ahead * lookAheadDistance;
    for (Collider* c : Physics::OverlapSphere(centre, radius, WallsLayer, QueryTriggerInteraction::Ignore))
        if (!IsOwnCollider(c) && (WallsLayer & (1 << c->gameObject()->layer))) return true;
    return false;
}

void PlayerMovement::SetMovementSpeedInAnimator(float speed, float scaled) {
    SetFloat("MovementSpeed", speed);
    // Maps the 0 to 1 share of full speed onto 0.25 to 1: standing gives 0.25, half speed 0.625,
    // full speed 1.
    SetFloat("MovementSpeedScaledToOne", 0.25f + 0.75f * scaled);
}

// Drops attack triggers that are set but not yet consumed, so that a punch queued before take-off
// does not play during or after the jump.
void PlayerMovement::ResetAttackTriggers() {
    if (auto* hub = Hub())
        if (hub->animator) {
            hub->animator->ResetTrigger("Punch");
            hub->animator->ResetTrigger("JumpKick");
        }
    SetBool("JumpKickActive", false);
}

void PlayerMovement::FixedUpdate() {
    auto* hub = Hub();
    const bool grounded = IsGroundedCheck();
    if (hub && hub->unitAnimator) SetBool("Run", State() == UNITSTATE::RUN);

    if (Contains(MovementStates, State()) && !isDead) {
        // Defending ends the whole step: no move, turn, camera change or target refresh happens,
        // and a pending jump stays pending until the state changes.
        if (State() == UNITSTATE::DEFEND) return;
        // Jumps are handled before landing and moving, and they end the step. If the ground move
        // ran afterwards with the stick released, it would put the state straight back to IDLE and
        // lose JUMPING.
        if (JumpNextFixedUpdate) {
            ResetAttackTriggers();
            Jump(1.0f);
            return;
        }
        if (doubleJumpNextFixedUpdate) {
            ResetAttackTriggers();
            DoubleJump();
            return;
        }
        // A jump that has only just left the ground still overlaps it; it lands once it is falling.
        const bool rising = body_ && body_->velocity().y > 0.1f;
        // Landing needs one of the jump flags, so walking off a ledge and touching down does not
        // pass through LAND. CancelJump clears the first flag, and with it the landing of a single
        // jump.
        if ((jumpInProgress || doubleJumpInProgress) && grounded && !rising) {
            HasLanded();
            return;
        }
        // LAND lasts landRecoveryTime, 0.1 s by default. GroundMove returns at once in that state,
        // so this line is what hands control back to the player.
        if (State() == UNITSTATE::LAND && Time::time() - landTime > landRecoveryTime)
            SetUnitState(UNITSTATE::IDLE);
        SetBool("isGrounded", grounded);
        if (grounded) {
            SetBool("Falling", false);
            if (isGliding) DisableGliding();
        }
    }

    PlayerCombat* combat = playerCombatComponent();
    if (!isDead) {
        // Refreshed before the move and the turn, which both depend on it. After death the last
        // target is kept.
        tempCurrentTarget = combat ? combat->currentTarget.get() : nullptr;
        tempEnemyAI = tempCurrentTarget ? tempCurrentTarget->GetComponent<EnemyAI>() : nullptr;
    }
    const bool engaged = TargetEngaged();
    // Strafing needs both the strafe setting and an engaged enemy; otherwise the step counts as
    // semi-automatic. The input handlers read this result later, so they follow the last physics
    // step.
    tempMovementType = combatControllerType() == CombatControllerType::StrafeFighting && engaged
                           ? CombatControllerType::StrafeFighting
                           : CombatControllerType::SemiAutoFighting;
    SetFloat("MovementType", static_cast<float>(tempMovementType));

    const Vector3 d = MoveDirection();
    // Chosen from the state before the move runs; a change to RUN or IDLE made by GroundMove
    // affects the speed from the next step.
    const float s = State() == UNITSTATE::RUN ? runSpeed : walkSpeed;
    if (Contains(MovementStates, State()) && !isDead) {
        if (grounded)
            GroundMove(d, s);
        else
            AirMove(d, s);
    }

    if (auto* cameras = CM_CameraController::Instance())
        cameras->SetCurrentCameraState(combat && combat->currentTarget ? CameraState::TPSimpleCamera_Combat
                                       : inputDirection.sqrMagnitude() > 0.0f
                                           ? CameraState::TPSimpleCamera_Running
                                           : CameraState::TPSimpleCamera);

    if (Contains(RotationStates, State()) && !isDead) Turn(engaged);
}

// Picks one of three ways to turn: snap to the target, ease toward it, or follow the body's
// velocity. The strafe branch tests the setting itself and returns, so the order of the tests
// below applies to the semi-automatic style only.
void PlayerMovement::Turn(bool engaged) {
    auto* hub = Hub();
    PlayerAdvanceController* advance = hub ? hub->playerAdvanceController.get() : nullptr;
    if (!advance) return;
    const bool striking = State() == UNITSTATE::PUNCH || State() == UNITSTATE::ATTACK;
    const bool stick = inputDirection.sqrMagnitude() > 0.0f;
    auto faceTargetAtOnce = [&] { advance->TurnToTargetDirection(tempCurrentTarget.get(), true, 10.0f); };
    auto followVelocity = [&] {
        advance->TurnToRigidBodyDirection(rigidBodyVelocityRotationThreashhold, false, turnSpeed());
    };
    if (combatControllerType() == CombatControllerType::StrafeFighting) {
        // Strafing keeps facing the locked enemy while moving around it.
        if (!engaged)
            followVelocity();
        else if (striking)
            faceTargetAtOnce();
        else
            advance->TurnToTargetDirection(tempCurrentTarget.get(), false, turnSpeed());
        return;
    }
    // A strike at an engaged enemy outranks the stick, so blows face the enemy while the player
    // steers. Otherwise the stick wins, and an engaged enemy is faced only when the stick is at
    // rest.
    if (striking && engaged)
        faceTargetAtOnce();
    else if (stick)
        followVelocity();
    else if (engaged)
        faceTargetAtOnce();
}

// Tries four cases in order of priority: dash, run to target, stick, standstill. A wall ahead
// rules out the first three, so the body stops sideways and the state becomes IDLE.
void PlayerMovement::GroundMove(Vector3 d, float s) {
    if (State() == UNITSTATE::LAND) return;
    const float gravityStep = Physics::gravity().y * Time::fixedDeltaTime();
    const bool stick = inputDirection.sqrMagnitude() > 0.0f;
    const bool wall = WallInFront(d);
    const Vector3 v = body_ ? body_->velocity() : Vector3::zero();
    // A dash outranks the stick. The velocity is not written here, so whatever set it stays in
    // charge; only the animator and the state follow.
    if (isSlashingTowardsTarget && !wall) {
        SetMovementSpeedInAnimator(v.magnitude(), 1.0f);
        rigidBodyVelocityRotationThreashhold = 0.2f;
        SetUnitState(UNITSTATE::WALK);
    } else if (isMovingTowardsTarget && !stick && !wall) {
        // The melee combat runs the player to its target at the velocity it chose.
        PlayerCombat* combat = playerCombatComponent();
        // The whole vector is taken over, including its vertical part, and no gravity step is
        // added. Without a combat component the player stands still.
        const Vector3 next = combat ? combat->directionToMoveTowards : Vector3::zero();
        SetVelocity(next);
        const float speed = Vector3(next.x, 0, next.z).magnitude();
        SetMovementSpeedInAnimator(speed, s > 0 ? speed / s : 0.0f);
        rigidBodyVelocityRotationThreashhold = 0.2f;
        SetUnitState(UNITSTATE::RUN);
    } else if (stick && !wall) {
        // Only the horizontal part is replaced; the vertical speed carries on with one gravity
        // step added. With a direction of length 1 and walkSpeed 3, the speed is 3 and the scaled
        // value 3 / 3 = 1. The state is not touched, so a player in RUN stays in RUN while the
        // stick is held.
        const Vector3 next(s * d.x, v.y + gravityStep, s * d.z);
        SetVelocity(next);
        const float speed = Vector3(next.x, 0, next.z).magnitude();
        SetMovementSpeedInAnimator(speed, s > 0 ? speed / s : 0.0f);
        rigidBodyVelocityRotationThreashhold = 0.2f;
    } else {
        SetVelocity(Vector3(0, v.y + gravityStep, 0));
        SetMovementSpeedInAnimator(0, 0);
        // This is what ends RUN: once the stick is released or a wall is met, the next step is
        // back at walkSpeed.
        SetUnitState(UNITSTATE::IDLE);
    }
    SetBool("Run", State() == UNITSTATE::RUN);
}

// Runs in steps without ground contact. The horizontal speed is set directly from the stick, so
// with no wall ahead, letting go in mid-air stops the sideways travel.
void PlayerMovement::AirMove(Vector3 d, float s) {
    const Vector3 v = body_ ? body_->velocity() : Vector3::zero();
    // The limit of 0.1 matches the rising test in FixedUpdate, so a body still going up from a
    // jump neither shows the fall nor starts a glide.
    if (v.y < 0.1f && State() != UNITSTATE::KNOCKDOWN) {
        SetBool("Falling", true);
        GlideCheck();
    }
    if (WallInFront(d)) return;
    float vy = v.y;
    // Gliding switches the body's own gravity off, so this share is the downward pull instead.
    // With gravity -9.8, a share of 0.6 and a 0.02 s step, the fall speeds up by about 0.12 m/s
    // per step.
    if (isGliding) vy += Time::fixedDeltaTime() * glidingDownwardForce * Physics::gravity().y;
    SetVelocity(Vector3(s * d.x, vy, s * d.z));
}

void PlayerMovement::Jump(float extraJumpForce) {
    SetUnitState(UNITSTATE::JUMPING);
    JumpNextFixedUpdate = false;
    jumpInProgress = true;
    const Vector3 v = body_ ? body_->velocity() : Vector3::zero();
    // The vertical speed is replaced, not added to, so the height does not depend on how the body
    // was moving. Horizontal speed is kept.
    SetVelocity(Vector3(v.x, JumpForce * extraJumpForce, v.z));
    SetBool("JumpInProgress", true);
    SetBool("Run", false);
    SetTrigger("JumpUp");
    if (auto* hub = Hub())
        if (hub->unitAnimator) hub->unitAnimator->ShowDustEffectJump();
    if (!jumpUpVoice.empty()) GlobalAudioPlayer::PlaySFXAtPosition(jumpUpVoice, transform()->position());
}

void PlayerMovement::DoubleJump() {
    // Leaving JUMPING is what limits the player to two jumps: OnInputEvent accepts a mid-air press
    // only in that state.
    SetUnitState(UNITSTATE::DoubleJump);
    doubleJumpNextFixedUpdate = false;
    doubleJumpInProgress = true;
    const Vector3 v = body_ ? body_->velocity() : Vector3::zero();
    // Here the push is added to the current vertical speed, so timing matters. With JumpForce 8 it
    // adds 12: falling at 4 m/s gives 8 upward, rising at 2 gives 14.
    SetVelocity(Vector3(v.x, v.y + 1.5f * JumpForce, v.z));
    SetBool("JumpInProgress", true);
    SetBool("Run", false);
    SetTrigger("JumpUpDouble");
    if (!jumpUpVoice.empty()) GlobalAudioPlayer::PlaySFXAtPosition(jumpUpVoice, transform()->position());
}

// Clears both jump flags first, so the next step does not land again, then starts the LAND pause
// by recording landTime.
void PlayerMovement::HasLanded() {
    jumpInProgress = doubleJumpInProgress = false;
    SetUnitState(UNITSTATE::LAND);
    landTime = Time::time();
    SetMovementSpeedInAnimator(0, 0);
    SetBool("JumpInProgress", false);
    SetBool("JumpKickActive", false);
    SetBool("Falling", false);
    if (isGliding) DisableGliding();
    if (auto* hub = Hub())
        if (hub->unitAnimator) hub->unitAnimator->ShowDustEffectLand();
    GlobalAudioPlayer::PlaySFX("FootStep");
    if (!jumpLandVoice.empty()) GlobalAudioPlayer::PlaySFXAtPosition(jumpLandVoice, transform()->position());
}

void PlayerMovement::ForcedJump(float extraJumpForce) {
    ResetAttackTriggers();
    Jump(extraJumpForce);
}

void PlayerMovement::GlideCheck() {
    // AirMove calls this on every falling step; once the glide has begun, the ray and the setup
    // are skipped.
    if (isGliding) return;
    const Vector3 p = transform()->position();
    const Vector3 down = -transform()->up();
    for (const RaycastHit& h :
         Physics::RaycastAll(p, down, 300.0f, CollisionLayer, QueryTriggerInteraction::Ignore)) {
        if (IsOwnCollider(h.collider)) continue;
        // Takes the first hit that is not part of the character. If the ray finds nothing else
        // within 300 m, the previous height stays in use; the field starts at 50, which is above
        // the default limit of 40.
        distanceFromGround = (p - h.point).magnitude();
        break;
    }
    if (distanceFromGround <= glidingDistanceToActivate) return;
    isGliding = true;
    // AirMove adds its own reduced pull while isGliding is set. DisableGliding must undo this, or
    // the body would stay without gravity.
    if (body_) body_->useGravity = false;
    if (auto* hub = Hub())
        if (hub->playerAdvanceController) hub->playerAdvanceController->SetApplyRootMotion(false);
    // An older routine may still be in its 0.4 s wait from a glide that has ended. Left running,
    // it would find isGliding true again and act for the new glide too early.
    StopCoroutine(glidingCoroutine_);
    glidingCoroutine_ = StartCoroutine(GlideRoutine());
}

Coroutine PlayerMovement::GlideRoutine() {
    SetBool("JumpKickActive", false);
    co_await WaitForSeconds(0.4f);
    // DisableGliding does not stop this routine, so the flag is read again after the wait. A glide
    // that ended within 0.4 s writes false here and leaves the glider hidden and time unslowed.
    SetBool("Gliding", isGliding);
    if (!isGliding) co_return;
    if (auto* hub = Hub())
        if (hub->playerAdvanceController) hub->playerAdvanceController->SetApplyRootMotion(false);
    SetBool("JumpKickActive", false);
    if (GlidderObject) GlidderObject->SetActive(true);
    if (auto* time = TimeManager::Instance()) time->DoSlowmotionWithDelay(0.2f, 1.0f);
}

void PlayerMovement::DisableGliding() {
    isGliding = false;
    SetBool("Gliding", false);
    if (GlidderObject) GlidderObject->SetActive(false);
    if (body_) body_->useGravity = true;
    if (auto* hub = Hub())
        if (hub->playerAdvanceController) hub->playerAdvanceController->SetApplyRootMotion(true);
}

// OnDisable only removes the listeners. Disabling the component directly in mid-glide would leave
// gravity off and the glider visible.
void PlayerMovement::PreDisable() {
    if (isGliding) DisableGliding();
    SetEnabled(false);
}

// FixedUpdate keeps running after death, but the flag shuts off moving, turning and new input, and
// freezes the melee target.
void PlayerMovement::Death() {
    isDead = true;
    if (body_ && !body_->isKinematic()) body_->SetVelocity(Vector3::zero());
}

void PlayerMovement::OnDirectionInputEvent(Vector2 dir, bool /*doubleTapActive*/) {
    dir = dir.magnitude() > 1e-5f ? dir.normalized() : Vector2();
    // An attack press clears the stick, so the player stops steering during a strike; the target
    // is kept because this returns before it is dropped.
    if (AttackPressRecent()) {
        inputDirection = Vector2();
        return;
    }
    if (dir.sqrMagnitude() > 0.0f && combatControllerType() == CombatControllerType::SemiAutoFighting) {
        // Steering drops the melee target in the semi-automatic style.
        isMovingTowardsTarget = false;
        // This comes before the state check below, so steering releases the target even in states
        // that do not allow movement, such as a punch.
        if (auto* combat = playerCombatComponent()) combat->currentTarget = nullptr;
    }
    // Outside these states inputDirection keeps its earlier value; it is not reset to zero.
    if (!Contains(MovementStates, State()) || isDead) return;
    if (tempMovementType == CombatControllerType::StrafeFighting) {
        // Strafing animates the body's own motion, seen from the character.
        Vector3 v = body_ ? body_->velocity().normalized() : Vector3::zero();
        v.y = 0.0f;
        const Vector3 local = transform()->InverseTransformDirection(v);
        // The limit is on the squared length, so horizontal parts below about 0.22 of the unit
        // velocity count as standing. A body falling straight down has almost none, and both
        // parameters become 0.
        const bool still = Vector3(local.x, 0, local.z).sqrMagnitude() < 0.05f;
        SetFloat("Horizontal", still ? 0.0f : local.x);
        SetFloat("Vertical", still ? 0.0f : local.z);
    } else {
        SetFloat("Horizontal", dir.x);
        SetFloat("Vertical", dir.y);
    }
    inputDirection = dir;
}

// Jump presses only set a flag, and the velocity changes in the next FixedUpdate. On the ground a
// press asks for a jump; in the air it counts only in JUMPING, so after walking off a ledge it
// does nothing.
void PlayerMovement::OnInputEvent(const std::string& action, BUTTONSTATE /*state*/) {
    if (!Contains(MovementStates, State()) || isDead) return;
    if (action == "Jump") {
        if (_isGrounded && State() != UNITSTATE::JUMPING)
            JumpNextFixedUpdate = true;
        else if (!_isGrounded && State() == UNITSTATE::JUMPING)
            doubleJumpNextFixedUpdate = true;
    }
    if (AttackPressRecent()) {
        inputDirection = Vector2();
    } else if (action == "Run" && tempMovementType == CombatControllerType::SemiAutoFighting) {
        // Run also pushes forward, so the player moves without the stick. Only y is set: a
        // direction of (1, 0) becomes (1, 1), which MoveDirection scales to about (0.71, 0.71).
        inputDirection.y = 1.0f;
        SetFloat("Vertical", 1.0f);
        // RunStates is narrower than MovementStates, so pressing run in a jump or while defending
        // does not overwrite that state.
        if (Contains(RunStates, State())) SetUnitState(UNITSTATE::RUN);
    }
}

// Registers the tunable fields and two methods under their string names. Runtime state such as
// isGliding or landTime is left out, and a new field in the class is not registered until it is
// added here.
static Registrar reg([] {
    using C = PlayerMovement;
    Class<C, Behaviour>("PlayerMovement")
        .Field("walkSpeed", &C::walkSpeed)
        .Field("runSpeed", &C::runSpeed)
        .Field("JumpForce", &C::JumpForce)
        .Field("rotationSpeed", &C::rotationSpeed)
        .Field("jumpRotationSpeed", &C::jumpRotationSpeed)
        .Field("lookAheadDistance", &C::lookAheadDistance)
        .Field("doConsiderWallCollision", &C::doConsiderWallCollision)
        .Field("WallsLayer", &C::WallsLayer)
        .Field("landRecoveryTime", &C::landRecoveryTime)
        .Field("groundCheckDistance", &C::groundCheckDistance)
        .Field("CollisionLayer", &C::CollisionLayer)
        .Field("jumpUpVoice", &C::jumpUpVoice)
        .Field("jumpLandVoice", &C::jumpLandVoice)
        .Field("RotationStates", &C::RotationStates)
        .Field("MovementStates", &C::MovementStates)
        .Field("RunStates", &C::RunStates)
        .Field("layersToEnable", &C::layersToEnable)
        .Field("glidingDownwardForce", &C::glidingDownwardForce)
        .Field("glidingDistanceToActivate", &C::glidingDistanceToActivate)
        .Field("GlidderObject", &C::GlidderObject)
        .Method("CancelJump", &C::CancelJump)
        .Method("Death", &C::Death);
});

}  // namespace game
