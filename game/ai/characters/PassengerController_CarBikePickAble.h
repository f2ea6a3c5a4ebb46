#pragma once
// A companion who follows the player on foot and rides along in the player's car or on the player's bike.
// On foot it walks after the player and stops 2 m short; while the player drives it walks to the vehicle
// (0.3 m short) and, on touching one of that vehicle's door handles, climbs aboard: a kinematic trigger
// parented to the seat at the passenger offset, in the seated car or bike pose. When the player leaves the
// vehicle it is set down beside its seat and follows again. Instead of the player it can walk a route.
// Its walking uses the probes and velocity rule of the waypoint walker (WalkerProbes), with its own fields.
#include <vector>

#include "engine/core/PersistentEvent.h"
#include "game/ai/enemies/RANGE.h"
#include "game/combat/melee/UNITSTATE.h"
#include "game/core/helpers/Prelude.h"

namespace engine {
class Animator;
class CapsuleCollider;
class Collider;
class Rigidbody;
}  // namespace engine

namespace game {

class VehicleScriptsContainer;
class WayPointGroup;

class PassengerController_CarBikePickAble : public Behaviour {
public:
    static constexpr int kWallSlots = 5;  ///< hits seen by the wall probe; more are dropped

    Ref<WayPointGroup> wayPointGroup;  ///< the route when not following the player
    bool doFollowPlayer = true;
    int firstWayPointIndex = 0;
    bool chooseFirstWayPointRandom = false;
    Ref<Transform> currentWayPoint;
    int currentWayPointIndex = 0;
    bool doUnlimitedLoopMovement = false;  ///< the route wraps at its ends; otherwise it stops there
    bool doReverseWalk = false;
    UNITSTATE enemyState = UNITSTATE::IDLE;
    std::vector<UNITSTATE> NoMovementStates{UNITSTATE::DEATH, UNITSTATE::DEFEND, UNITSTATE::HIT,
                                            UNITSTATE::IDLE};
    bool isGrounded = false, cliffSpotted = false, wallspotted = false;
    Ref<Animator> animator;
    Ref<Rigidbody> rb;
    Ref<CapsuleCollider> capsule;
    float distance = 0.0f;  ///< flat distance to the target
    RANGE range = RANGE::FARRANGE;
    Vector2 currentPos2D, targetPos2D;
    Vector3 distanceToTarget;
    float distanceToStopAtNode = 1.0f;
    int CollisionLayer = 0;          ///< walls, and what a drop probe must hit
    int groundCollisionLayers = ~0;  ///< ground
    Vector3 moveDirection;
    float walkSpeed = 1.95f, walkBackwardSpeed = 1.2f;  ///< m/s
    float rotationSpeed = 3.0f, rotationSpeedWandering = 3.0f, rotationSpeedStuck = 0.8f;
    float lookaheadDistance = 0.4f;
    bool ignoreCliffs = false;
    bool doRunWalkOnRootMotion = true;  ///< horizontal motion comes from the animation
    bool walkTowardsTarget = true;      ///< on foot; false while aboard
    Ref<VehicleScriptsContainer> vsc;   ///< the vehicle it rides in
    float distanceToStop = 2.0f;        ///< how close it walks to the player (0.3 while the player drives)
    Ref<GameObject> boxMesh;            ///< optional: shows the wall probe
    Vector3 boxSize{0.3f, 0.6f, 0.25f};
    Vector3 boxPosition, Offset;
    int collidersHitting = 0;
    Vector3 fixedVelocity;
    bool updateVelocity = false;
    Vector3 bikeOffset{-0.15f, -0.03f, -0.48f};  ///< local to the bike's seat point
    Vector3 carOffset{0.92f, 0.0f, 0.0f};        ///< local to the car's seat point, left-hand drive
    Vector3 _carOffsetWRTDrivePosition;
    PersistentEvent<> onGetInVehicleEvent;
    PersistentEvent<> onGetOutVehicleEvent;

    /// `carOffset`, X mirrored in a right-hand-drive car; also stored in `_carOffsetWRTDrivePosition`.
    Vector3 CarOffsetWRTDrivePosition();
    /// Back on foot: solid and dynamic again, seated poses off, `onGetOutVehicleEvent` raised.
    void EjectPassenger();
    /// Walks the route of `waypointNewGroup`'s WayPointGroup from its first waypoint.
    void AssignNewWayPointSystem(GameObject* waypointNewGroup);
    void SetCurrentWayPointNode(Transform* nodeToSet, int indexToSet);

    bool IsGrounded();
    bool WallSpotted();
    bool PitfallSpotted();
    RANGE GetDistanceToTarget(const Transform* target);
    void WalkOnWayPoint();
    void WalkToWayPoint(Transform* target, float proximityRange);
    void MoveForward(float overridedWalkSpeed);
    void MoveBack();
    void MoveRight();
    void MoveLeft();
    void StandStill();
    void Move(Vector3 direction, float speed);
    void SetVelocity(Vector3 velocity);
    void SetAnimatorValues();
    void TurnToTargetDirection(Transform* target, bool doForcefully);
    void TurnToTargetDirection(Vector3 direction, bool doForcefully);
    void TurnToRigidBodyDirection();
    /// Stop and idle.
    void Ready();

    /// Aboard a vehicle now.
    bool Aboard() const { return !walkTowardsTarget; }
    /// What the player controls now: the character on foot, the vehicle while driving; null without one.
    Transform* PlayerTarget();

    /// The run's figures for the report: boardings and ejections of every companion.
    static int boardings();
    static int ejections();
    /// How far every companion has been carried aboard a vehicle, in metres.
    static float metresRidden();
    static void ResetRun();

    void Awake() override;
    void Update() override;
    void FixedUpdate() override;
    void OnTriggerEnter(Collider* other) override;
    void OnTriggerStay(Collider* other) override;

private:
    bool PlayerDriving();
    /// Boards the player's vehicle through `handle` (a collider tagged "HandleTrigger").
    void TryBoard(Collider* handle);
    /// The seat of the vehicle ridden (its sit point, else the vehicle's root); null when unknown.
    Transform* Seat() const;
    /// Places it on its seat; false for a vehicle it cannot sit in.
    bool Sit();
    /// Off the seat and onto the ground beside it, on the side it sat.
    void StepOff();
    std::vector<Collider*> hitCollidersWalls = std::vector<Collider*>(kWallSlots);
    Ref<Transform> playerBody;  ///< the object tagged "Player", looked up once when no player record says
    Vector3 lastSeatPosition;   ///< where it sat last frame, for the distance ridden
};

}  // namespace game
