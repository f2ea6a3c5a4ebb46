/*
 * Walks a character from node to node along its route and holds the reactions that interrupt the
 * walk. Each frame Update probes ground, walls and drops, then WalkOnWayPoint picks the node,
 * turns the body and stores a wanted velocity; the next FixedUpdate hands that velocity to the
 * rigidbody. The unit state on the game object links the steps: arriving sets IDLE, and IDLE near
 * the node is what lets the route advance. Hit, Death and Init change the flags and state that
 * this loop reads.
 */
#include "game/ai/characters/AICharacterMovementController.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/core/Reflect.h"
#include "engine/math/Random.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/ai/audio/GlobalAudioPlayer.h"
#include "game/ai/characters/AIAdvanceController.h"
#include "game/ai/characters/GadgetsIKController.h"
#include "game/ai/characters/WalkerProbes.h"
#include "game/ai/characters/WayPointGroup.h"
#include "game/ai/enemies/EnemyManager.h"
#include "game/combat/melee/UnitAnimator.h"
#include "game/combat/melee/UnitState.h"
#include "game/core/helpers/LumenDebugExtensions.h"
#include "game/core/helpers/MathExtentions.h"
#include "game/core/state/AICharacterScriptsContainer.h"

namespace game {

AICharacterScriptsContainer* AICharacterMovementController::Hub() const {
    return gameObject()->GetComponent<AICharacterScriptsContainer>();
}

// Null without a hub or while its slot is empty, so callers test the result.
AIAdvanceController* AICharacterMovementController::AIAdvanceControllerInstance() const {
    const AICharacterScriptsContainer* hub = Hub();
    return hub ? hub->aIAdvanceController.get() : nullptr;
}

WayPointGroup* AICharacterMovementController::wayPointGroup() const {
    const AICharacterScriptsContainer* hub = Hub();
    return hub ? hub->wayPointGroup.get() : nullptr;
}

Rigidbody* AICharacterMovementController::rb() const { return gameObject()->GetComponent<Rigidbody>(); }

CapsuleCollider* AICharacterMovementController::capsule() const {
    return gameObject()->GetComponent<CapsuleCollider>();
}

UNITSTATE AICharacterMovementController::enemyState() const { return UnitState::Of(gameObject()); }

void AICharacterMovementController::SetEnemyState(UNITSTATE s) { UnitState::Set(gameObject(), s); }

void AICharacterMovementController::Trigger(const std::string& trigger) {
    if (auto* a = gameObject()->GetComponent<UnitAnimator>()) a->SetAnimatorTrigger(trigger);
}

void AICharacterMovementController::Float(const std::string& parameter, float value) {
    if (auto* a = gameObject()->GetComponent<UnitAnimator>()) a->SetAnimatorFloat(parameter, value);
}

// Revival comes first because InitAfterDeath clears the root motion override, and the last line
// then restores the default. An override made on a living character survives a repeated Init.
// About half the characters get doReverseWalk; a value already true is not cleared.
void AICharacterMovementController::Init() {
    if (isDead) InitAfterDeath();
    isInDanger = false;
    if (Random::Range(1, 100) % 2 == 0) doReverseWalk = true;
    if (AIAdvanceController* hub = AIAdvanceControllerInstance()) hub->SetRigidbodyConstraints();
    if (!isValueOverridedAlread) doRunWalkOnRootMotion = doRunWalkOnRootMotionDefaultValue;
}

void AICharacterMovementController::OnEnable() {
    lastEnableTime = Time::time();
    waitOnWayPointBeforeMovingToNext = 0.0f;
}

void AICharacterMovementController::Start() { Init(); }

// The probes run before WalkOnWayPoint because it reads their flags. They look along
// moveDirection, which still holds the heading stored by the last movement call.
void AICharacterMovementController::Update() {
    IsGrounded();
    const WayPointGroup* group = wayPointGroup();
    if (group && !group->wayPoints.empty()) {
        WallSpotted();
        PitfallSpotted();
        WalkOnWayPoint();
    } else {
        Ready();
    }
}

void AICharacterMovementController::FixedUpdate() {
    if (holdTimeLeft > 0.0f) {
        SetEnemyState(UNITSTATE::IDLE);
        holdTimeLeft -= Time::fixedDeltaTime();
    }
    if (!updateVelocity) return;
    // A stored velocity is good for one physics step. It is dropped even when the body is missing
    // or kinematic, so an old value cannot take effect once the body becomes dynamic again.
    updateVelocity = false;
    if (Rigidbody* body = rb(); body && !body->isKinematic()) body->SetVelocity(fixedVelocity);
}

bool AICharacterMovementController::IsGrounded() {
    isGrounded = WalkerProbes::Grounded(gameObject(), capsule(), groundCollisionLayers);
    if (auto* a = gameObject()->GetComponent<UnitAnimator>()) a->SetAnimatorBool("isGrounded", isGrounded);
    return isGrounded;
}

bool AICharacterMovementController::WallSpotted() {
    const WalkerProbes::Wall w =
        WalkerProbes::ProbeWall(transform(), capsule(), rb(), moveDirection, lookaheadDistance, boxSize,
                                CollisionLayer, hitCollidersWalls, boxMesh.get());
    Offset = w.offset;
    boxPosition = w.position;
    collidersHitting = w.hitting;
    return wallspotted = w.spotted;
}

// With ignoreCliffs on, the flag is cleared rather than left alone, so a drop found earlier stops
// blocking movement.
bool AICharacterMovementController::PitfallSpotted() {
    if (ignoreCliffs) return cliffSpotted = false;
    return cliffSpotted = WalkerProbes::DropAhead(transform(), capsule(), moveDirection, lookaheadDistance,
                                                  CollisionLayer);
}

// Measures on the ground plane and leaves the result in distance for the stuck test and
// WalkToWayPoint. A node 3 across, 4 along and 10 higher is 5 away. A null target counts as far
// and leaves the old distance in place.
RANGE AICharacterMovementController::GetDistanceToTarget(const Transform* target) {
    if (!target) return RANGE::FARRANGE;
    const Vector3 d = target->position() - transform()->position();
    distance = Vector2(d.x, d.z).magnitude();
    return distance <= distanceToStopAtNode ? RANGE::ATTACKRANGE : RANGE::FARRANGE;
}

void AICharacterMovementController::WalkOnWayPoint() {
    const WayPointGroup* group = wayPointGroup();
    const int count = static_cast<int>(group->wayPoints.size());
    if (!currentWayPoint) {
        // A configured index outside the route falls back to 0: with 4 nodes, 4 or -1 both start
        // at node 0.
        currentWayPointIndex = chooseFirstWayPointRandom ? Random::Range(0, count)
                               : firstWayPointIndex >= 0 && firstWayPointIndex < count ? firstWayPointIndex
                                                                                       : 0;
        currentWayPoint = group->wayPoints[static_cast<size_t>(currentWayPointIndex)];
        // An empty slot leaves the character idle, and the choice is made again next frame.
        if (!currentWayPoint) {
            Ready();
            return;
        }
    }
    range = GetDistanceToTarget(currentWayPoint.get());
    if (enemyState() == UNITSTATE::WALK) {
        ++framesCountFromLastStuck;
        totalDistanceFromLastStuck += distance;
        // Stuck means that after 91 walking frames the node is nearer than 3 and the distance now
        // is within distanceDelta of its mean. Hovering at 2.0 gives a mean of 2.0 and a
        // difference of 0, so it jumps; closing steadily from 4 to 1 gives a mean of 2.5, and a
        // difference of 1.5 passes as progress if distanceDelta is smaller.
        if (framesCountFromLastStuck > 90) {
            const float average = totalDistanceFromLastStuck / static_cast<float>(framesCountFromLastStuck);
            const bool stuck =
                distance < 3.0f && average - distance < distanceDelta && distance - average < distanceDelta;
            framesCountFromLastStuck = 0;
            totalDistanceFromLastStuck = 0.0f;
            if (stuck) {
                Trigger("Jump");
                if (Rigidbody* body = rb(); body && !body->isKinematic())
                    body->AddForce((transform()->forward() + Vector3::up()) * heightMultiplyer,
                                   ForceMode::Impulse);
                // Drops any velocity still waiting, as the next physics step would otherwise
                // overwrite the impulse with it.
                updateVelocity = false;
                // Counts down to zero in later frames. Until then this method returns before
                // storing a velocity, which leaves the jump to physics.
                timeSinceJump = 0.3f;
                return;
            }
        }
    } else {
        framesCountFromLastStuck = 0;
        totalDistanceFromLastStuck = 0.0f;
    }
    timeSinceJump = Mathf::MoveTowards(timeSinceJump, 0.0f, Time::deltaTime());
    if (timeSinceJump > 0.0f) return;
    // IDLE is set by WalkToWayPoint on arrival, so the route moves on in the following frame. Both
    // directions wrap: with 4 nodes, forward from 3 gives 0 and reverse from 0 gives (0 - 1 + 4) %
    // 4 = 3. Adding count keeps the remainder from going negative.
    if (range == RANGE::ATTACKRANGE && enemyState() == UNITSTATE::IDLE) {
        currentWayPointIndex =
            doReverseWalk ? (currentWayPointIndex - 1 + count) % count : (currentWayPointIndex + 1) % count;
        // An empty slot keeps the old node as target while the index has moved past it, so a later
        // advance continues beyond the gap. The distance measured above still belongs to the old
        // node in this frame; the new one is measured in the next.
        if (Transform* next = group->wayPoints[static_cast<size_t>(currentWayPointIndex)].get())
            currentWayPoint = next;
    }
    if (waitOnWayPointBeforeMovingToNext <= 0.0f) {
        WalkToWayPoint(currentWayPoint.get(), 0.4f);
    } else {
        waitOnWayPointBeforeMovingToNext =
            Mathf::MoveTowards(waitOnWayPointBeforeMovingToNext, 0.0f, Time::deltaTime());
        StandStill();
    }
}

// Needs a non-null target and a distance freshly set by GetDistanceToTarget. The state becomes
// WALK first, so IDLE remains only if the node has been reached.
void AICharacterMovementController::WalkToWayPoint(Transform* target, float proximityRange) {
    SetEnemyState(UNITSTATE::WALK);
    if (distance < proximityRange) {
        // The two second pause is left out for a character in danger and for one enabled within
        // the last five seconds: arriving 4 seconds after enabling, it goes straight on.
        if (!isInDanger && Time::time() - lastEnableTime > 5.0f) waitOnWayPointBeforeMovingToNext = 2.0f;
        SetEnemyState(UNITSTATE::IDLE);
        StandStill();
        return;
    }
    if (!isGrounded) {
        StandStill();
        return;
    }
    // When blocked it turns along the node's right axis instead of at the node, which swings the
    // heading away from the obstacle for the next probes.
    if (wallspotted || cliffSpotted) {
        rotationSpeed = rotationSpeedStuck;
        TurnToTargetDirection(target->right(), false);
    } else {
        // Eases back by one unit per second, so going from 8 to 5 takes three seconds after the
        // obstacle is gone.
        rotationSpeed = Mathf::MoveTowards(rotationSpeed, rotationSpeedWandering, Time::deltaTime());
        TurnToTargetDirection(target, false);
    }
    // Set before MoveForward, because Move and the animator values both read the state.
    if (isInDanger) SetEnemyState(UNITSTATE::RUN);
    // With root motion the stored speed is zero and the animation supplies the movement.
    MoveForward(doRunWalkOnRootMotion ? 0.0f : walkSpeed);
}

// A negative speed means walkSpeed, while zero is taken as given. The heading is stored before the
// drop test, so a character turning at an edge has its new direction probed next and can walk
// away.
void AICharacterMovementController::MoveForward(float overridedWalkSpeed) {
    moveDirection = transform()->forward();
    moveDirection.y = 0.0f;
    if (cliffSpotted) {
        StandStill();
        return;
    }
    Move(moveDirection, overridedWalkSpeed < 0.0f ? walkSpeed : overridedWalkSpeed);
    SetAnimatorValues();
}

void AICharacterMovementController::MoveBack() {
    moveDirection = -transform()->forward();
    moveDirection.y = 0.0f;
    if (cliffSpotted) {
        StandStill();
        return;
    }
    Move(moveDirection, walkBackwardSpeed);
    SetAnimatorValues();
}

// Sidesteps at a third of walkSpeed, so 3 becomes 1. At a drop it stores no velocity, unlike
// MoveForward, which stores a standstill; the heading is still updated for the next probe.
void AICharacterMovementController::MoveRight() {
    Vector3 right = rb() ? rb()->transform()->right() : transform()->right();
    right.y = 0.0f;
    moveDirection = right;
    if (!cliffSpotted) Move(right, walkSpeed / 3.0f);
}

void AICharacterMovementController::MoveLeft() {
    Vector3 left = -(rb() ? rb()->transform()->right() : transform()->right());
    left.y = 0.0f;
    moveDirection = left;
    if (!cliffSpotted) Move(left, walkSpeed / 3.0f);
}

void AICharacterMovementController::StandStill() {
    Move(Vector3::zero(), 0.0f);
    SetAnimatorValues();
}

// Moves nothing itself: the result waits for FixedUpdate, and a later call before that step
// replaces it. States listed in NoMovementStates are passed on as held.
void AICharacterMovementController::Move(Vector3 direction, float speed) {
    const bool held =
        std::find(NoMovementStates.begin(), NoMovementStates.end(), enemyState()) != NoMovementStates.end();
    fixedVelocity = WalkerProbes::MoveVelocity(rb(), direction, speed, held);
    updateVelocity = true;
}

// Skips the NoMovementStates test that Move makes, so the velocity applies in whatever state the
// character is in.
void AICharacterMovementController::SetVelocity(Vector3 velocity) {
    fixedVelocity = velocity;
    updateVelocity = true;
}

// Reads the body's present velocity, not the one just stored, so the animator follows after the
// physics step. The flat velocity is normalised first, which makes these values a direction rather
// than a pace: moving right at 4 gives Horizontal 1, Vertical 0 and MovementSpeed 1.
void AICharacterMovementController::SetAnimatorValues() {
    const Rigidbody* body = rb();
    Vector3 v = body ? body->velocity() : Vector3();
    v.y = 0.0f;
    inputVectorTemp = transform()->InverseTransformDirection(v.normalized());
    auto* a = gameObject()->GetComponent<UnitAnimator>();
    if (!a) return;
    const float sq = inputVectorTemp.sqrMagnitude();
    a->SetAnimatorFloat("Horizontal", sq < 0.05f ? 0.0f : inputVectorTemp.x);
    a->SetAnimatorFloat("Vertical", sq < 0.05f ? 0.0f : inputVectorTemp.z);
    a->SetAnimatorFloat("MovementSpeed", sq < 0.05f ? 0.0f : sq);
    a->SetAnimatorFloat("CurrentLocomotionState", static_cast<float>(enemyState()));
}

void AICharacterMovementController::TurnYaw(Transform* t, Vector3 direction, bool doForcefully,
                                            float turnSpeed) {
    direction.y = 0.0f;
    if (direction.sqrMagnitude() < 1e-8f) return;  // no heading to turn to: keep the rotation
    const Quaternion look = Quaternion::LookRotation(direction.normalized());
    const Quaternion now = t->rotation();
    // Unforced, each call covers a share of the remaining turn: a turnSpeed of 5 with a fixed step
    // of 0.02 gives 5 * 3 * 0.02 = 0.3.
    const Quaternion to =
        doForcefully ? look : Quaternion::Lerp(now, look, turnSpeed * 3.0f * Time::fixedDeltaTime());
    t->SetRotation(MathExtentions::YawOnly(to, now));
}

void AICharacterMovementController::TurnToTargetDirection(Vector3 direction, bool doForcefully) {
    TurnYaw(transform(), direction, doForcefully, rotationSpeed);
}

void AICharacterMovementController::TurnToTargetDirection(Transform* target, bool doForcefully) {
    if (target) TurnToTargetDirection(target->position() - transform()->position(), doForcefully);
}

// A body at rest has no heading, so TurnYaw keeps the rotation.
void AICharacterMovementController::TurnToRigidBodyDirection() {
    if (const Rigidbody* body = rb()) TurnToTargetDirection(body->velocity(), false);
}

void AICharacterMovementController::Ready() {
    SetEnemyState(UNITSTATE::IDLE);
    StandStill();
}

// Danger makes WalkToWayPoint run and skip its pauses at nodes, and it outlasts the hold time;
// Init clears it.
void AICharacterMovementController::Hit(float resetTime) {
    isInDanger = true;
    holdTimeLeft = resetTime;
}

// The standstill is stored before the state becomes DEATH. The move to the Environment layer takes
// the body out of queries for the Enemy layer; a layer name that is not found falls back to layer
// 0.
void AICharacterMovementController::Death() {
    StopAllCoroutines();
    CancelInvoke();
    isDead = true;
    if (auto* a = gameObject()->GetComponent<UnitAnimator>()) a->SetAnimatorBool("isDead", true);
    StandStill();
    EnemyManager::RemoveEnemyFromList(gameObject());
    gameObject()->layer = std::max(0, LayerMask::NameToLayer("Environment"));
    Trigger("Death");
    GlobalAudioPlayer::PlaySFXAtPosition("EnemyDeath", transform()->position());
    SetEnemyState(UNITSTATE::DEATH);
}

// Undoes the flag, layer and state set by Death, but does not put the character back on the enemy
// list. Clearing the override lets Init return to the default root motion.
void AICharacterMovementController::InitAfterDeath() {
    StopAllCoroutines();
    CancelInvoke();
    isDead = false;
    if (auto* a = gameObject()->GetComponent<UnitAnimator>()) a->SetAnimatorBool("isDead", false);
    StandStill();
    gameObject()->layer = std::max(0, LayerMask::NameToLayer("Enemy"));
    SetEnemyState(UNITSTATE::IDLE);
    isValueOverridedAlread = false;
}

// Nothing here times the evade: DEFEND stays until another call sets a new state.
void AICharacterMovementController::Evade() {
    SetEnemyState(UNITSTATE::DEFEND);
    if (auto* a = gameObject()->GetComponent<UnitAnimator>()) a->ShowDefendEffect();
    Trigger("Evade");
    Float("EvadeIndex", static_cast<float>(Random::Range(1, 3)));
    GlobalAudioPlayer::PlaySFXAtPosition("DefendHit", transform()->position());
}

// Without a target the Hit trigger has already fired, but HitIndex and the state stay as they
// were.
void AICharacterMovementController::BumpedIntoCharacter(Transform* target) {
    Trigger("Hit");
    if (!target) {
        LumenDebugExtensions::LogDebug("Target GameObject is not assigned.", this);
        return;
    }
    const float angle = Vector3::SignedAngle(transform()->forward(),
                                             target->position() - transform()->position(), transform()->up());
    // 13 covers whatever the two sectors leave, including an angle of exactly 0. So 45 gives 11,
    // -45 gives 12, and 150 or -100 gives 13.
    float index = 13.0f;
    if (angle > 0.0f && angle < 100.0f)
        index = 11.0f;
    else if (angle < 0.0f && angle > -100.0f)
        index = 12.0f;
    LumenDebugExtensions::LogDebug(index == 11.0f   ? "Target is in front right."
                                   : index == 12.0f ? "Target is in front left."
                                                    : "Target is behind.",
                                   this);
    Float("HitIndex", index);
    SetEnemyState(UNITSTATE::HIT);
}

void AICharacterMovementController::DisableRootMotion() {
    doRunWalkOnRootMotion = false;
    // Must be cleared before the layer pass, which otherwise returns at once and leaves the
    // animator's root motion as it was.
    layerWeightSetted = false;
    AnimationLayerSetter();
    isValueOverridedAlread = true;
}

// Root motion comes on only if the default allows it and no gadget is ridden. The override flag is
// set on every path, so a later Init keeps this choice. When the default is off, the animator
// layers are not touched.
void AICharacterMovementController::RecheckForRootMotion() {
    const AICharacterScriptsContainer* hub = Hub();
    const bool riding = hub && hub->gadgetsIKController && hub->gadgetsIKController->currentGadget;
    if (!doRunWalkOnRootMotionDefaultValue) {
        doRunWalkOnRootMotion = false;
    } else if (riding) {
        // A gadget is moved by velocity, never by the walking animation.
        doRunWalkOnRootMotion = false;
        layerWeightSetted = false;
        AnimationLayerSetter();
    } else {
        doRunWalkOnRootMotion = true;
        layerWeightSetted = false;
        AnimationLayerSetter();
    }
    isValueOverridedAlread = true;
}

// The index must be the node's place in the route and not negative, as the next advance counts
// from it. A null node makes WalkOnWayPoint choose a first node afresh and overwrite the index.
void AICharacterMovementController::SetCurrentWayPointNode(Transform* nodeToSet, int indexToSet) {
    currentWayPoint = nodeToSet;
    currentWayPointIndex = indexToSet;
}

// Layer 0 is left alone. With 4 layers and layersToEnable holding 2, layer 2 gets weight 1 while 1
// and 3 go to 0. If a weight had to be cleared the flag drops again, so the next call repeats the
// pass; without an animator the pass counts as done.
void AICharacterMovementController::AnimationLayerSetter() {
    if (layerWeightSetted) return;
    layerWeightSetted = true;
    const AICharacterScriptsContainer* hub = Hub();
    Animator* animator = hub ? hub->animator.get() : nullptr;
    if (!animator) return;
    animator->applyRootMotion = doRunWalkOnRootMotion;
    const AIAdvanceController* ai = AIAdvanceControllerInstance();
    const int count = std::min(ai ? ai->totalNumberOfLayers : 1, animator->layerCount());
    for (int i = 1; i < count; ++i) {
        if (std::find(layersToEnable.begin(), layersToEnable.end(), i) != layersToEnable.end()) {
            animator->SetLayerWeight(i, 1.0f);
        } else if (animator->GetLayerWeight(i) != 0.0f) {
            animator->SetLayerWeight(i, 0.0f);
            layerWeightSetted = false;
        }
    }
}

static Registrar reg([] {
    using C = AICharacterMovementController;
    // Reflection knows the members by these quoted names, so renaming one here breaks data that
    // uses it. Running state such as isInDanger or currentWayPoint is not registered.
    Class<C, Behaviour>("AICharacterMovementController")
        .Field("doRunWalkOnRootMotion", &C::doRunWalkOnRootMotion)
        .Field("doRunWalkOnRootMotionDefaultValue", &C::doRunWalkOnRootMotionDefaultValue)
        .Field("doReverseWalk", &C::doReverseWalk)
        .Field("walkSpeed", &C::walkSpeed)
        .Field("walkBackwardSpeed", &C::walkBackwardSpeed)
        .Field("rotationSpeed", &C::rotationSpeed)
        .Field("rotationSpeedWandering", &C::rotationSpeedWandering)
        .Field("rotationSpeedStuck", &C::rotationSpeedStuck)
        .Field("lookaheadDistance", &C::lookaheadDistance)
        .Field("ignoreCliffs", &C::ignoreCliffs)
        .Field("CollisionLayer", &C::CollisionLayer)
        .Field("groundCollisionLayers", &C::groundCollisionLayers)
        .Field("NoMovementStates", &C::NoMovementStates)
        .Field("layersToEnable", &C::layersToEnable)
        .Field("firstWayPointIndex", &C::firstWayPointIndex)
        .Field("chooseFirstWayPointRandom", &C::chooseFirstWayPointRandom)
        .Field("heightMultiplyer", &C::heightMultiplyer)
        .Field("distanceDelta", &C::distanceDelta)
        .Field("distanceToStopAtNode", &C::distanceToStopAtNode)
        .Field("boxMesh", &C::boxMesh)
        .Field("boxSize", &C::boxSize)
        .Method("Ready", &C::Ready);
});

}  // namespace game
