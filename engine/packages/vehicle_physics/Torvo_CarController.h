#pragma once
// The vehicle package's car controller: engine, gearbox, steering and brakes on the car's axles of raycast
// wheels (`Torvo_Axles`). The player's car reads the player's inputs (`Torvo_MobileInputs`); an AI add-on
// (`Torvo_AI`) may write the same five inputs instead. Add-ons on the same object, each optional: the
// controller uses `Torvo_Stability` (ESP, ABS, TCS), `Torvo_Lights` (brake lights) and `Torvo_Nitro` when
// present; `Torvo_Damage` takes the car's collisions and `Torvo_Recorder` keeps a replay mode.
//
// Driving: "throttle" drives in the gear engaged; "brake" brakes, and once the car stands (below 3 km/h)
// selects reverse, where the two pedals swap. The gearbox shifts by itself from the engine's revolutions,
// cutting the drive for `gearShiftingDelay` while it shifts. Steering narrows with speed. Speeds are km/h.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {

class AudioSource;
class Rigidbody;
class Torvo_Axles;
class Torvo_Customizer;
class WheelCollider;

class Torvo_CarController : public Behaviour {
public:
    // --- state (written by the controller) ---
    bool canControl = true;     ///< false: inputs are ignored and the car coasts, braking gently
    bool engineRunning = true;  ///< false: no drive torque and an idle engine sound
    float speed = 0.0f;         ///< km/h, at least 0 (the body's speed x 3.6)
    float engineRPM = 0.0f;     ///< revolutions per minute
    int currentGear = 0;        ///< forward gear, 0-based
    int direction = 1;          ///< 1 forward, -1 reverse
    float steerInput_V = 0.0f;  ///< -1..1: the steering as it stands after smoothing
    bool shiftingNow = false;   ///< true while the gearbox shifts (no drive)

    // --- inputs (the player's feed or an AI add-on writes them) ---
    float throttleInput = 0.0f;   ///< 0..1
    float brakeInput = 0.0f;      ///< 0..1
    float steerInput = 0.0f;      ///< -1..1, right positive
    float handbrakeInput = 0.0f;  ///< 0..1
    float nosInput = 0.0f;        ///< 0..1

    // --- engine and gearbox ---
    float maximumSpeed = 180.0f;       ///< km/h: the drive fades to nothing at this speed; default 180
    float maximumTorqueAsNM = 300.0f;  ///< N·m at the torque peak; default 300
    float minEngineRPM = 900.0f;       ///< idle revolutions; default 900
    float maxEngineRPM = 7000.0f;      ///< rev limit; default 7000
    float peakTorqueRPM = 4200.0f;     ///< where the torque curve peaks; default 4200
    std::vector<float> gearRatios{3.4f, 2.2f, 1.6f, 1.25f, 1.0f, 0.82f};  ///< forward gears, first first
    float reverseGearRatio = 3.3f;                                        ///< default 3.3
    float finalDriveRatio = 3.7f;                                         ///< default 3.7
    float gearShiftUpRPM = 6200.0f;     ///< shifts up above this; default 6200
    float gearShiftDownRPM = 2800.0f;   ///< shifts down below this; default 2800
    float gearShiftingDelay = 0.25f;    ///< seconds without drive while shifting; default 0.25
    float maximumReverseSpeed = 35.0f;  ///< km/h; default 35

    // --- steering, brakes, body ---
    float steerAngle = 38.0f;                   ///< degrees of the steering wheels at a standstill
    float highspeedsteerAngle = 9.0f;           ///< degrees at `highspeedsteerAngleAtspeed` and above
    float highspeedsteerAngleAtspeed = 120.0f;  ///< km/h
    float steeringSpeed = 5.0f;                 ///< 1/s: how fast `steerInput_V` follows the input
    float brakeTorque = 3000.0f;                ///< N·m on each braking wheel at full pedal; default 3000
    float handbrakeTorque = 4000.0f;            ///< N·m on each handbrake wheel; default 4000
    float handbrakeSidewaysGrip = 0.5f;         ///< times the handbrake wheels' sideways grip while pulled
    float airResistance = 0.42f;                ///< N per (m/s)²: air drag against the motion; default 0.42
    float downforce = 0.6f;                     ///< N per (m/s)² pressing the car on the road; default 0.6
    int behaviorType = 0;  ///< this car's own behaviour (0 normal, 1 drift) unless the settings override

    Ref<Torvo_Axles> axles;        ///< the axle manager; the first one below this object when not set
    Ref<Transform> COM;            ///< centre of mass; the body's own when not set
    Ref<AudioSource> engineSound;  ///< looping engine sound whose pitch follows the revolutions; optional
    Ref<GameObject> parentTransformToKeepSubObjects_Torvo;  ///< "Player_PartsContainer"
    Ref<Torvo_Customizer> customizer;                       ///< the car's customizer, when it has one

    /// Applies the driving behaviour in force (the settings' override, else `behaviorType`) to the tyres.
    void CheckBehavior();
    /// Finds or creates the child "Player_PartsContainer" and keeps it in
    /// `parentTransformToKeepSubObjects_Torvo`.
    void CheckForPlayer_PartsContainer();
    /// Engine torque at `rpm`, N·m (peaks at `maximumTorqueAsNM`, never below 40 % of it).
    float EngineTorqueAt(float rpm) const;
    /// The behaviour applied to the tyres last (-1 before the first step).
    int appliedBehaviorIndex() const { return appliedBehavior_; }
    /// Total drive ratio of the gear engaged (negative in reverse).
    float CurrentRatio() const;

    // ---- engine hooks ----
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;
    void Update() override;

private:
    void ReadPlayerInputs();
    void UpdateGearbox(float drivenWheelRPM, float dt);
    void ApplyWheels(float dt);
    void ApplyAntiRoll();
    void ReleaseWheels();

    Rigidbody* rb_ = nullptr;
    float shiftTimer_ = 0.0f;
    int appliedBehavior_ = -1;
};

}  // namespace engine
