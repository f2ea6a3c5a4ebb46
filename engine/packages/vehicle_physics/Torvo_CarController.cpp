// The car controller's drive: inputs, gearbox, wheel torques, steering, aids, anti-roll and air drag,
// once per physics step. See the header for what each setting means.
#include "engine/packages/vehicle_physics/Torvo_CarController.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/core/Time.h"
#include "engine/packages/vehicle_physics/Torvo_Axle.h"
#include "engine/packages/vehicle_physics/Torvo_Axles.h"
#include "engine/packages/vehicle_physics/Torvo_Customizer.h"
#include "engine/packages/vehicle_physics/Torvo_Lights.h"
#include "engine/packages/vehicle_physics/Torvo_MobileInputs.h"
#include "engine/packages/vehicle_physics/Torvo_Nitro.h"
#include "engine/packages/vehicle_physics/Torvo_SceneManager.h"
#include "engine/packages/vehicle_physics/Torvo_Settings.h"
#include "engine/packages/vehicle_physics/Torvo_Stability.h"
#include "engine/packages/vehicle_physics/Torvo_WheelCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"

namespace engine {

namespace {

constexpr float kStandstillKmh = 3.0f;   ///< below this the brake pedal selects reverse (and back)
constexpr float kEngineBrakeNm = 40.0f;  ///< N·m on each driven wheel with the throttle released
constexpr float kAidMargin = 0.95f;      ///< ABS and TCS hold the tyre at this share of its grip

/// Drive or brake torque at which `hit`'s tyre reaches its forward grip, N·m.
float GripTorque(const WheelCollider& w, const WheelHit& hit) {
    // Grip force times wheel radius gives a torque: a contact force of 4000 N, extremum value and
    // stiffness of 1 and a radius of 0.35 m make 1400 N·m. ApplyWheels scales that by kAidMargin,
    // so its aids would cap at 1330 N·m.
    return hit.force * w.forwardFriction.extremumValue * w.forwardFriction.stiffness * w.radius;
}

}  // namespace

float Torvo_CarController::EngineTorqueAt(float rpm) const {
    const float peak = std::max(1.0f, peakTorqueRPM);
    // The curve is a parabola around the peak, with off as the relative distance from it. With the
    // defaults, 900 rpm gives off = -0.79 and about 189 N·m, and 7000 rpm gives off = 0.67 and 220
    // N·m. The 0.4 floor is reached at 0 and at 8400 rpm.
    const float off = (rpm - peak) / peak;
    return maximumTorqueAsNM * std::clamp(1.0f - 0.6f * off * off, 0.4f, 1.0f);
}

// The sign carries the direction of drive: ApplyWheels multiplies by it, so reverse yields
// negative wheel torque, while UpdateGearbox takes its absolute value. By default first gear gives
// 3.4 x 3.7 = 12.58 and reverse gives -12.21.
float Torvo_CarController::CurrentRatio() const {
    if (direction < 0) return -reverseGearRatio * finalDriveRatio;
    // Must come before the clamp below: without ratios its upper bound would be -1, under the
    // lower bound of 0, which std::clamp does not allow.
    if (gearRatios.empty()) return finalDriveRatio;
    return gearRatios[static_cast<size_t>(
               std::clamp(currentGear, 0, static_cast<int>(gearRatios.size()) - 1))] *
           finalDriveRatio;
}

// Missing parts are logged, not fatal. Without a Rigidbody FixedUpdate returns at once, so the
// steps it calls use rb_ unchecked; without axles only the wheel work is skipped, and drag and
// downforce still act.
void Torvo_CarController::Awake() {
    rb_ = GetComponent<Rigidbody>();
    if (!rb_)
        Log::Error("{}: Torvo_CarController needs a Rigidbody on the same object; the car cannot drive",
                   gameObject()->name);
    if (!axles) axles = GetComponentInChildren<Torvo_Axles>(true);
    if (!axles)
        Log::Error("{}: Torvo_CarController found no Torvo_Axles below the car; it has no wheels to drive",
                   gameObject()->name);
    if (!customizer) customizer = GetComponent<Torvo_Customizer>();
    // The world position of COM is converted into the car's own frame. It is read once here, so
    // moving COM later does not shift the centre of mass.
    if (rb_ && COM) rb_->SetCenterOfMass(transform()->InverseTransformPoint(COM->position()));
    if (gearRatios.empty()) gearRatios = {1.0f};
    maximumSpeed = std::max(1.0f, maximumSpeed);
    // Keeps at least 100 rpm between idle and limit: an idle of 900 with a limit of 500 becomes a
    // limit of 1000.
    maxEngineRPM = std::max(minEngineRPM + 100.0f, maxEngineRPM);
    engineRPM = minEngineRPM;
}

// Forgets the applied behaviour, so the next FixedUpdate sees a different index and calls
// CheckBehavior again.
void Torvo_CarController::OnEnable() { appliedBehavior_ = -1; }

// The wheel colliders hold the last torques written to them, so they are zeroed here, as
// FixedUpdate no longer does it. Clearing the timer keeps a half-finished shift from cutting the
// drive after the car is enabled again.
void Torvo_CarController::OnDisable() {
    ReleaseWheels();
    shiftingNow = false;
    shiftTimer_ = 0.0f;
    if (engineSound) engineSound->Stop();
}

void Torvo_CarController::CheckBehavior() {
    // Stored before the axles test, so a car without axles does not repeat this call every step.
    appliedBehavior_ = Torvo_Settings::Instance()->BehaviorIndexFor(behaviorType);
    const Torvo_Settings::BehaviorType& b = Torvo_Settings::Instance()->Behavior(appliedBehavior_);
    if (!axles) return;
    for (const Ref<Torvo_Axle>& a : axles->axles) {
        if (!a) continue;
        // The grip factors multiply the stored base stiffness, not the current one, so repeated
        // calls do not compound.
        for (Torvo_WheelCollider* w : {a->leftWheelCollider.get(), a->rightWheelCollider.get()})
            if (WheelCollider* c = w ? w->WheelColliderOrNull() : nullptr)
                c->sidewaysFriction.stiffness =
                    w->baseSidewaysStiffness * (a->isRear ? b.rearSidewaysGrip : b.frontSidewaysGrip);
    }
}

void Torvo_CarController::CheckForPlayer_PartsContainer() {
    if (parentTransformToKeepSubObjects_Torvo) return;
    // An existing child of that name is adopted before a new one is made, so a lost reference does
    // not lead to a second container.
    Transform* t = transform()->Find("Player_PartsContainer");
    if (!t) {
        auto* go = new GameObject("Player_PartsContainer");
        go->transform()->SetParent(transform(), false);
        t = go->transform();
    }
    parentTransformToKeepSubObjects_Torvo = t->gameObject();
}

void Torvo_CarController::ReadPlayerInputs() {
    Torvo_MobileInputs* feed = Torvo_MobileInputs::Current();
    const Torvo_MobileInputs::Values v = feed ? feed->values() : Torvo_MobileInputs::ReadDevices();
    throttleInput = v.throttleInput;
    brakeInput = v.brakeInput;
    steerInput = v.steerInput;
    handbrakeInput = v.ebrakeInput;
    nosInput = v.nosInput;
}

// The order matters: inputs settle the direction, the direction and wheel speed settle gear and
// revolutions, and ApplyWheels turns those into torques. The anti-roll and air forces then act on
// the body itself.
void Torvo_CarController::FixedUpdate() {
    if (!rb_ || rb_->isKinematic()) return;
    const float dt = Time::deltaTime();
    if (Torvo_Settings::Instance()->BehaviorIndexFor(behaviorType) != appliedBehavior_) CheckBehavior();
    // Only the player's car has its inputs replaced here. Other cars keep what was last written to
    // the five fields, so whoever drives them must also reset them. The clamps below apply to
    // both.
    if (Torvo_SceneManager::IsPlayerVehicle(this)) {
        if (canControl)
            ReadPlayerInputs();
        else
            throttleInput = brakeInput = steerInput = handbrakeInput = nosInput = 0.0f;
    }
    throttleInput = std::clamp(throttleInput, 0.0f, 1.0f);
    brakeInput = std::clamp(brakeInput, 0.0f, 1.0f);
    steerInput = std::clamp(steerInput, -1.0f, 1.0f);
    handbrakeInput = std::clamp(handbrakeInput, 0.0f, 1.0f);
    nosInput = std::clamp(nosInput, 0.0f, 1.0f);

    const Vector3 v = rb_->velocity();
    // vLong is signed, negative when rolling backwards, whereas speed is the length of the whole
    // velocity, including sideways and vertical motion.
    const float vLong = Vector3::Dot(v, transform()->forward());
    speed = v.magnitude() * 3.6f;
    // Changing direction needs one pedal pressed above 0.1 and the other below it, so holding both
    // does not flip the car back and forth. The vLong tests refuse the change while the car still
    // rolls faster than 0.5 m/s the old way.
    if (speed < kStandstillKmh) {
        if (direction > 0 && brakeInput > 0.1f && throttleInput < 0.1f && vLong < 0.5f) direction = -1;
        if (direction < 0 && throttleInput > 0.1f && brakeInput < 0.1f && vLong > -0.5f) direction = 1;
    }

    // The mean over the driven wheels stands for the speed of the drive shaft. Without a driven
    // wheel it stays 0, which also avoids a division by zero.
    float drivenRPM = 0.0f;
    int driven = 0;
    if (axles)
        for (const Ref<Torvo_Axle>& a : axles->axles)
            if (a && a->isPower)
                for (Torvo_WheelCollider* w : {a->leftWheelCollider.get(), a->rightWheelCollider.get()})
                    if (WheelCollider* c = w ? w->WheelColliderOrNull() : nullptr)
                        drivenRPM += c->rpm(), ++driven;
    if (driven > 0) drivenRPM /= static_cast<float>(driven);
    UpdateGearbox(drivenRPM, dt);
    ApplyWheels(dt);
    ApplyAntiRoll();

    // Both forces grow with the square of speed: at 50 m/s (180 km/h) the defaults give 1050 N of
    // drag and 1500 N of downforce. Downforce follows the car's own down axis, so it tilts with
    // the body.
    const float v2 = v.sqrMagnitude();
    if (v2 > 1e-4f) rb_->AddForce(-v * std::sqrt(v2) * airResistance);
    rb_->AddForce(-transform()->up() * v2 * downforce);
}

void Torvo_CarController::UpdateGearbox(float drivenWheelRPM, float dt) {
    // Reverse has a negative ratio, and wheels can turn backwards, so both are made positive
    // before they become engine revolutions.
    const float ratio = std::fabs(CurrentRatio());
    const float fromWheels = std::fabs(drivenWheelRPM) * ratio;
    const float pedal = direction > 0 ? throttleInput : brakeInput;
    // Below the idle the clutch slips: the engine revs with the pedal while the wheels catch up.
    float target = std::max(minEngineRPM, fromWheels);
    // With the defaults this applies below 2520 rpm: half pedal at a standstill asks for 900 + 0.5
    // x 1620 = 1710 rpm, which lets the car pull away from rest.
    if (fromWheels < peakTorqueRPM * 0.6f)
        target = std::max(target, minEngineRPM + pedal * (peakTorqueRPM * 0.6f - minEngineRPM));
    if (!engineRunning) target = 0.0f;
    // Closes a share of the gap each step, a fifth at a step of 0.02 s, so revolutions glide after
    // a gear change instead of jumping.
    engineRPM = Mathf::Lerp(engineRPM, std::min(target, maxEngineRPM), std::clamp(dt * 10.0f, 0.0f, 1.0f));

    // While the timer runs no other gear is chosen, so shifts cannot overlap. In the step where it
    // reaches zero the drive returns, and the next gear choice waits one step more.
    if (shiftTimer_ > 0.0f) {
        shiftTimer_ = std::max(0.0f, shiftTimer_ - dt);
        shiftingNow = shiftTimer_ > 0.0f;
        return;
    }
    shiftingNow = false;
    // Reverse holds the index at 0, so the car sets off in first gear when it goes forward again.
    if (direction < 0) {
        currentGear = 0;
        return;
    }
    const int last = static_cast<int>(gearRatios.size()) - 1;
    // The thresholds must lie far enough apart to prevent hunting. By default first gear shifts up
    // at about 493 wheel rpm; second then turns the engine at about 4010 rpm, well above the 2800
    // for shifting down. The sign test refuses an upshift while the wheels roll backwards, which
    // fromWheels alone cannot show.
    if (fromWheels > gearShiftUpRPM && currentGear < last && drivenWheelRPM > 0.0f) {
        ++currentGear;
        shiftTimer_ = gearShiftingDelay;
        shiftingNow = shiftTimer_ > 0.0f;
    } else if (fromWheels < gearShiftDownRPM && currentGear > 0) {
        --currentGear;
        shiftTimer_ = gearShiftingDelay * 0.5f;
        shiftingNow = shiftTimer_ > 0.0f;
    }
}

// Works out one drive torque and one steering angle for the whole car, then passes over the wheels
// twice: first to count powered wheels and find the worst rear slip, then to write torques, angle
// and grip to each.
void Torvo_CarController::ApplyWheels(float dt) {
    if (!axles) return;
    auto* stability = GetComponent<Torvo_Stability>();
    if (stability && !stability->isActiveAndEnabled()) stability = nullptr;
    auto* nitro = GetComponent<Torvo_Nitro>();
    auto* lights = GetComponent<Torvo_Lights>();

    const bool forward = direction > 0;
    const float pedal = engineRunning ? (forward ? throttleInput : brakeInput) : 0.0f;
    const float brake = forward ? brakeInput : throttleInput;
    const float boost = nitro ? nitro->Step(nosInput, dt) : 1.0f;
    const float limit = forward ? maximumSpeed : maximumReverseSpeed;
    // Drive fades over the last 4 km/h before the limit, so at 178 of 180 km/h half is left. speed
    // has no sign, so the same formula serves reverse.
    const float fade = std::clamp((limit - speed) / 4.0f, 0.0f, 1.0f);
    // engineRPM closes in on the limit gradually, so the cut starts 1 rpm below it rather than
    // waiting for an exact match.
    const float revCut = engineRPM >= maxEngineRPM - 1.0f ? 0.0f : 1.0f;
    // Full throttle in first gear at 4200 rpm with a boost of 1 gives 300 x 12.58 = 3774 N·m,
    // shared later among the powered wheels.
    float total =
        shiftingNow ? 0.0f : pedal * EngineTorqueAt(engineRPM) * boost * CurrentRatio() * fade * revCut;

    const Torvo_Settings::BehaviorType& behavior = Torvo_Settings::Instance()->Behavior(appliedBehavior_);
    // Steering narrows with speed; drift handling turns the front wheels into a slide by itself.
    steerInput_V = Mathf::MoveTowards(steerInput_V, steerInput, steeringSpeed * dt);
    // With the defaults, 60 km/h gives t = 0.5 and a full lock of 23.5 degrees, halfway between 38
    // and 9.
    const float t = std::clamp(speed / std::max(1.0f, highspeedsteerAngleAtspeed), 0.0f, 1.0f);
    float angle =
        Mathf::Lerp(steerAngle, highspeedsteerAngle, t) * steerInput_V * behavior.steeringSensitivity;
    const Vector3 flat{rb_->velocity().x, 0.0f, rb_->velocity().z};
    float slide = 0.0f;
    // Near a standstill the direction of travel means little, and in reverse it points away from
    // the nose, so the slide angle is used only forward and above 10 km/h. Its share is limited to
    // 30 degrees before scaling.
    if (speed > 10.0f && forward) {
        Vector3 f = transform()->forward();
        f.y = 0.0f;
        slide = Vector3::SignedAngle(f, flat, Vector3::up());
        angle += behavior.counterSteering * std::clamp(slide, -30.0f, 30.0f);
    }

    int poweredWheels = 0;
    float rearSlip = 0.0f;
    for (const Ref<Torvo_Axle>& a : axles->axles) {
        if (!a) continue;
        for (Torvo_WheelCollider* w : {a->leftWheelCollider.get(), a->rightWheelCollider.get()}) {
            WheelCollider* c = w ? w->WheelColliderOrNull() : nullptr;
            if (!c) continue;
            if (a->isPower) ++poweredWheels;
            WheelHit hit;
            if (a->isRear && c->GetGroundHit(hit)) rearSlip = std::max(rearSlip, std::fabs(hit.sidewaysSlip));
        }
    }
    if (stability) {
        // A behaviour with rear grip below 1 keeps ESP out, so its slides retain full drive. ESP
        // acts here only by cutting the drive to 30 %, and must be decided before the torque is
        // shared out.
        stability->ESPEngaged = stability->ESP && behavior.rearSidewaysGrip >= 1.0f &&
                                rearSlip > stability->ESPSlipThreshold && speed > 20.0f;
        // Cleared once per step because the wheel loop only ever sets them: one limited wheel is
        // enough to show an aid as engaged.
        stability->ABSEngaged = stability->TCSEngaged = false;
        if (stability->ESPEngaged) total *= 0.3f;
    }

    for (const Ref<Torvo_Axle>& a : axles->axles) {
        if (!a) continue;
        const float sideGrip = a->isRear ? behavior.rearSidewaysGrip : behavior.frontSidewaysGrip;
        const bool handbrake = a->isHandbrake && handbrakeInput > 0.0f;
        for (Torvo_WheelCollider* w : {a->leftWheelCollider.get(), a->rightWheelCollider.get()}) {
            WheelCollider* c = w ? w->WheelColliderOrNull() : nullptr;
            if (!c) continue;
            float motor = a->isPower && poweredWheels > 0 ? total / static_cast<float>(poweredWheels) : 0.0f;
            // The factor 2 makes a balance of 0.5 neutral: full pedal then gives 3000 N·m per
            // wheel by default, and a balance of 0.6 gives 3600.
            float brakeT = a->isBrake ? brake * brakeTorque * a->brakeBalance * 2.0f : 0.0f;
            if (a->isPower && pedal < 0.05f) brakeT += kEngineBrakeNm;
            // Without control the pedals read zero, so the player's car gets at least 30 % of the
            // brake torque on each wheel, 900 N·m by default.
            if (!canControl && Torvo_SceneManager::IsPlayerVehicle(this))
                brakeT = std::max(brakeT, brakeTorque * 0.3f);
            WheelHit hit;
            // A wheel in the air has no contact to measure grip from, so the aids leave its
            // torques alone.
            if (stability && c->GetGroundHit(hit)) {
                const float grip = GripTorque(*c, hit) * kAidMargin;
                if (stability->TCS && std::fabs(motor) > grip) {
                    // copysign keeps the limited torque negative in reverse.
                    motor = std::copysign(grip, motor);
                    stability->TCSEngaged = true;
                }
                if (stability->ABS && brakeT > grip && speed > 5.0f) {
                    brakeT = grip;
                    stability->ABSEngaged = true;
                }
            }
            // Applied after ABS, so the handbrake torque is not capped and can lock the wheels.
            if (handbrake) brakeT = std::max(brakeT, handbrakeInput * handbrakeTorque);
            c->motorTorque = motor;
            c->brakeTorque = brakeT;
            c->steerAngle = a->isSteer ? angle : 0.0f;
            // Rebuilt from the base every step, so the handbrake's loss of grip ends by itself on
            // release. Half pull with the default 0.5 gives a factor of 0.75.
            c->sidewaysFriction.stiffness =
                w->baseSidewaysStiffness * sideGrip *
                (handbrake ? Mathf::Lerp(1.0f, handbrakeSidewaysGrip, handbrakeInput) : 1.0f);
        }
    }
    // brake is the pedal opposing the current direction, so in reverse the throttle pedal lights
    // them. Handbrake and engine braking do not.
    if (lights) lights->brakeLightsOn = brake > 0.1f;
}

void Torvo_CarController::ApplyAntiRoll() {
    // Asleep, the car stands still on its last contacts: the bars would only push it awake again.
    if (!axles || rb_->IsSleeping()) return;
    const Vector3 up = transform()->up();
    // Returns 0 for a fully extended spring, 1 for a fully compressed one and -1 for no contact. A
    // contact 0.45 m from the wheel's centre point, a radius of 0.35 m and a suspension distance
    // of 0.2 m give 0.1 m of travel, so 0.5.
    auto compression = [](WheelCollider* c, Vector3& at) {
        WheelHit hit;
        if (!c || !c->GetGroundHit(hit)) return -1.0f;
        at = hit.point;
        const float travel =
            Vector3::Distance(c->transform()->TransformPoint(c->center), hit.point) - c->radius;
        return 1.0f - std::clamp(travel / std::max(0.01f, c->suspensionDistance), 0.0f, 1.0f);
    };
    for (const Ref<Torvo_Axle>& a : axles->axles) {
        if (!a || a->antirollForce <= 0.0f || !a->leftWheelCollider || !a->rightWheelCollider) continue;
        Vector3 atL, atR;
        const float l = compression(a->leftWheelCollider->WheelColliderOrNull(), atL);
        const float r = compression(a->rightWheelCollider->WheelColliderOrNull(), atR);
        if (l < 0.0f && r < 0.0f) continue;
        // A wheel in the air counts as fully extended, so the bar still pulls the body down on that side.
        const float force = (std::max(0.0f, l) - std::max(0.0f, r)) * a->antirollForce;
        // The more compressed side is pushed up and the other down: 0.7 left, 0.3 right and an
        // antirollForce of 5000 give 2000 N each way. With both wheels down the pair adds no net
        // lift, only a moment against the roll.
        if (l >= 0.0f) rb_->AddForceAtPosition(up * force, atL);
        if (r >= 0.0f) rb_->AddForceAtPosition(up * -force, atR);
    }
}

void Torvo_CarController::ReleaseWheels() {
    if (!axles) return;
    for (WheelCollider* c : axles->AllWheelColliders()) c->motorTorque = 0.0f, c->brakeTorque = 0.0f;
}

void Torvo_CarController::Update() {
    AudioSource* s = engineSound.get();
    if (!s) return;
    const float range = std::max(1.0f, maxEngineRPM - minEngineRPM);
    // Pitch runs from 0.7 at idle to 2.0 at the limit; with the defaults 3950 rpm is halfway and
    // gives 1.35.
    s->pitch = 0.7f + 1.3f * std::clamp((engineRPM - minEngineRPM) / range, 0.0f, 1.0f);
    s->volume = engineRunning ? 0.35f + 0.5f * (direction > 0 ? throttleInput : brakeInput) : 0.0f;
    // Play and Stop are called only on a change of state, so the loop is not restarted each frame.
    if (engineRunning && !s->isPlaying()) s->Play();
    if (!engineRunning && s->isPlaying()) s->Stop();
}

static Registrar reg([] {
    using C = Torvo_CarController;
    // Settings and references are listed by name. The five inputs and running values such as speed
    // or direction are not, as the controller works them out while it runs.
    Class<C, Behaviour>("Torvo_CarController")
        .Field("canControl", &C::canControl)
        .Field("engineRunning", &C::engineRunning)
        .Field("maximumSpeed", &C::maximumSpeed)
        .Field("maximumTorqueAsNM", &C::maximumTorqueAsNM)
        .Field("minEngineRPM", &C::minEngineRPM)
        .Field("maxEngineRPM", &C::maxEngineRPM)
        .Field("peakTorqueRPM", &C::peakTorqueRPM)
        .Field("gearRatios", &C::gearRatios)
        .Field("reverseGearRatio", &C::reverseGearRatio)
        .Field("finalDriveRatio", &C::finalDriveRatio)
        .Field("gearShiftUpRPM", &C::gearShiftUpRPM)
        .Field("gearShiftDownRPM", &C::gearShiftDownRPM)
        .Field("gearShiftingDelay", &C::gearShiftingDelay)
        .Field("maximumReverseSpeed", &C::maximumReverseSpeed)
        .Field("steerAngle", &C::steerAngle)
        .Field("highspeedsteerAngle", &C::highspeedsteerAngle)
        .Field("highspeedsteerAngleAtspeed", &C::highspeedsteerAngleAtspeed)
        .Field("steeringSpeed", &C::steeringSpeed)
        .Field("brakeTorque", &C::brakeTorque)
        .Field("handbrakeTorque", &C::handbrakeTorque)
        .Field("handbrakeSidewaysGrip", &C::handbrakeSidewaysGrip)
        .Field("airResistance", &C::airResistance)
        .Field("downforce", &C::downforce)
        .Field("behaviorType", &C::behaviorType)
        .Field("axles", &C::axles)
        .Field("COM", &C::COM)
        .Field("engineSound", &C::engineSound)
        .Field("parentTransformToKeepSubObjects_Torvo", &C::parentTransformToKeepSubObjects_Torvo)
        .Field("customizer", &C::customizer)
        .Method("CheckBehavior", &C::CheckBehavior)
        .Method("CheckForPlayer_PartsContainer", &C::CheckForPlayer_PartsContainer);
});

}  // namespace engine
