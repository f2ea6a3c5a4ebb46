#pragma once
// The waypoint walker of an AI character on foot. While the character wanders it walks its route in a loop
// (forwards or backwards), pauses briefly at waypoints, turns smoothly, probes for walls ahead and drops
// below, hops when it gets stuck, and runs while it is in danger. It sets the body's velocity at the next
// physics step, or with root motion leaves the horizontal motion to the animation. It also holds the
// locomotion reactions: the idle hold after a hit, death, evading and bumps.
#include "game/ai/enemies/RANGE.h"
#include "game/combat/melee/UNITSTATE.h"
#include "game/core/helpers/Prelude.h"

namespace engine {
class Collider;
class Rigidbody;
class CapsuleCollider;
}  // namespace engine

namespace game {

class AIAdvanceController;
class AICharacterScriptsContainer;
class WayPointGroup;

class AICharacterMovementController : public Behaviour {
public:
    static constexpr int kWallSlots = 5;  ///< hits seen by the wall probe; more are dropped

    bool doRunWalkOnRootMotion = true;              ///< horizontal motion comes from the animation
    bool doRunWalkOnRootMotionDefaultValue = true;  ///< restored at Init
    bool isValueOverridedAlread = false;            ///< a gadget overrode root motion
    bool doReverseWalk = false;                     ///< walk the route backwards
    float walkSpeed = 1.95f;                        ///< m/s
    float walkBackwardSpeed = 1.2f;                 ///< m/s
    float rotationSpeed = 3.0f, rotationSpeedWandering = 3.0f, rotationSpeedStuck = 0.8f;
    float lookaheadDistance = 0.4f;  ///< how far ahead walls and drops are probed, metres
    bool ignoreCliffs = false;
    RANGE range = RANGE::FARRANGE;
    bool cliffSpotted = false, wallspotted = false;
    int CollisionLayer = 0;          ///< walls, and what a drop probe must hit
    int groundCollisionLayers = ~0;  ///< ground
    bool isInDanger = false;         ///< runs instead of walking
    bool isGrounded = false;
    bool isDead = false;
    Vector3 moveDirection;
    float distance = 0.0f;  ///< flat distance to the current waypoint
    Vector3 fixedVelocity;
    bool updateVelocity = false;
    std::vector<UNITSTATE> NoMovementStates{UNITSTATE::DEATH, UNITSTATE::DEFEND, UNITSTATE::HIT,
                                            UNITSTATE::IDLE};
    std::vector<int> layersToEnable;
    bool layerWeightSetted = false;
    int firstWayPointIndex = 0;
    bool chooseFirstWayPointRandom = false;
    Ref<Transform> currentWayPoint;
    int currentWayPointIndex = 0;
    float heightMultiplyer = 250.0f;  ///< strength of the unstick hop
    float distanceDelta = 0.25f;      ///< tolerance of the stuck test
    int framesCountFromLastStuck = 0;
    float totalDistanceFromLastStuck = 0.0f;
    float timeSinceJump = 0.0f;  ///< pause left after a hop
    float lastEnableTime = 0.0f;
    float distanceToStopAtNode = 1.0f;
    float waitOnWayPointBeforeMovingToNext = 0.0f;  ///< pause left at a waypoint
    Vector3 inputVectorTemp;
    Ref<GameObject> boxMesh;             ///< optional: shows the wall probe
    Vector3 boxSize{0.25f, 0.5f, 0.1f};  ///< half extents of the wall probe
    Vector3 boxPosition, Offset;
    int collidersHitting = 0;
    float holdTimeLeft = 0.0f;  ///< the idle hold after a hit; runtime

    void Init();
    void InitAfterDeath();
    void Death();
    /// Danger, and an idle hold of `resetTime` seconds of physics steps.
    void Hit(float resetTime);
    void Evade();
    void BumpedIntoCharacter(Transform* target);
    /// Stop and idle.
    void Ready();
    void DisableRootMotion();
    void RecheckForRootMotion();
    void SetCurrentWayPointNode(Transform* nodeToSet, int indexToSet);
    void SetWayPointGroup() {}
    void AnimationLayerSetter();

    bool IsGrounded();
    bool WallSpotted();
    bool PitfallSpotted();
    void WalkOnWayPoint();
    void WalkToWayPoint(Transform* target, float proximityRange);
    RANGE GetDistanceToTarget(const Transform* target);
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
    /// Turns `t` about the vertical axis toward `direction`: at once, or blended by turnSpeed x 3 x the
    /// physics step; the yaw is rebuilt by the shared yaw-only helper, and a zero direction keeps the
    /// rotation.
    static void TurnYaw(Transform* t, Vector3 direction, bool doForcefully, float turnSpeed);

    AIAdvanceController* AIAdvanceControllerInstance() const;
    WayPointGroup* wayPointGroup() const;
    UNITSTATE enemyState() const;
    void SetEnemyState(UNITSTATE s);

    void OnEnable() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;

private:
    AICharacterScriptsContainer* Hub() const;
    Rigidbody* rb() const;
    CapsuleCollider* capsule() const;
    void Trigger(const std::string& trigger);
    void Float(const std::string& parameter, float value);
    std::vector<Collider*> hitCollidersWalls = std::vector<Collider*>(kWallSlots);
};

}  // namespace game
