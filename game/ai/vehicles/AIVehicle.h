#pragma once
// The driver logic of a computer-driven car or bike. It does not move the vehicle: it works out a
// throttle (`AIAccel`, negative to reverse), a steering value (`AISteer`) and a brake (`AIBrake`) that the
// vehicle's driving component applies. By the vehicle's status it follows the traffic waypoints, drives at
// the player (a chasing police car) or at the next node of a scripted path; six rays sense what is around.
//
// A car hands its outputs to the traffic controller (`Kelp_CarController::driverInput`) every frame; a
// bike writes them to its `BikeControl` while the player does not ride it. `trafficStop` is set while the
// car stands for a reason the cars behind should queue for: it is held for boarding, it waits for the
// player in front of it, or it copied the brake of a queued car ahead.
#include "game/ai/characters/AIIdentity.h"
#include "game/core/enums/VehicleStatus.h"
#include "game/core/helpers/Prelude.h"

namespace engine {
class AudioSource;
class Kelp_CarController;
class Kelp_Waypoint;
class Rigidbody;
struct RaycastHit;
}  // namespace engine

namespace game {

class AIVehicleAdvanceController;
class AIVehiclePathFollower;
class BikeControl;
class GameObjectsContainer;
class PassengersInCarController;
class VehicleScriptsContainer;

/// Which side of the waypoint line a car keeps to.
enum class WayMove : int { Center = 0, Right = 1, Left = 2 };
const char* ToString(WayMove value);

class AIVehicle : public Behaviour {
public:
    // ---- tuning ----
    float forwardSpeed = 1.0f;       ///< throttle scale
    float steerSpeed = 1.0f;         ///< steering blend
    float nextNodeDistance = 10.0f;  ///< metres at which a waypoint counts as reached
    float rayCastLentgh = 1.0f;
    float rayCastBackLentgh = 1.0f;
    float rayCastAngle = 1.0f;    ///< sideways spread of the angled rays
    Ref<Transform> raycastPoint;  ///< where the rays start; the vehicle's own transform when empty
    int layerMask = 0;  ///< what the rays hit; 0: Default (walls, posts), vehicles, the player, enemies
    bool drawGozmos = true;

    // ---- waypoints ----
    Ref<Transform> currentNode;  ///< the waypoint reached last
    Ref<Transform> lastNode;
    Ref<Transform> nextNode;  ///< the waypoint driven at
    Ref<engine::Kelp_Waypoint> nodeComponenet;
    WayMove wayMove = WayMove::Center;
    bool oneWay = false;
    bool randomWays = false;
    bool wayActive = false;
    bool waysActive = false;

    // ---- lane offset ----
    float widthDistance = 0.0f;  ///< sideways offset from the waypoint line, metres
    float minWidthDistance = 0.0f;
    float maxWidthDistance = 0.0f;  ///< the waypoint radius `widthDistance` was drawn for

    // ---- outputs ----
    float AIAccel = 0.0f;
    float AISteer = 0.0f;
    bool AIBrake = false;
    bool trafficStop = false;  ///< stopped for traffic: cars behind with a similar heading queue
    bool AIActive = true;

    // ---- smoothing ----
    float AIAccelSmoothnessValue = 50.0f;
    float AIAccelSmoothnessDefaultValue = 50.0f;
    float raycastSteer = 0.0f;  ///< steering correction from the rays, degrees
    float targetAngle = 0.0f;   ///< degrees
    float currentFwdSpeed = 0.0f;

    // ---- obstacles ----
    bool RearGear = false;      ///< backing away
    float waitingTime = 0.0f;   ///< seconds of pause before backing away
    float stopTimer = 0.0f;     ///< 0..3: how far the reverse has built up
    float hittingTimer = 0.0f;  ///< 0..1: seconds without a hit while backing away
    bool raycastHit = false;    ///< some ray hit in the last update
    Ref<Transform> previousRayCastHitTransform;
    Ref<AIVehicle> aiVehicleOnRayCastHit;  ///< the traffic car last seen ahead
    float waitTimeInBraking = 0.0f;        ///< seconds braked for the player in front
    bool brakeAreaRestrictions = false;    ///< the player in front is ignored for now
    float policeVehicleWaitTimeBraking = 0.0f;

    // ---- others ----
    float waitTime = 0.0f;      ///< seconds to the next traffic update
    float vehicleSpeed = 0.0f;  ///< km/h, from the driving component
    Ref<engine::AudioSource> horn;
    bool automaticGear = true;
    bool neutralGear = false;
    int currentGear = 0;
    float motorRPM = 0.0f;
    float powerShift = 100.0f;
    bool autoBraking = false;  ///< read-only: the automatic braking is on
    int hornsSounded = 0;      ///< read-only: how often the horn sounded (a missing horn counts too)

    /// Automatic braking: heavy drag for 3 s, then `StopAutoBrakingRacingFunctions`.
    void StartAutoBraking();
    void StopAutoBrakingRacingFunctions();

    /// The identity and status of the vehicle, from its `AIVehicleAdvanceController` (Public and AI
    /// without one).
    AIIdentity aIIdentity();
    VehicleStatus vehicleStatus();

    /// Waypoint advance: takes the next waypoint once it is near and looks up the one after it.
    void AIControl();
    /// Draws a new lane offset when `node` is of another width than the last one.
    void widthDistanceRefrash(engine::Kelp_Waypoint* node);
    /// One traffic update (`dt`: the seconds it stands for).
    void AIVehiclePostUpdate(float dt);
    /// One update driving at `target` (a chasing police car, a bike on its path).
    void ChaseAIVehiclePostUpdate(Transform* target, float dt);

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    struct Sensed {
        float left = 0.0f, right = 0.0f;  ///< steering pulls of the rays on either side
        bool any = false;                 ///< some ray hit
    };
    Sensed CastRays();
    void OnRayHit(const RaycastHit& hit, int ray, Sensed& s);
    void HitClose(float minWait, float maxWait);
    void BackAway(bool hit, float dt);
    void Throttle();
    void RaySteer(const Sensed& s, float dt);
    void Steer(Vector3 aim);
    void TakeRouteFromController();
    void ApplyOutputs();
    void ReleaseOutputs();
    Transform* PlayerTarget();
    Transform* RayOrigin() { return raycastPoint ? raycastPoint.get() : transform(); }

    Ref<AIVehicleAdvanceController> _controller;
    Ref<engine::Kelp_CarController> _kelp;
    Ref<BikeControl> _bike;
    Ref<AIVehiclePathFollower> _pathFollower;
    Ref<PassengersInCarController> _passengers;
    Ref<engine::Rigidbody> _body;
    Ref<GameObjectsContainer> _objects;
    Ref<engine::Kelp_Waypoint> _nextWaypoint;  ///< the waypoint of `nextNode`
    Ref<engine::Kelp_Waypoint> _routeGiven;  ///< the traffic controller's waypoint as this driver last set it
    VehicleStatus _lastStatus = VehicleStatus::EmptyOff;
    int _vehicleLayers = 0;     ///< the spawner's vehicle layers: what counts as a car ahead
    float _sinceUpdate = 0.0f;  ///< seconds since the last traffic update
    float _nextObjectsLookUp = 0.0f;
    bool _queued = false;        ///< braking behind a queued car in this update
    bool _triedClosest = false;  ///< the nearest waypoint was looked for once
};

}  // namespace game
