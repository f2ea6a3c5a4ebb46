// The traffic driver: waypoints, six rays, queueing, the horn, backing away, the player in front and the
// chase, paced by the quality profile's `AIVehicleDeltaTime`.
//
// The paced traffic update counts the time since its last run, not the last frame's, so its pauses and
// timers (the horn's wait, the reverse build-up, the 6 s wait for the player) are in seconds whatever the
// pacing.
#include "game/ai/vehicles/AIVehicle.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Reflect.h"
#include "engine/math/Random.h"
#include "engine/packages/traffic/Kelp_CarController.h"
#include "engine/packages/traffic/Kelp_Waypoint.h"
#include "engine/packages/vehicle_physics/Torvo_CarController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "game/ai/population/CreateAI.h"
#include "game/ai/vehicles/AIVehicleAdvanceController.h"
#include "game/ai/vehicles/AIVehiclePathFollower.h"
#include "game/ai/vehicles/BikeControl.h"
#include "game/core/device/DeltaTimerPerformanceHandler.h"
#include "game/core/helpers/LumenDebugExtensions.h"
#include "game/core/state/CurrentPlayerStruct.h"
#include "game/core/state/GameObjectsContainer.h"
#include "game/core/state/VehicleScriptsContainer.h"
#include "game/vehicles/PassengersInCarController.h"

namespace game {

constexpr EnumName<WayMove> kWayMoveNames[] = {
    {"Center", WayMove::Center}, {"Right", WayMove::Right}, {"Left", WayMove::Left}};

const char* ToString(WayMove value) { return NameIn(kWayMoveNames, value); }

namespace {

constexpr float kAutoBrakeFor = 3.0f;           ///< seconds of automatic braking
constexpr float kPlayerWait = 6.0f;             ///< seconds a car waits for the player in front
constexpr float kPlayerIgnore = 10.0f;          ///< then the player is ignored until this has run down
constexpr float kReachTarget = 5.0f;            ///< metres: a chasing car is at its target
constexpr float kLetOutAfter = 1.0f;            ///< seconds at the target before the police men get out
constexpr float kMaxTargetAngle = 65.0f;        ///< degrees
constexpr float kSimilarHeading = 0.5f;         ///< dot of the two cars' forward directions
constexpr float kReverseBuildUp = 3.0f;         ///< `stopTimer` at which the car reverses
constexpr float kDefaultTrafficPacing = 0.05f;  ///< seconds, without a quality profile

/// The six rays: start offset (sideways, local units), direction x and z (z is also the length factor).
struct RayShape {
    float x, z;
};
constexpr RayShape kRays[6] = {{-1, 7}, {0, 10}, {1, 7}, {-3, 6}, {0, 0}, {3, 6}};
constexpr int kRearRay = 4;

float Smooth(float t) {
    t = Mathf::Clamp01(t);
    return t * t * (3.0f - 2.0f * t);
}

int DefaultLayerMask() {
    return LayerMask::GetMask({"Default", "Torvo_Vehicle", "Player", "Enemy", "PlayerDetectionBigCollider"});
}

int VehicleLayerMask() {
    const CreateAI* spawner = CreateAI::Instance();
    return spawner && spawner->vehicleLayerMask != 0 ? spawner->vehicleLayerMask
                                                     : LayerMask::GetMask({"Torvo_Vehicle"});
}

}  // namespace

// ---- lifecycle ----

void AIVehicle::Awake() {
    if (auto* hub = GetComponent<VehicleScriptsContainer>()) {
        _controller = hub->aIVehicleAdvanceController;
        _kelp = hub->fourWheeler.kelp_CarController;
        _bike = hub->twoWheeler.bikeControl;
        _pathFollower = hub->twoWheeler.aiVehiclePathFollower;
        _passengers = hub->passengersCarController;
    }
    if (!_controller) _controller = GetComponent<AIVehicleAdvanceController>();
    if (!_kelp) _kelp = GetComponent<Kelp_CarController>();
    if (!_bike) _bike = GetComponent<BikeControl>();
    if (!_pathFollower) _pathFollower = GetComponent<AIVehiclePathFollower>();
    if (!_passengers) _passengers = GetComponent<PassengersInCarController>();
    _body = GetComponent<Rigidbody>();
    if (!horn && _kelp) horn = _kelp->hornSource;
    if (layerMask == 0) layerMask = DefaultLayerMask();
    _vehicleLayers = VehicleLayerMask();
}

void AIVehicle::Start() {
    currentFwdSpeed = forwardSpeed;
    _lastStatus = vehicleStatus();
    AIActive = _lastStatus == VehicleStatus::AI;
    oneWay = AIActive && _kelp && _kelp->currentWaypoint;
}

void AIVehicle::OnEnable() {
    StopAutoBrakingRacingFunctions();
    // A car taken from the pool starts afresh on the waypoint it is given.
    RearGear = false;
    waitingTime = stopTimer = hittingTimer = 0.0f;
    waitTimeInBraking = policeVehicleWaitTimeBraking = 0.0f;
    brakeAreaRestrictions = false;
    raycastSteer = 0.0f;
    previousRayCastHitTransform = {};
    aiVehicleOnRayCastHit = {};
    _triedClosest = false;
}

void AIVehicle::OnDisable() { ReleaseOutputs(); }

AIIdentity AIVehicle::aIIdentity() { return _controller ? _controller->aIIdentity : AIIdentity::Public; }

VehicleStatus AIVehicle::vehicleStatus() {
    return _controller ? _controller->vehicleStatus : VehicleStatus::AI;
}

void AIVehicle::StartAutoBraking() {
    autoBraking = true;
    if (_body) _body->drag = _body->mass / 1000.0f;
    if (VehicleScriptsContainer* hub = GetComponent<VehicleScriptsContainer>())
        if (Torvo_CarController* car = hub->fourWheeler.torvo_CarController.get()) car->canControl = false;
    // A delayed call by name runs even while this component is off, so the braking always ends.
    CancelInvoke("StopAutoBrakingRacingFunctions");
    Invoke("StopAutoBrakingRacingFunctions", kAutoBrakeFor);
}

void AIVehicle::StopAutoBrakingRacingFunctions() {
    autoBraking = false;
    if (_body) _body->drag = 0.01f;
}

Transform* AIVehicle::PlayerTarget() {
    if (!_objects && Time::time() >= _nextObjectsLookUp) {
        _objects = GameObjectsContainer::Instance();
        _nextObjectsLookUp = Time::time() + 1.0f;
    }
    CurrentPlayerStruct* player = _objects ? _objects->CurrentPlayer() : nullptr;
    return player ? player->PlayerTransform() : nullptr;
}

void AIVehicle::Update() {
    const float dt = Time::deltaTime();
    const VehicleStatus status = vehicleStatus();
    // A car given back to traffic (an evaded police car, a car the player left to traffic) drives on.
    if (status == VehicleStatus::AI && _lastStatus != VehicleStatus::AI) {
        AIActive = true;
        waitTime = 0.0f;
        // It may be far from the waypoint it last drove at (a chase): it drives on from the nearest one.
        if (_kelp && _lastStatus != VehicleStatus::EmptyOff) {
            _kelp->FindClosest();
            _routeGiven = {};
        }
    }
    _lastStatus = status;
    switch (status) {
        case VehicleStatus::AI: {
            _sinceUpdate += dt;
            waitTime -= dt;
            if (waitTime > 0.0f) break;
            const DeltaTimerPerformanceHandler* pacing = DeltaTimerPerformanceHandler::Instance();
            waitTime = pacing ? pacing->AIVehicleDeltaTime() : kDefaultTrafficPacing;
            const float step = _sinceUpdate;
            _sinceUpdate = 0.0f;
            if (!AIActive) break;
            AIAccelSmoothnessValue =
                Mathf::MoveTowards(AIAccelSmoothnessValue, AIAccelSmoothnessDefaultValue, 30.0f * step);
            AIVehiclePostUpdate(step);
            if (!gameObject()->activeSelf()) return;
            break;
        }
        case VehicleStatus::Chasing:
            ChaseAIVehiclePostUpdate(PlayerTarget(), dt);
            break;
        case VehicleStatus::FollowingPath:
            if (!_bike) {  // a car on a path is driven by the vehicle package's AI add-on
                ReleaseOutputs();
                return;
            }
            if (Transform* target = _pathFollower ? _pathFollower->currentTarget() : nullptr) {
                ChaseAIVehiclePostUpdate(target, dt);
            } else {
                LumenDebugExtensions::LogDebug("No Next Node Stop Vehicle", this);
                AIAccel = 0.0f;
                AIBrake = true;
            }
            break;
        case VehicleStatus::EmptyOn:  // nobody at the wheel: the car stands
            AIAccel = AISteer = 0.0f;
            AIBrake = true;
            break;
        default:  // parked, or the player drives: hands off
            ReleaseOutputs();
            return;
    }
    ApplyOutputs();
}

void AIVehicle::ApplyOutputs() {
    if (_kelp) {
        Kelp_CarController::DriverInput& in = _kelp->driverInput;
        in.active = true;
        in.throttle = std::clamp(AIAccel, -1.0f, 1.0f);
        in.steer = std::clamp(AISteer, -1.0f, 1.0f);
        in.brake = AIBrake;
    } else if (_bike && !_bike->activeControl) {
        _bike->accel = std::clamp(AIAccel, -1.0f, 1.0f);
        _bike->steer = std::clamp(AISteer, -1.0f, 1.0f);
        _bike->brake = AIBrake;
    }
}

void AIVehicle::ReleaseOutputs() {
    if (_kelp) _kelp->driverInput = {};
}

// ---- the updates ----

void AIVehicle::AIVehiclePostUpdate(float dt) {
    AIBrake = false;
    trafficStop = false;
    _queued = false;
    currentFwdSpeed = forwardSpeed;
    raycastSteer *= 1.0f - Smooth(10.0f * dt);
    vehicleSpeed = _controller ? _controller->speed() : (_kelp ? _kelp->speed : 0.0f);
    TakeRouteFromController();

    const Sensed sensed = CastRays();
    // The player in front: wait up to 6 s, then ignore the player until 10 s have run down.
    bool waitingForPlayer = false;
    // What the rays hit last is remembered until they hit something else, so a car that has seen the
    // player in front keeps waiting even while the player stands between its rays.
    const Transform* seen = previousRayCastHitTransform.get();
    const bool playerAhead =
        seen && (seen->CompareTag("Player") || seen->CompareTag("PlayerDetectionBigColliderTag"));
    if (playerAhead && !brakeAreaRestrictions) {
        AIBrake = true;
        AISteer = 0.0f;
        waitingForPlayer = true;
        waitTimeInBraking += dt;
        if (waitTimeInBraking > kPlayerWait) {
            brakeAreaRestrictions = true;
            waitTimeInBraking = kPlayerIgnore;
        }
    } else {
        waitTimeInBraking = Mathf::MoveTowards(waitTimeInBraking, 0.0f, dt);
        if (waitTimeInBraking <= 0.0f) brakeAreaRestrictions = false;
    }
    if (brakeAreaRestrictions) {
        RearGear = false;
        AIBrake = false;
        AIAccel = currentFwdSpeed / AIAccelSmoothnessValue;
    } else {
        BackAway(sensed.any, dt);
    }
    Throttle();
    RaySteer(sensed, dt);

    AIControl();
    if (!nextNode) {
        if (currentNode) {  // it drove to the end of its road: off the road, back to the pool
            gameObject()->SetActive(false);
            return;
        }
        // No waypoint to drive at at all (none in reach): the car stands where it is.
        AIAccel = AISteer = 0.0f;
        AIBrake = true;
        return;
    }
    Steer(nextNode->position());
    const bool held = _kelp && _kelp->IsHeld();
    trafficStop = held || waitingForPlayer || _queued;
}

void AIVehicle::ChaseAIVehiclePostUpdate(Transform* target, float dt) {
    AIBrake = false;
    trafficStop = false;
    _queued = false;
    currentFwdSpeed = forwardSpeed;
    raycastSteer *= 1.0f - Smooth(10.0f * dt);
    previousRayCastHitTransform = {};
    aiVehicleOnRayCastHit = {};
    vehicleSpeed = _controller ? _controller->speed() : (_bike ? _bike->speed : 0.0f);

    const Sensed sensed = CastRays();
    if (target && Vector3::Distance(target->position(), RayOrigin()->position()) < kReachTarget) {
        AIBrake = true;
        policeVehicleWaitTimeBraking += dt;
        if (policeVehicleWaitTimeBraking >= kLetOutAfter) {
            if (_passengers) _passengers->PopAllPassenger();
            if (_controller) _controller->vehicleStatus = VehicleStatus::EmptyOn;
            AIAccel = 0.0f;
            return;
        }
    } else {
        policeVehicleWaitTimeBraking = 0.0f;
    }
    BackAway(sensed.any, dt);
    Throttle();
    RaySteer(sensed, dt);
    if (target) Steer(target->position());
}

// ---- sensing ----

AIVehicle::Sensed AIVehicle::CastRays() {
    Sensed s;
    Transform* origin = RayOrigin();
    const Vector3 from = origin->position();
    const Vector3 side = origin->right();
    for (int i = 0; i < 6; ++i) {
        const float z = i == kRearRay ? -rayCastBackLentgh : kRays[i].z;
        const Vector3 start = from + side * static_cast<float>(i % 3 - 1);
        const Vector3 dir = origin->TransformDirection({kRays[i].x * rayCastAngle, 0.0f, z * rayCastLentgh});
        if (dir.sqrMagnitude() < 1e-8f) continue;
        RaycastHit hit;
        if (!Physics::Raycast(start, dir.normalized(), hit, std::fabs(z) * rayCastLentgh, layerMask,
                              QueryTriggerInteraction::Ignore))
            continue;
        if (_body && hit.rigidbody == _body.get()) continue;  // its own body, from a start outside it
        OnRayHit(hit, i, s);
    }
    raycastHit = s.any;
    return s;
}

void AIVehicle::OnRayHit(const RaycastHit& hit, int ray, Sensed& s) {
    const float d = hit.distance;
    switch (ray) {
        case 0:
        case 3:
            if (vehicleSpeed > 10.0f) currentFwdSpeed -= 1.0f;
            s.left = 10.0f - d;
            if (d < 0.5f) HitClose(1.0f, 2.5f);
            break;
        case 1:
            if (d < 5.0f) HitClose(2.5f, 4.0f);
            s.left = 5.0f;
            break;
        case 2:
        case 5:
            if (vehicleSpeed > 10.0f) currentFwdSpeed -= 1.0f;
            s.right = d - 10.0f;
            if (d < 0.5f) HitClose(1.25f, 2.5f);
            break;
        case kRearRay:
            if (vehicleSpeed > 0.0f) AIBrake = true;
            break;
        default:
            break;
    }
    Transform* seen = hit.transform;
    if (seen != previousRayCastHitTransform.get()) {
        previousRayCastHitTransform = seen;
        const GameObject* object = seen ? seen->gameObject() : nullptr;
        aiVehicleOnRayCastHit = {};
        if (object && (_vehicleLayers & (1 << object->layer)) != 0 && hit.collider &&
            hit.collider->attachedRigidbody())
            aiVehicleOnRayCastHit = hit.collider->attachedRigidbody()->GetComponent<AIVehicle>();
    }
    // Cars queue behind a car that stops for traffic, when both go the same way. Only what lies ahead
    // counts: a car queued behind this one, seen by the rear ray, would otherwise hold it in turn and
    // neither would ever move off.
    if (AIVehicle* ahead = aiVehicleOnRayCastHit.get();
        ray != kRearRay && ahead && ahead != this && ahead->trafficStop &&
        Vector3::Dot(ahead->transform()->forward(), transform()->forward()) > kSimilarHeading) {
        AIBrake = ahead->AIBrake;
        _queued = _queued || ahead->AIBrake;
    }
    s.any = true;
}

void AIVehicle::HitClose(float minWait, float maxWait) {
    if (waitingTime == 0.0f && !RearGear) {
        waitingTime = Random::Range(minWait, maxWait);
        ++hornsSounded;
        if (horn) horn->Play();
    }
    RearGear = true;
}

// ---- the outputs ----

void AIVehicle::BackAway(bool hit, float dt) {
    if (!RearGear) return;
    if (waitingTime > 0.0f) {
        waitingTime = std::max(0.0f, waitingTime - dt);
        return;
    }
    if (hit) {
        stopTimer = Mathf::MoveTowards(stopTimer, kReverseBuildUp, dt);
        if (stopTimer < kReverseBuildUp) AIBrake = true;
        hittingTimer = 0.0f;
    } else {
        hittingTimer = Mathf::MoveTowards(hittingTimer, 1.0f, dt);
        if (hittingTimer >= 1.0f) {
            stopTimer = 0.0f;
            hittingTimer = 0.0f;
            RearGear = false;
        }
    }
}

void AIVehicle::Throttle() {
    if (!AIBrake && !RearGear)
        AIAccel = currentFwdSpeed / AIAccelSmoothnessValue;
    else  // half throttle backwards once the reverse has built up
        AIAccel = stopTimer == kReverseBuildUp ? currentFwdSpeed / (-2.0f * AIAccelSmoothnessValue) : 0.0f;
}

void AIVehicle::RaySteer(const Sensed& s, float dt) {
    raycastSteer = Mathf::Lerp(raycastSteer, (s.left + s.right) * 50.0f, Smooth(5.0f * dt));
}

void AIVehicle::Steer(Vector3 aim) {
    // In reverse the wheels turn the other way.
    const float wanted = stopTimer != 0.0f ? targetAngle / -40.0f : targetAngle / 60.0f;
    AISteer = Mathf::Lerp(AISteer, wanted, Smooth(steerSpeed / 3.0f));
    const Vector3 local = transform()->InverseTransformPoint(aim);
    targetAngle = std::clamp(std::atan2(local.x + widthDistance, local.z) * Mathf::Rad2Deg + raycastSteer,
                             -kMaxTargetAngle, kMaxTargetAngle);
}

// ---- waypoints ----

void AIVehicle::TakeRouteFromController() {
    if (!_kelp) return;
    // Someone else (the spawner, a hand-over back to traffic) put the car on a waypoint: drive on from it.
    if (_kelp->currentWaypoint.get() != _routeGiven.get()) {
        _nextWaypoint = _kelp->currentWaypoint;
        nextNode = _nextWaypoint ? _nextWaypoint->transform() : nullptr;
        currentNode = lastNode = {};
        nodeComponenet = {};
        _routeGiven = _nextWaypoint;
    }
    if (!nextNode && !currentNode && !_triedClosest) {
        _triedClosest = true;
        _kelp->FindClosest();
        _nextWaypoint = _routeGiven = _kelp->currentWaypoint;
        nextNode = _nextWaypoint ? _nextWaypoint->transform() : nullptr;
    }
}

void AIVehicle::AIControl() {
    if (nextNode && nextNode.get() != currentNode.get() &&
        Vector3::Distance(nextNode->position(), RayOrigin()->position()) < nextNodeDistance)
        currentNode = nextNode;
    if (!currentNode) return;
    if (!nodeComponenet || nodeComponenet->transform() != currentNode.get())
        nodeComponenet = currentNode->GetComponent<Kelp_Waypoint>();
    if (Kelp_Waypoint* node = nodeComponenet.get()) {
        widthDistanceRefrash(node);
        lastNode = currentNode;
        Kelp_Waypoint* after =
            node->interConnectionWaypoint ? node->interConnectionWaypoint.get() : node->nextWaypoint.get();
        _nextWaypoint = after;
        nextNode = after ? after->transform() : nullptr;  // no way on: the car has run out of road
    }
    waysActive = false;
    if (_kelp) {  // the controller's route shows where the car goes, for the spawner and the map
        _kelp->previousWaypoint = nodeComponenet;
        _kelp->currentWaypoint = _nextWaypoint;
        _routeGiven = _nextWaypoint;
    }
}

void AIVehicle::widthDistanceRefrash(Kelp_Waypoint* node) {
    if (!node || node->radius == maxWidthDistance) return;
    maxWidthDistance = node->radius;
    minWidthDistance = -node->radius;
    widthDistance = Random::Range(-node->radius, node->radius);
}

static Registrar reg([] {
    RegisterEnum("WayMove", kWayMoveNames);
    using C = AIVehicle;
    Class<C, Behaviour>("AIVehicle")
        .Field("forwardSpeed", &C::forwardSpeed)
        .Field("steerSpeed", &C::steerSpeed)
        .Field("nextNodeDistance", &C::nextNodeDistance)
        .Field("rayCastLentgh", &C::rayCastLentgh)
        .Field("rayCastBackLentgh", &C::rayCastBackLentgh)
        .Field("rayCastAngle", &C::rayCastAngle)
        .Field("raycastPoint", &C::raycastPoint)
        .Field("layerMask", &C::layerMask)
        .Field("drawGozmos", &C::drawGozmos)
        .Field("wayMove", &C::wayMove)
        .Field("oneWay", &C::oneWay)
        .Field("randomWays", &C::randomWays)
        .Field("AIAccelSmoothnessDefaultValue", &C::AIAccelSmoothnessDefaultValue)
        .Field("horn", &C::horn)
        .Field("AIActive", &C::AIActive)
        .Method("StartAutoBraking", &C::StartAutoBraking)
        .Method("StopAutoBrakingRacingFunctions", &C::StopAutoBrakingRacingFunctions);
});

}  // namespace game
