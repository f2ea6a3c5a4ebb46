#pragma once
// The traffic package's car controller: drives a car along the traffic waypoints, lane by lane and
// through junctions (where a waypoint offers a turn it takes one way or the other at random), at its
// cruising speed, slowing for turns. A sphere swept forward along the path finds what is ahead; the car
// brakes to stay behind it and then stands with `stoppedForReason` set. It honks when held up, waits for
// the player in front of it, is held still for boarding by `PlayerReadyToPickVehicle()`, and backs away
// when it pushes against something it cannot see. Two cars waiting for each other across a junction:
// the older one goes first. It drives the wheels of the car's axle manager itself (the player's
// controller is off meanwhile).
// A driver outside the package (the game's traffic AI) can take the wheel through `driverInput`: while it
// is active the controller's own route following, sweep ahead, horn and backing away stand aside, and it
// only turns the driver's throttle, steering and brake into wheel torque, brake and steer angle, within
// its speed limits and never faster than it can stop short of what is straight ahead; the boarding hold
// still stops the car.
// Speeds are km/h, distances metres, times seconds.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {

class AudioClip;
class AudioSource;
class BoxCollider;
class Kelp_Waypoint;
class MeshRenderer;
class Rigidbody;
class Torvo_Axles;
class WheelCollider;

class Kelp_CarController : public Behaviour {
public:
    /// One wheel as the traffic controller drives it.
    struct Wheel {
        Ref<Transform> wheelModel;  ///< posed from the wheel each frame; may be empty
        Ref<WheelCollider> wheelCollider;
        bool isTraction = false;  ///< driven
        bool isSteering = false;  ///< steered
        bool isBraking = true;    ///< braked
    };
    /// The car's extents from its origin, metres (front and rear along +Z/-Z, and so on).
    struct Bounds {
        float front = 2.3f, rear = 2.3f, left = 0.95f, right = 0.95f, up = 1.5f, down = 0.0f;
    };

    /// What an outside driver asks of the car (see the top of this file).
    struct DriverInput {
        bool active = false;    ///< true: these inputs drive the car instead of the controller's own route
        float throttle = 0.0f;  ///< -1..1: forward, or backwards when negative
        float steer = 0.0f;     ///< -1..1, right positive
        bool brake = false;     ///< full brake (the throttle is ignored meanwhile)
    };

    // --- route ---
    Ref<Kelp_Waypoint> currentWaypoint;   ///< the waypoint driven at; `FindClosest()` fills it when empty
    Ref<Kelp_Waypoint> previousWaypoint;  ///< read-only: the one passed last
    float maximumSpeed = 50.0f;           ///< km/h cruising; default 50
    float turnSpeed = 22.0f;              ///< km/h through a sharp turn; default 22
    float waypointReachDistance = 4.0f;   ///< metres at which a waypoint counts as passed; default 4

    // --- drive ---
    float motorTorque = 900.0f;       ///< N·m shared by the driven wheels at full throttle; default 900
    float brakeTorque = 2500.0f;      ///< N·m on each braking wheel at full brake; default 2500
    float maximumSteerAngle = 35.0f;  ///< degrees; default 35
    float throttleInput = 0.0f;       ///< read-only: 0..1 applied
    float rawThrottleInput = 0.0f;    ///< read-only: 0..1 wanted
    float brakeInput = 0.0f;          ///< read-only: 0..1 applied
    float rawBrakeInput = 0.0f;       ///< read-only: 0..1 wanted
    float steerInput = 0.0f;          ///< read-only: -1..1
    float speed = 0.0f;               ///< read-only: km/h

    // --- what is ahead ---
    int obstacleLayers = 0;   ///< layer mask of what stops the car; 0: Default, Player, Enemy, Torvo_Vehicle,
                              ///< PlayerDetectionBigCollider
    float minimumGap = 3.5f;  ///< metres kept to what is ahead when standing; default 3.5
    bool stoppedForReason = false;           ///< read-only: braking or standing for something ahead or a hold
    float stoppedTime = 0.0f;                ///< read-only: seconds below 1 km/h
    float hornDelay = 4.0f;                  ///< seconds held up before honking; default 4
    float lastTimePlayerInFront = -1000.0f;  ///< seconds of game time: the car is held until then
    float timeSincePlayerInFront = 0.0f;     ///< seconds, 0..5: grows while held, shrinks afterwards
    /// Seconds a car is held from seeing the player in front (renewed only in a hold's first second); 10
    float playerInFrontHold = 10.0f;

    // --- outside driver ---
    DriverInput driverInput;
    float reverseSpeed = 15.0f;  ///< km/h: the fastest an outside driver backs the car; default 15
    /// 0..1 brake while an outside driver is off the throttle and the brake (the car slows, it does not
    /// roll on, it stops short of what made the driver let go); default 0.6
    float coastBrake = 0.6f;

    // --- parts ---
    Ref<Torvo_Axles> vehicleMainAxle;  ///< the axle manager whose wheels `wheels` lists
    std::vector<Wheel> wheels;         ///< filled from `vehicleMainAxle` when empty
    Ref<Transform> COM;                ///< centre of mass; the body's own when empty
    Bounds bounds;
    Ref<BoxCollider> projection;                           ///< trigger box ahead of the car; may be empty
    Ref<GameObject> parentTransformToKeepSubObjects_Kelp;  ///< "AI_PartsContainer"
    Ref<AudioSource> engineSoundOnSource;
    Ref<AudioSource> engineSoundOffSource;
    Ref<AudioSource> hornSource;
    Ref<AudioClip> engineSoundOn;
    Ref<AudioClip> engineSoundOff;
    Ref<AudioClip> horn;
    float minAudioRadius = 5.0f;   ///< metres of full volume; default 5
    float maxAudioRadius = 60.0f;  ///< metres at which the sounds fade out; default 60

    /// Drives on from the nearest waypoint ahead of the car (any waypoint when none lies ahead).
    void FindClosest();
    /// Holds the car on full brake for boarding: 5 seconds from the call (see the .cpp).
    void PlayerReadyToPickVehicle();
    /// Finds or creates the child "AI_PartsContainer".
    void CheckForAI_PartsContainer();
    /// Authoring: under "AI_PartsContainer", finds or creates "Navigator", "NavigatorPoint", "Projectors"
    /// (the trigger box `projection` ahead of the car, sized from `bounds`), the engine and horn sound
    /// sources for the clips that are set, and "COM".
    void CheckForMissingNavigationComponentsAndSound();
    /// Fills `wheels` from the axle manager: front left, front right, rear left, rear right...
    void ValidateAllWheelColliders();
    /// True while a boarding or player-in-front hold keeps the car still.
    bool IsHeld() const;
    /// The car this one last braked for, or null.
    Kelp_CarController* blockingCar() const { return blockingCar_.get(); }

    // ---- engine hooks ----
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;
    void LateUpdate() override;

private:
    void AdvanceWaypoints();
    float WantedSpeed();
    Kelp_Waypoint* Following();
    float ClearanceAhead(Vector3 towards);
    void Drive(float wantedKmh, float dt);
    void DriveForDriver(float dt);
    float ClearForDriver();
    void ApplyToWheels(float throttle, float brake, float steer);
    void Honk();

    Rigidbody* rb_ = nullptr;
    Ref<Kelp_CarController> blockingCar_;
    Ref<Kelp_Waypoint> following_;     ///< where the car goes after `followingFor_`
    Ref<Kelp_Waypoint> followingFor_;  ///< the waypoint `following_` was chosen for
    float reverseTime_ = 0.0f;         ///< seconds of backing away left
    float pushingTime_ = 0.0f;         ///< seconds wanting to drive without moving or a reason
    Ref<MeshRenderer> bodyRenderer_;   ///< the first drawn part: wheels are posed while it is seen
    float heldUpTime_ = 0.0f;
    float lastHorn_ = -1000.0f;
};

}  // namespace engine
