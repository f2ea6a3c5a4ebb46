/*
 * Runs two states held in walkTowardsTarget: on foot and aboard. Update probes ground, wall and
 * drop, then walks toward a target, keeps the companion pinned to its seat, or sets it down once
 * the player stops driving. Walking goes through Move, which only stores fixedVelocity;
 * FixedUpdate hands that to the rigidbody. Trigger callbacks lead to TryBoard, the way from foot
 * to seat, and StepOff followed by EjectPassenger is the way back. The probes read moveDirection
 * as the previous move left it, so walls and drops are judged one frame behind the turn.
 */
#include "game/ai/characters/PassengerController_CarBikePickAble.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "app/ReportHooks.h"
#include "engine/animation/Animator.h"
#include "engine/core/Reflect.h"
#include "engine/math/Random.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/ai/characters/AICharacterMovementController.h"
#include "game/ai/characters/WalkerProbes.h"
#include "game/ai/characters/WayPointGroup.h"
#include "game/ai/vehicles/AIVehicleAdvanceController.h"
#include "game/core/helpers/MathExtentions.h"
#include "game/core/state/GameObjectsContainer.h"
#include "game/core/state/VehicleScriptsContainer.h"
#include "game/vehicles/BikeComponents.h"
#include "game/vehicles/CarComponents.h"
#include "game/vehicles/HandleTriggerType.h"

namespace game {

namespace {
// These totals are shared by every companion in the process, not kept per instance, and run on
// until ResetRun zeroes them.
int boardingsThisRun = 0;
int ejectionsThisRun = 0;
float metresRiddenThisRun = 0.0f;
// How far beside its seat a companion is set down when the player leaves: clear of the vehicle's side.
constexpr float kStepOffDistance = 1.1f;
}  // namespace

int PassengerController_CarBikePickAble::boardings() { return boardingsThisRun; }
int PassengerController_CarBikePickAble::ejections() { return ejectionsThisRun; }
float PassengerController_CarBikePickAble::metresRidden() { return metresRiddenThisRun; }
void PassengerController_CarBikePickAble::ResetRun() {
    boardingsThisRun = ejectionsThisRun = 0;
    metresRiddenThisRun = 0.0f;
}

void PassengerController_CarBikePickAble::Awake() {
    if (!rb) rb = gameObject()->GetComponent<Rigidbody>();
    if (!capsule) capsule = gameObject()->GetComponent<CapsuleCollider>();
    if (!animator) animator = gameObject()->GetComponent<Animator>();
    // The companion plays only the base layer of the shared character animator (walking, standing and the
    // seated poses); the player's action layers above it would hold its rig at rest.
    if (animator)
        for (int layer = 1; layer < animator->layerCount(); ++layer) animator->SetLayerWeight(layer, 0.0f);
}

// The result is rebuilt from carOffset on each call, so mirroring never accumulates: with the
// default, a right-hand-drive car gets x = -0.92 and other cars 0.92. Without a controller the
// left-hand value stands.
Vector3 PassengerController_CarBikePickAble::CarOffsetWRTDrivePosition() {
    _carOffsetWRTDrivePosition = carOffset;
    const AIVehicleAdvanceController* controller = vsc ? vsc->aIVehicleAdvanceController.get() : nullptr;
    if (controller && controller->vehicleDriveType == VehicleDriveType::RightHandedVehicle)
        _carOffsetWRTDrivePosition.x = -carOffset.x;
    return _carOffsetWRTDrivePosition;
}

bool PassengerController_CarBikePickAble::PlayerDriving() {
    const GameObjectsContainer* container = GameObjectsContainer::Instance();
    return container && container->CurrentPlayer()->State() == CurrentPlayerStateEnum::Driving;
}

Transform* PassengerController_CarBikePickAble::PlayerTarget() {
    if (const GameObjectsContainer* container = GameObjectsContainer::Instance())
        if (Transform* t = container->CurrentPlayer()->PlayerTransform()) return t;
    if (!playerBody)
        if (GameObject* p = GameObject::FindWithTag("Player")) playerBody = p->transform();
    return playerBody.get();
}

void PassengerController_CarBikePickAble::Update() {
    IsGrounded();
    // Past this check a companion that does not follow the player has a route with at least one
    // waypoint; WalkOnWayPoint relies on that when it dereferences wayPointGroup and clamps
    // indices to count - 1.
    if (!doFollowPlayer && (!wayPointGroup || wayPointGroup->wayPoints.empty())) {
        Ready();
        return;
    }
    WallSpotted();
    PitfallSpotted();
    const bool playerDriving = PlayerDriving();
    // On foot, the companion walks on below whether or not the player drives. Aboard with the
    // player driving, it rides. Aboard with the player out of the vehicle, it reaches the else
    // branch, which runs for one frame because EjectPassenger sets walkTowardsTarget.
    if (walkTowardsTarget || playerDriving) {
        // On foot it keeps a step away from the player; a vehicle it walks right up to, to reach a handle.
        distanceToStop = playerDriving ? 0.3f : 2.0f;
        if (!walkTowardsTarget) {
            if (!vsc) vsc = gameObject()->GetComponentInParent<VehicleScriptsContainer>();
            if (Sit()) {
                const Vector3 at = transform()->position();
                metresRiddenThisRun += Vector3::Distance(at, lastSeatPosition);
                lastSeatPosition = at;
            }
            return;
        }
    } else {
        distanceToStop = 2.0f;
        // StepOff comes first: it needs the seat parent and vsc, and the capsule must be moved off
        // the seat before EjectPassenger makes it solid.
        StepOff();
        EjectPassenger();
    }
    WalkOnWayPoint();
}

// Hands over the velocity asked for in Update at the physics step, once per request. A request
// still pending while the body is kinematic is dropped, since the flag is cleared first.
void PassengerController_CarBikePickAble::FixedUpdate() {
    if (!updateVelocity) return;
    updateVelocity = false;
    if (rb && !rb->isKinematic()) rb->SetVelocity(fixedVelocity);
}

Transform* PassengerController_CarBikePickAble::Seat() const {
    if (!vsc) return nullptr;
    if (vsc->vehicleType == VehicleType::FourWheeler && vsc->fourWheeler.carComponents &&
        vsc->fourWheeler.carComponents->sitPoint)
        return vsc->fourWheeler.carComponents->sitPoint.get();
    if (vsc->vehicleType == VehicleType::TwoWheeler && vsc->twoWheeler.bikeComponents &&
        vsc->twoWheeler.bikeComponents->sitPoint)
        return vsc->twoWheeler.bikeComponents->sitPoint.get();
    return vsc->transform();  // a vehicle without a seat point: sit relative to the vehicle itself
}

bool PassengerController_CarBikePickAble::Sit() {
    if (!vsc) return false;
    Vector3 offset;
    if (vsc->vehicleType == VehicleType::FourWheeler)
        offset = CarOffsetWRTDrivePosition();
    else if (vsc->vehicleType == VehicleType::TwoWheeler)
        offset = bikeOffset;
    else
        return false;
    Transform* seat = Seat();
    if (transform()->parent() != seat) transform()->SetParent(seat, false);
    transform()->SetLocalPosition(offset);
    transform()->SetLocalRotation(Quaternion::identity());
    return true;
}

void PassengerController_CarBikePickAble::StepOff() {
    Transform* seat = transform()->parent();
    if (!seat) return;
    // Set down on the ground beside the seat, on the side it sat, so that the solid capsule it gets back
    // does not start inside the vehicle's body.
    Vector3 local = transform()->localPosition();
    // An x of exactly 0 counts as the positive side. The step is added outward in the seat's local
    // space: the car's 0.92 becomes 2.02, the bike's -0.15 becomes -1.25.
    const float side = local.x < 0.0f ? -1.0f : 1.0f;
    local.x = side * (std::abs(local.x) + kStepOffDistance);
    // The world point and facing are taken while the seat is still the parent. The height comes
    // from the vehicle's root, so the seat's own height does not carry over.
    Vector3 at = seat->TransformPoint(local);
    if (vsc) at.y = vsc->transform()->position().y;
    const Quaternion facing = MathExtentions::YawOnly(transform()->rotation(), transform()->rotation());
    transform()->SetParent(nullptr, true);
    transform()->SetPosition(at);
    transform()->SetRotation(facing);
    vsc = nullptr;
}

// Does not move or unparent the companion; that is StepOff's part, done before it in Update.
// Setting walkTowardsTarget also lets TryBoard accept handles again.
void PassengerController_CarBikePickAble::EjectPassenger() {
    currentWayPointIndex = 0;
    walkTowardsTarget = true;
    if (animator) {
        animator->SetBool("DriveBike", false);
        animator->SetBool("DriveCar", false);
    }
    if (capsule) capsule->SetIsTrigger(false);
    if (rb) rb->SetIsKinematic(false);
    ++ejectionsThisRun;
    onGetOutVehicleEvent.Invoke();
}

void PassengerController_CarBikePickAble::OnTriggerEnter(Collider* other) { TryBoard(other); }

// Covers a companion already standing in a handle's trigger when the player starts to drive: no
// new enter event comes then, so boarding is tried again on each stay.
void PassengerController_CarBikePickAble::OnTriggerStay(Collider* other) {
    if (walkTowardsTarget && PlayerDriving()) TryBoard(other);
}

void PassengerController_CarBikePickAble::TryBoard(Collider* handle) {
    // Aboard already: its seat may touch the vehicle's own handles, which must not seat it twice.
    if (!walkTowardsTarget || !handle || handle->gameObject()->tag != "HandleTrigger") return;
    auto* trigger = handle->gameObject()->GetComponent<HandleTriggerType>();
    VehicleScriptsContainer* vehicle = trigger ? trigger->VehicleScriptsContainerInstance() : nullptr;
    const AIVehicleAdvanceController* controller =
        vehicle ? vehicle->aIVehicleAdvanceController.get() : nullptr;
    if (!controller || controller->vehicleStatus != VehicleStatus::Player) return;
    vsc = vehicle;
    // Trigger and kinematic together take the companion out of the physics response before it is
    // parented, so its capsule does not push against the vehicle's body and gravity does not pull
    // it off the seat.
    if (capsule) capsule->SetIsTrigger(true);
    if (rb) rb->SetIsKinematic(true);
    // Set before Sit, so that even a vehicle without a passenger seat puts the companion in the
    // aboard state and later trigger events return early; pose, count and event are then skipped.
    walkTowardsTarget = false;
    if (!Sit()) return;  // a vehicle with no passenger seat: it waits where it is until the player leaves
    // Starts the measuring at the seat; otherwise the first ridden frame would add the way from
    // where the previous ride ended.
    lastSeatPosition = transform()->position();
    if (animator)
        animator->SetBool(vsc->vehicleType == VehicleType::FourWheeler ? "DriveCar" : "DriveBike", true);
    ++boardingsThisRun;
    onGetInVehicleEvent.Invoke();
}

// A missing group changes nothing, while a group with no waypoints is accepted and makes a
// companion on a route idle through Update's check. The route is walked only while doFollowPlayer
// is off, which this method does not change.
void PassengerController_CarBikePickAble::AssignNewWayPointSystem(GameObject* waypointNewGroup) {
    WayPointGroup* group = waypointNewGroup ? waypointNewGroup->GetComponent<WayPointGroup>() : nullptr;
    if (!group) {
        Log::Warning(this, "AssignNewWayPointSystem: {} has no WayPointGroup; the route stays",
                     waypointNewGroup ? waypointNewGroup->name : std::string("nothing"));
        return;
    }
    wayPointGroup = group;
    currentWayPointIndex = 0;
    currentWayPoint = group->wayPoints.empty() ? Ref<Transform>() : group->wayPoints.front();
}

void PassengerController_CarBikePickAble::SetCurrentWayPointNode(Transform* nodeToSet, int indexToSet) {
    currentWayPoint = nodeToSet;
    currentWayPointIndex = indexToSet;
}

bool PassengerController_CarBikePickAble::IsGrounded() {
    isGrounded = WalkerProbes::Grounded(gameObject(), capsule.get(), groundCollisionLayers);
    if (animator) animator->SetBool("isGrounded", isGrounded);
    return isGrounded;
}

bool PassengerController_CarBikePickAble::WallSpotted() {
    const WalkerProbes::Wall w =
        WalkerProbes::ProbeWall(transform(), capsule.get(), rb.get(), moveDirection, lookaheadDistance,
                                boxSize, CollisionLayer, hitCollidersWalls, boxMesh.get());
    Offset = w.offset;
    boxPosition = w.position;
    collidersHitting = w.hitting;
    return wallspotted = w.spotted;
}

// With ignoreCliffs on, the flag is also cleared, so a drop found earlier cannot keep the
// companion stopped.
bool PassengerController_CarBikePickAble::PitfallSpotted() {
    if (ignoreCliffs) return cliffSpotted = false;
    return cliffSpotted = WalkerProbes::DropAhead(transform(), capsule.get(), moveDirection,
                                                  lookaheadDistance, CollisionLayer);
}

// Arrival is judged on the ground plane, so height is ignored: a target 3 m along x, 4 m along z
// and 10 m up is 5 m away. The result is also left in distance, which WalkToWayPoint reads, so
// this must run first. A null target leaves the old distance in place.
RANGE PassengerController_CarBikePickAble::GetDistanceToTarget(const Transform* target) {
    if (!target) return RANGE::FARRANGE;
    distanceToTarget = target->position() - transform()->position();
    currentPos2D = Vector2(transform()->position().x, transform()->position().z);
    targetPos2D = Vector2(target->position().x, target->position().z);
    distance = (targetPos2D - currentPos2D).magnitude();
    return distance <= distanceToStopAtNode ? RANGE::ATTACKRANGE : RANGE::FARRANGE;
}

void PassengerController_CarBikePickAble::WalkOnWayPoint() {
    if (doFollowPlayer) {
        Transform* player = PlayerTarget();
        if (!player) {
            Ready();
            return;
        }
        range = GetDistanceToTarget(player);
        WalkToWayPoint(player, distanceToStop);
        return;
    }
    const int count = static_cast<int>(wayPointGroup->wayPoints.size());
    // A first waypoint is chosen only while none is set. A firstWayPointIndex outside the route
    // falls back to 0, for instance 7 in a route of 4.
    if (!currentWayPoint) {
        currentWayPointIndex = chooseFirstWayPointRandom ? Random::Range(0, count)
                               : firstWayPointIndex >= 0 && firstWayPointIndex < count ? firstWayPointIndex
                                                                                       : 0;
        currentWayPointIndex = std::clamp(currentWayPointIndex, 0, count - 1);
        currentWayPoint = wayPointGroup->wayPoints[static_cast<size_t>(currentWayPointIndex)];
        if (!currentWayPoint) {
            Ready();
            return;
        }
    }
    range = GetDistanceToTarget(currentWayPoint.get());
    // Coming within distanceToStopAtNode moves the index on. In a route of 4 walked forward, index
    // 3 goes to 4, then to 0 when looping or back to 3 when not; in reverse, 0 goes to -1, then to
    // 3 or 0.
    if (range == RANGE::ATTACKRANGE) {
        if (doReverseWalk) {
            --currentWayPointIndex;
            if (currentWayPointIndex < 0) currentWayPointIndex = doUnlimitedLoopMovement ? count - 1 : 0;
        } else {
            ++currentWayPointIndex;
            if (currentWayPointIndex >= count) currentWayPointIndex = doUnlimitedLoopMovement ? 0 : count - 1;
        }
        currentWayPointIndex = std::clamp(currentWayPointIndex, 0, count - 1);
        if (Transform* next = wayPointGroup->wayPoints[static_cast<size_t>(currentWayPointIndex)].get())
            currentWayPoint = next;
    }
    WalkToWayPoint(currentWayPoint.get(), 0.4f);
}

void PassengerController_CarBikePickAble::WalkToWayPoint(Transform* target, float proximityRange) {
    enemyState = UNITSTATE::WALK;
    if (distance < proximityRange) {
        enemyState = UNITSTATE::IDLE;
        StandStill();
        return;
    }
    if (!isGrounded) {
        StandStill();
        return;
    }
    // The blocked turn follows the target's own right axis, not the companion's, at the slower
    // stuck speed. Once clear, the turning speed climbs back by 1 per second: with the defaults,
    // 0.8 to 3.0 takes 2.2 s.
    if (wallspotted || cliffSpotted) {
        rotationSpeed = rotationSpeedStuck;
        TurnToTargetDirection(target->right(), false);
    } else {
        rotationSpeed = Mathf::MoveTowards(rotationSpeed, rotationSpeedWandering, Time::deltaTime());
        TurnToTargetDirection(target, false);
    }
    MoveForward(doRunWalkOnRootMotion ? 0.0f : walkSpeed);
}

// A negative speed means walkSpeed, while 0 is a real value, passed when root motion does the
// moving. moveDirection is stored before the cliff check, so the next probe looks along the new
// facing and the companion can turn away from a drop.
void PassengerController_CarBikePickAble::MoveForward(float overridedWalkSpeed) {
    moveDirection = transform()->forward();
    moveDirection.y = 0.0f;
    if (cliffSpotted) {
        StandStill();
        return;
    }
    Move(moveDirection, overridedWalkSpeed < 0.0f ? walkSpeed : overridedWalkSpeed);
    SetAnimatorValues();
}

void PassengerController_CarBikePickAble::MoveBack() {
    moveDirection = -transform()->forward();
    moveDirection.y = 0.0f;
    if (cliffSpotted) {
        StandStill();
        return;
    }
    Move(moveDirection, walkBackwardSpeed);
    SetAnimatorValues();
}

// Sidesteps, here and in MoveLeft, run at a third of walkSpeed, 0.65 m/s by default. At a drop
// they ask for no move at all, where MoveForward asks for a stop.
void PassengerController_CarBikePickAble::MoveRight() {
    Vector3 right = transform()->right();
    right.y = 0.0f;
    moveDirection = right;
    if (!cliffSpotted) Move(right, walkSpeed / 3.0f);
}

void PassengerController_CarBikePickAble::MoveLeft() {
    Vector3 left = -transform()->right();
    left.y = 0.0f;
    moveDirection = left;
    if (!cliffSpotted) Move(left, walkSpeed / 3.0f);
}

void PassengerController_CarBikePickAble::StandStill() {
    Move(Vector3::zero(), 0.0f);
    SetAnimatorValues();
}

// Only records the velocity. NoMovementStates contains IDLE by default, so enemyState must be set
// before the call: WalkToWayPoint sets WALK first, Ready sets IDLE first.
void PassengerController_CarBikePickAble::Move(Vector3 direction, float speed) {
    const bool held =
        std::find(NoMovementStates.begin(), NoMovementStates.end(), enemyState) != NoMovementStates.end();
    fixedVelocity = WalkerProbes::MoveVelocity(rb.get(), direction, speed, held);
    updateVelocity = true;
}

// Bypasses the state check in Move; the last request before the physics step wins.
void PassengerController_CarBikePickAble::SetVelocity(Vector3 velocity) {
    fixedVelocity = velocity;
    updateVelocity = true;
}

void PassengerController_CarBikePickAble::SetAnimatorValues() {
    if (!animator) return;
    animator->SetFloat("CurrentLocomotionState", static_cast<float>(enemyState));
    // The walk cycle of the shared character animator starts on the move's speed.
    const Vector3 v(fixedVelocity.x, 0.0f, fixedVelocity.z);
    animator->SetFloat("MovementSpeed", v.magnitude() > 0.1f ? 1.0f : 0.0f);
}

void PassengerController_CarBikePickAble::TurnToTargetDirection(Vector3 direction, bool doForcefully) {
    AICharacterMovementController::TurnYaw(transform(), direction, doForcefully, rotationSpeed);
}

void PassengerController_CarBikePickAble::TurnToTargetDirection(Transform* target, bool doForcefully) {
    if (target) TurnToTargetDirection(target->position() - transform()->position(), doForcefully);
}

void PassengerController_CarBikePickAble::TurnToRigidBodyDirection() {
    if (rb) TurnToTargetDirection(rb->velocity(), false);
}

void PassengerController_CarBikePickAble::Ready() {
    enemyState = UNITSTATE::IDLE;
    StandStill();
}

static Registrar reg([] {
    using C = PassengerController_CarBikePickAble;
    // The strings are the registered names, separate from the C++ members, so renaming a member
    // does not change them. Runtime state such as vsc and walkTowardsTarget is not registered.
    Class<C, Behaviour>("PassengerController_CarBikePickAble")
        .Field("wayPointGroup", &C::wayPointGroup)
        .Field("doFollowPlayer", &C::doFollowPlayer)
        .Field("firstWayPointIndex", &C::firstWayPointIndex)
        .Field("chooseFirstWayPointRandom", &C::chooseFirstWayPointRandom)
        .Field("doUnlimitedLoopMovement", &C::doUnlimitedLoopMovement)
        .Field("doReverseWalk", &C::doReverseWalk)
        .Field("NoMovementStates", &C::NoMovementStates)
        .Field("animator", &C::animator)
        .Field("rb", &C::rb)
        .Field("capsule", &C::capsule)
        .Field("distanceToStopAtNode", &C::distanceToStopAtNode)
        .Field("CollisionLayer", &C::CollisionLayer)
        .Field("groundCollisionLayers", &C::groundCollisionLayers)
        .Field("walkSpeed", &C::walkSpeed)
        .Field("walkBackwardSpeed", &C::walkBackwardSpeed)
        .Field("rotationSpeed", &C::rotationSpeed)
        .Field("rotationSpeedWandering", &C::rotationSpeedWandering)
        .Field("rotationSpeedStuck", &C::rotationSpeedStuck)
        .Field("lookaheadDistance", &C::lookaheadDistance)
        .Field("ignoreCliffs", &C::ignoreCliffs)
        .Field("doRunWalkOnRootMotion", &C::doRunWalkOnRootMotion)
        .Field("distanceToStop", &C::distanceToStop)
        .Field("boxMesh", &C::boxMesh)
        .Field("boxSize", &C::boxSize)
        .Field("bikeOffset", &C::bikeOffset)
        .Field("carOffset", &C::carOffset)
        .Field("onGetInVehicleEvent", &C::onGetInVehicleEvent)
        .Field("onGetOutVehicleEvent", &C::onGetOutVehicleEvent)
        .Method("EjectPassenger", &C::EjectPassenger)
        .Method("AssignNewWayPointSystem", &C::AssignNewWayPointSystem)
        .Method("Ready", &C::Ready);
});

}  // namespace game
