// The traffic car's drive: route along the waypoints, the speed it wants, what is ahead, and the wheels.
//
// The boarding hold: a car asked to wait for boarding stands for 5 seconds from the call and then drives
// on (the player's controller takes over long before when the player gets in). A player seen in front
// holds the car for `playerInFrontHold` seconds after last seen; `lastTimePlayerInFront` is the time the
// current hold ends.
#include "engine/packages/traffic/Kelp_CarController.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "engine/packages/traffic/Kelp_Waypoint.h"
#include "engine/packages/vehicle_physics/Torvo_Axle.h"
#include "engine/packages/vehicle_physics/Torvo_Axles.h"
#include "engine/packages/vehicle_physics/Torvo_WheelCollider.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/MeshRenderer.h"

namespace engine {

namespace {

constexpr float kBoardingHold = 5.0f;      ///< seconds a boarding hold lasts
constexpr float kPlayerSeenWindow = 1.0f;  ///< a player seen while the hold is younger than this renews it
constexpr float kHoldCounterMax = 5.0f;    ///< `timeSincePlayerInFront` stops growing here
constexpr float kComfortDecel = 4.0f;      ///< m/s² the car plans to brake with for what is ahead
constexpr float kCrossingDot = 0.5f;       ///< headings below this dot product cross each other
constexpr float kGiveUpWaiting = 8.0f;     ///< seconds behind a standing crossing car before creeping on
constexpr float kBackAwayAfter = 3.0f;     ///< seconds pushing without moving before backing away
constexpr float kBackAwayFor = 2.0f;       ///< seconds of backing away
constexpr float kDriverBraking = 5.0f;     ///< m/s² an outside driver's car is held to before an obstacle

Vector3 Flat(Vector3 v) { return {v.x, 0.0f, v.z}; }

int DefaultObstacleLayers() {
    return LayerMask::GetMask({"Default", "Player", "Enemy", "Torvo_Vehicle", "PlayerDetectionBigCollider"});
}

bool IsPlayerLayer(int layer) {
    return layer == LayerMask::NameToLayer("Player") ||
           layer == LayerMask::NameToLayer("PlayerDetectionBigCollider");
}

/// Where a car goes after `wp`: the turn or the way on, at random where both are offered.
Kelp_Waypoint* ChooseAfter(const Kelp_Waypoint* wp) {
    if (!wp) return nullptr;
    Kelp_Waypoint* next = wp->nextWaypoint.get();
    Kelp_Waypoint* turn = wp->interConnectionWaypoint.get();
    if (next && turn) return Random::value() < 0.5f ? turn : next;
    return next ? next : turn;
}

}  // namespace

void Kelp_CarController::Awake() {
    rb_ = GetComponent<Rigidbody>();
    if (!rb_)
        Log::Error("{}: Kelp_CarController needs a Rigidbody on the same object; the car cannot drive",
                   gameObject()->name);
    if (rb_ && COM) rb_->SetCenterOfMass(transform()->InverseTransformPoint(COM->position()));
    if (wheels.empty()) ValidateAllWheelColliders();
    if (wheels.empty())
        Log::Error("{}: Kelp_CarController has no wheels (no wheels listed and no Torvo_Axles below)",
                   gameObject()->name);
    if (obstacleLayers == 0) obstacleLayers = DefaultObstacleLayers();
}

void Kelp_CarController::OnEnable() {
    if (engineSoundOnSource && engineSoundOn) {
        engineSoundOnSource->clip = engineSoundOn;
        engineSoundOnSource->loop = true;
    }
}

void Kelp_CarController::OnDisable() {
    for (Wheel& w : wheels)
        if (WheelCollider* c = w.wheelCollider.get())
            c->motorTorque = 0.0f, c->brakeTorque = 0.0f, c->steerAngle = 0.0f;
    if (engineSoundOnSource) engineSoundOnSource->Stop();
    stoppedForReason = false;
}

void Kelp_CarController::ValidateAllWheelColliders() {
    if (!vehicleMainAxle) vehicleMainAxle = GetComponentInChildren<Torvo_Axles>(true);
    if (!vehicleMainAxle) return;
    std::vector<Torvo_Axle*> axles;
    for (const Ref<Torvo_Axle>& a : vehicleMainAxle->axles)
        if (a) axles.push_back(a.get());
    if (axles.empty())
        for (Torvo_Axle* a : vehicleMainAxle->GetComponentsInChildren<Torvo_Axle>(true)) axles.push_back(a);
    wheels.assign(axles.size() * 2, Wheel{});
    for (size_t i = 0; i < axles.size(); ++i) {
        const Torvo_Axle& a = *axles[i];
        const std::pair<Torvo_WheelCollider*, Transform*> sides[2] = {
            {a.leftWheelCollider.get(), a.leftWheelModel.get()},
            {a.rightWheelCollider.get(), a.rightWheelModel.get()}};
        for (size_t s = 0; s < 2; ++s) {
            Wheel& w = wheels[2 * i + s];
            Torvo_WheelCollider* tw = sides[s].first;
            w.wheelModel = sides[s].second ? sides[s].second : (tw ? tw->wheelModel.get() : nullptr);
            w.wheelCollider = tw ? tw->WheelColliderOrNull() : nullptr;
            w.isTraction = !a.isSteer;  // every axle that does not steer drives
            w.isSteering = a.isSteer;
            w.isBraking = a.isBrake;
        }
    }
}

namespace {

/// The direct child `name` of `parent`, created (placed locally) when there is none.
Transform* FindOrCreateChild(Transform* parent, const std::string& name) {
    for (int i = 0; i < parent->childCount(); ++i)
        if (parent->GetChild(i)->gameObject()->name == name) return parent->GetChild(i);
    auto* go = new GameObject(name);
    go->transform()->SetParent(parent, false);
    return go->transform();
}

}  // namespace

void Kelp_CarController::CheckForAI_PartsContainer() {
    if (!parentTransformToKeepSubObjects_Kelp)
        parentTransformToKeepSubObjects_Kelp =
            FindOrCreateChild(transform(), "AI_PartsContainer")->gameObject();
}

void Kelp_CarController::CheckForMissingNavigationComponentsAndSound() {
    CheckForAI_PartsContainer();
    Transform* parts = parentTransformToKeepSubObjects_Kelp->transform();
    for (const char* child : {"Navigator", "NavigatorPoint"}) {
        Transform* t = FindOrCreateChild(parts, child);
        t->SetLocalPosition({});
        t->SetLocalRotation(Quaternion::identity());
    }
    Transform* projectors = FindOrCreateChild(parts, "Projectors");
    if (!projection) {
        projection = projectors->GetComponent<BoxCollider>();
        if (!projection) projection = projectors->gameObject()->AddComponent<BoxCollider>();
    }
    projection->SetIsTrigger(true);
    projection->transform()->SetLocalPosition({0.0f, 0.0f, bounds.front});
    projection->transform()->SetLocalRotation(Quaternion::identity());
    projection->transform()->SetLocalScale({2.0f * bounds.right, 2.0f * bounds.up, 1.0f});
    auto makeSource = [&](Ref<AudioSource>& source, const Ref<AudioClip>& clip, bool engine) {
        if (source || !clip) return;
        auto* go = new GameObject(clip->name);
        go->transform()->SetParent(parts, false);
        AudioSource* s = go->AddComponent<AudioSource>();
        s->clip = clip;
        s->minDistance = minAudioRadius;
        s->maxDistance = maxAudioRadius;
        s->spatialBlend = 1.0f;
        s->playOnAwake = false;
        s->loop = engine;
        s->volume = engine ? 0.0f : 0.5f;
        if (engine && isActiveAndEnabled()) s->Play();
        source = s;
    };
    makeSource(engineSoundOnSource, engineSoundOn, true);
    makeSource(engineSoundOffSource, engineSoundOff, true);
    makeSource(hornSource, horn, false);
    Transform* com = FindOrCreateChild(parts, "COM");
    if (!COM) COM = com;
}

void Kelp_CarController::FindClosest() {
    const Vector3 here = transform()->position();
    const Vector3 fwd = Flat(transform()->forward()).normalized();
    Kelp_Waypoint* best = nullptr;
    Kelp_Waypoint* anyBest = nullptr;
    float bestD = Mathf::Infinity, anyD = Mathf::Infinity;
    for (Kelp_Waypoint* w : FindObjectsOfType<Kelp_Waypoint>()) {
        const Vector3 p = w->transform()->position();
        const float d = Vector3::Distance(here, p);
        if (d < anyD) anyD = d, anyBest = w;
        // Ahead of the car, on a lane that runs the car's way.
        const Vector3 to = Flat(p - here);
        const Kelp_Waypoint* on = w->nextWaypoint ? w->nextWaypoint.get() : nullptr;
        const Vector3 laneDir = on ? Flat(on->transform()->position() - p).normalized() : fwd;
        if (d < bestD && Vector3::Dot(to, fwd) > 1.0f && Vector3::Dot(laneDir, fwd) > 0.5f)
            bestD = d, best = w;
    }
    previousWaypoint = {};
    currentWaypoint = best ? best : anyBest;
}

void Kelp_CarController::PlayerReadyToPickVehicle() {
    lastTimePlayerInFront = std::max(lastTimePlayerInFront, Time::time() + kBoardingHold);
    throttleInput = rawThrottleInput = 0.0f;
    brakeInput = rawBrakeInput = 1.0f;
    timeSincePlayerInFront = 0.0f;
}

bool Kelp_CarController::IsHeld() const { return Time::time() < lastTimePlayerInFront; }

void Kelp_CarController::AdvanceWaypoints() {
    if (!currentWaypoint) return;
    const Vector3 here = transform()->position();
    const Vector3 p = currentWaypoint->transform()->position();
    const float d = Vector3::Distance(Flat(here), Flat(p));
    const bool behind = transform()->InverseTransformPoint(p).z < 0.0f;
    if (d > waypointReachDistance && !(behind && d < waypointReachDistance * 3.0f)) return;
    Kelp_Waypoint* next = Following();
    previousWaypoint = currentWaypoint;
    currentWaypoint = next;
}

Kelp_Waypoint* Kelp_CarController::Following() {
    // Chosen once per waypoint, so the car keeps to one way through a junction; whoever sets
    // `currentWaypoint` (the spawner, a handover) gets a fresh choice.
    if (followingFor_.get() != currentWaypoint.get()) {
        following_ = ChooseAfter(currentWaypoint.get());
        followingFor_ = currentWaypoint;
    }
    return following_.get();
}

float Kelp_CarController::WantedSpeed() {
    if (!currentWaypoint) return 0.0f;
    const Vector3 here = Flat(transform()->position());
    const Vector3 cur = Flat(currentWaypoint->transform()->position());
    float bend = Vector3::Angle(Flat(transform()->forward()), cur - here);
    if (Kelp_Waypoint* after = Following()) {
        const Vector3 nxt = Flat(after->transform()->position());
        const Vector3 in =
            previousWaypoint ? cur - Flat(previousWaypoint->transform()->position()) : cur - here;
        const float closeness = std::clamp(1.0f - Vector3::Distance(here, cur) / 25.0f, 0.0f, 1.0f);
        bend = std::max(bend, Vector3::Angle(in, nxt - cur) * closeness);
    }
    return Mathf::Lerp(maximumSpeed, std::min(turnSpeed, maximumSpeed), bend / 50.0f);
}

float Kelp_CarController::ClearanceAhead(Vector3 towards) {
    blockingCar_ = {};
    const float radius = std::clamp(std::min(bounds.left, bounds.right) * 0.7f, 0.3f, 0.7f);
    const Vector3 up = transform()->up();
    // High enough that the sphere clears the road and kerbs (which are not obstacles), from inside the
    // own body, which the sweep looks through, so a car touching the bumper is still reported.
    const Vector3 origin = transform()->position() + up * (radius + 0.35f) +
                           transform()->forward() * (bounds.front - radius - 0.3f);
    const float reach = 8.0f + speed / 3.6f * 2.5f;
    const std::vector<RaycastHit> hits = Physics::SphereCastAll(
        Ray(origin, towards), radius, reach, obstacleLayers, QueryTriggerInteraction::Ignore, rb_);
    float nearest = Mathf::Infinity;
    for (const RaycastHit& h : hits) {
        if (h.rigidbody && h.rigidbody == rb_) continue;
        if (h.collider && h.collider->attachedRigidbody() == rb_) continue;
        GameObject* other = h.rigidbody ? h.rigidbody->gameObject() : h.collider->gameObject();
        if (auto* car = other->GetComponent<Kelp_CarController>();
            car && car != this && car->isActiveAndEnabled()) {
            const bool crossing =
                Vector3::Dot(car->transform()->forward(), transform()->forward()) < kCrossingDot;
            // Two cars waiting for each other across a junction: the older one goes first; and nobody waits
            // for ever behind a car that stands across the way.
            const bool mutual = car->blockingCar() == this && GetInstanceID() < car->GetInstanceID();
            if (crossing && car->speed < 3.0f && (mutual || heldUpTime_ > kGiveUpWaiting)) continue;
            if (h.distance < nearest) blockingCar_ = car;
        }
        if (IsPlayerLayer(other->layer) && timeSincePlayerInFront < kPlayerSeenWindow)
            lastTimePlayerInFront = std::max(lastTimePlayerInFront, Time::time() + playerInFrontHold);
        nearest = std::min(nearest, h.distance);
    }
    return nearest;
}

void Kelp_CarController::FixedUpdate() {
    if (!rb_ || rb_->isKinematic()) return;
    const float dt = Time::deltaTime();
    if (!currentWaypoint) FindClosest();
    speed = rb_->velocity().magnitude() * 3.6f;
    if (driverInput.active) {
        DriveForDriver(dt);
        return;
    }
    AdvanceWaypoints();

    float wanted = WantedSpeed();
    stoppedForReason = false;
    Vector3 towards = transform()->forward();
    if (currentWaypoint) {
        const Vector3 to = Flat(currentWaypoint->transform()->position() - transform()->position());
        if (to.sqrMagnitude() > 0.01f)
            towards = (to.normalized() + Flat(transform()->forward()).normalized()).normalized();
    }
    const float clear = ClearanceAhead(towards);
    if (clear < Mathf::Infinity) {
        const float room = std::max(0.0f, clear - minimumGap);
        const float allowed = std::sqrt(2.0f * kComfortDecel * room) * 3.6f;
        if (allowed < wanted) {
            wanted = allowed < 2.0f ? 0.0f : allowed;
            stoppedForReason = true;
        }
    }
    const bool held = IsHeld();
    if (held) {
        wanted = 0.0f;
        stoppedForReason = true;
        timeSincePlayerInFront = std::min(kHoldCounterMax, timeSincePlayerInFront + dt);
    } else {
        timeSincePlayerInFront = std::max(0.0f, timeSincePlayerInFront - dt);
    }
    // Pushing against something the ray does not see (after a knock, facing the wrong way): back away.
    if (reverseTime_ > 0.0f) {
        reverseTime_ = std::max(0.0f, reverseTime_ - dt);
    } else {
        const bool pushing = !stoppedForReason && wanted > 5.0f && speed < 1.0f;
        pushingTime_ = pushing ? pushingTime_ + dt : 0.0f;
        if (pushingTime_ > kBackAwayAfter) {
            reverseTime_ = kBackAwayFor;
            pushingTime_ = 0.0f;
        }
    }
    Drive(wanted, dt);

    stoppedTime = speed < 1.0f ? stoppedTime + dt : 0.0f;
    if (stoppedForReason && !held && speed < 1.0f) {
        heldUpTime_ += dt;
        if (heldUpTime_ > hornDelay && Time::time() - lastHorn_ > hornDelay) Honk();
    } else {
        heldUpTime_ = 0.0f;
    }
}

void Kelp_CarController::Drive(float wantedKmh, float dt) {
    if (reverseTime_ > 0.0f) {
        // Half throttle backwards with the steering turned the other way.
        for (Wheel& w : wheels)
            if (WheelCollider* c = w.wheelCollider.get()) {
                c->motorTorque = w.isTraction ? -0.5f * motorTorque / 2.0f : 0.0f;
                c->brakeTorque = 0.0f;
                c->steerAngle = w.isSteering ? -steerInput * maximumSteerAngle : 0.0f;
            }
        return;
    }
    const float error = wantedKmh - speed;
    rawThrottleInput = wantedKmh <= 0.0f ? 0.0f : std::clamp(error / 8.0f, 0.0f, 1.0f);
    rawBrakeInput = wantedKmh <= 0.0f ? 1.0f : std::clamp((-error - 2.0f) / 8.0f, 0.0f, 1.0f);
    throttleInput = Mathf::MoveTowards(throttleInput, rawThrottleInput, 3.0f * dt);
    brakeInput = rawBrakeInput;
    if (brakeInput > 0.0f) throttleInput = std::min(throttleInput, rawThrottleInput);

    // Steer at a point that slides from the waypoint toward the one after it as the car comes close.
    float wantedSteer = 0.0f;
    if (currentWaypoint) {
        Vector3 aim = currentWaypoint->transform()->position();
        const float lookAhead = std::max(6.0f, speed / 3.6f);
        const float d = Vector3::Distance(Flat(transform()->position()), Flat(aim));
        if (Kelp_Waypoint* after = Following(); after && d < lookAhead)
            aim = Vector3::Lerp(aim, after->transform()->position(), 1.0f - d / lookAhead);
        const Vector3 local = transform()->InverseTransformPoint(aim);
        const float angle = std::atan2(local.x, std::max(0.5f, local.z)) * Mathf::Rad2Deg;
        wantedSteer = std::clamp(angle / std::max(1.0f, maximumSteerAngle), -1.0f, 1.0f);
    }
    steerInput = Mathf::MoveTowards(steerInput, wantedSteer, 4.0f * dt);

    ApplyToWheels(throttleInput, brakeInput, steerInput);
}

void Kelp_CarController::ApplyToWheels(float throttle, float brake, float steer) {
    int driven = 0;
    for (const Wheel& w : wheels) driven += w.isTraction && w.wheelCollider ? 1 : 0;
    for (Wheel& w : wheels) {
        WheelCollider* c = w.wheelCollider.get();
        if (!c) continue;
        c->motorTorque =
            w.isTraction && driven > 0 ? throttle * motorTorque / static_cast<float>(driven) : 0.0f;
        c->brakeTorque = w.isBraking ? brake * brakeTorque : 0.0f;
        c->steerAngle = w.isSteering ? steer * maximumSteerAngle : 0.0f;
    }
    if (engineSoundOnSource) engineSoundOnSource->pitch = 0.8f + std::clamp(speed / 60.0f, 0.0f, 1.0f);
}

float Kelp_CarController::ClearForDriver() {
    // The same sweep as the car's own, straight ahead, without its waits and holds (the driver has its
    // own), and past the player's detection volume, which is far wider than the player.
    const float radius = std::clamp(std::min(bounds.left, bounds.right) * 0.7f, 0.3f, 0.7f);
    const Vector3 origin = transform()->position() + transform()->up() * (radius + 0.35f) +
                           transform()->forward() * (bounds.front - radius - 0.3f);
    const float reach = minimumGap + 2.0f + speed / 3.6f * 1.5f;
    const int layers = obstacleLayers & ~LayerMask::GetMask({"PlayerDetectionBigCollider"});
    float nearest = Mathf::Infinity;
    for (const RaycastHit& h : Physics::SphereCastAll(Ray(origin, transform()->forward()), radius, reach,
                                                      layers, QueryTriggerInteraction::Ignore, rb_)) {
        if (h.rigidbody && h.rigidbody == rb_) continue;
        if (h.collider && h.collider->attachedRigidbody() == rb_) continue;
        nearest = std::min(nearest, h.distance);
    }
    return nearest;
}

void Kelp_CarController::DriveForDriver(float dt) {
    const bool held = IsHeld();
    timeSincePlayerInFront = held ? std::min(kHoldCounterMax, timeSincePlayerInFront + dt)
                                  : std::max(0.0f, timeSincePlayerInFront - dt);
    // Signed: the driver's throttle pushes along the car, whichever way it rolls now.
    const float along = Vector3::Dot(rb_->velocity(), transform()->forward()) * 3.6f;
    float throttle = std::clamp(driverInput.throttle, -1.0f, 1.0f);
    const float steer = std::clamp(driverInput.steer, -1.0f, 1.0f);
    float brake = 0.0f;
    if (held || driverInput.brake) {
        throttle = 0.0f;
        brake = 1.0f;
    } else if (throttle > 0.0f) {
        // A tighter turn is taken slower, whatever the driver asks.
        float limit = Mathf::Lerp(maximumSpeed, std::min(turnSpeed, maximumSpeed), std::fabs(steer));
        // And never into what stands in the way: the speed that still stops `minimumGap` short of it.
        if (along > 1.0f) {
            const float room = std::max(0.0f, ClearForDriver() - minimumGap);
            limit = std::min(limit, std::sqrt(2.0f * kDriverBraking * room) * 3.6f);
        }
        if (along < -2.0f) {  // still rolling back: stop first
            brake = 1.0f;
            throttle = 0.0f;
        } else if (along > limit) {
            brake = std::clamp((along - limit) / 8.0f, 0.0f, 1.0f);
            throttle = 0.0f;
        }
    } else if (throttle < 0.0f) {
        if (along > 2.0f) {  // still rolling forward: stop first
            brake = 1.0f;
            throttle = 0.0f;
        } else if (-along > reverseSpeed) {
            throttle = 0.0f;
        }
    } else {
        brake = coastBrake;
    }
    rawThrottleInput = throttle;
    rawBrakeInput = brake;
    throttleInput = brake > 0.0f ? 0.0f : Mathf::MoveTowards(throttleInput, throttle, 3.0f * dt);
    brakeInput = brake;
    steerInput = Mathf::MoveTowards(steerInput, steer, 4.0f * dt);
    stoppedForReason = held || driverInput.brake;
    ApplyToWheels(throttleInput, brakeInput, steerInput);
    stoppedTime = speed < 1.0f ? stoppedTime + dt : 0.0f;
}

void Kelp_CarController::Honk() {
    lastHorn_ = Time::time();
    if (!hornSource) return;
    if (horn) hornSource->clip = horn;
    hornSource->Play();
}

void Kelp_CarController::LateUpdate() {
    // Started here rather than on enable: the sources below wake after this component.
    if (AudioSource* engine = engineSoundOnSource.get();
        engine && !engine->isPlaying() && engine->isActiveAndEnabled())
        engine->Play();
    // Wheel models are posed only while the car is seen: they move with the car anyway, and dozens of
    // traffic cars out of view would otherwise re-pose hundreds of wheels every frame.
    if (!bodyRenderer_) bodyRenderer_ = GetComponentInChildren<MeshRenderer>();
    if (bodyRenderer_ && !bodyRenderer_->isVisible()) return;
    for (const Wheel& w : wheels) Torvo_WheelCollider::PoseModel(w.wheelCollider.get(), w.wheelModel.get());
}

static Registrar reg([] {
    using K = Kelp_CarController;
    Struct<K::Wheel>("Kelp_CarController.Wheel")
        .Field("wheelModel", &K::Wheel::wheelModel)
        .Field("wheelCollider", &K::Wheel::wheelCollider)
        .Field("isTraction", &K::Wheel::isTraction)
        .Field("isSteering", &K::Wheel::isSteering)
        .Field("isBraking", &K::Wheel::isBraking);
    Struct<K::Bounds>("Kelp_CarController.Bounds")
        .Field("front", &K::Bounds::front)
        .Field("rear", &K::Bounds::rear)
        .Field("left", &K::Bounds::left)
        .Field("right", &K::Bounds::right)
        .Field("up", &K::Bounds::up)
        .Field("down", &K::Bounds::down);
    Class<K, Behaviour>("Kelp_CarController")
        .Field("currentWaypoint", &K::currentWaypoint)
        .Field("maximumSpeed", &K::maximumSpeed)
        .Field("turnSpeed", &K::turnSpeed)
        .Field("waypointReachDistance", &K::waypointReachDistance)
        .Field("motorTorque", &K::motorTorque)
        .Field("brakeTorque", &K::brakeTorque)
        .Field("maximumSteerAngle", &K::maximumSteerAngle)
        .Field("obstacleLayers", &K::obstacleLayers)
        .Field("minimumGap", &K::minimumGap)
        .Field("hornDelay", &K::hornDelay)
        .Field("playerInFrontHold", &K::playerInFrontHold)
        .Field("reverseSpeed", &K::reverseSpeed)
        .Field("coastBrake", &K::coastBrake)
        .Field("vehicleMainAxle", &K::vehicleMainAxle)
        .Field("wheels", &K::wheels)
        .Field("COM", &K::COM)
        .Field("bounds", &K::bounds)
        .Field("projection", &K::projection)
        .Field("parentTransformToKeepSubObjects_Kelp", &K::parentTransformToKeepSubObjects_Kelp)
        .Field("engineSoundOnSource", &K::engineSoundOnSource)
        .Field("engineSoundOffSource", &K::engineSoundOffSource)
        .Field("hornSource", &K::hornSource)
        .Field("engineSoundOn", &K::engineSoundOn)
        .Field("engineSoundOff", &K::engineSoundOff)
        .Field("horn", &K::horn)
        .Field("minAudioRadius", &K::minAudioRadius)
        .Field("maxAudioRadius", &K::maxAudioRadius)
        .Method("FindClosest", &K::FindClosest)
        .Method("PlayerReadyToPickVehicle", &K::PlayerReadyToPickVehicle)
        .Method("CheckForAI_PartsContainer", &K::CheckForAI_PartsContainer)
        .Method("CheckForMissingNavigationComponentsAndSound",
                &K::CheckForMissingNavigationComponentsAndSound)
        .Method("ValidateAllWheelColliders", &K::ValidateAllWheelColliders);
});

}  // namespace engine
