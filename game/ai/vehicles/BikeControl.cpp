#include "game/ai/vehicles/BikeControl.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/Reflect.h"
#include "engine/input/Input.h"
#include "engine/packages/vehicle_physics/Torvo_WheelCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"

namespace game {

namespace {
constexpr float kGravity = 9.81f;
constexpr float kWheelieBelowKmh = 30.0f;    ///< full throttle below this lifts the front
constexpr float kFullSteerBelowKmh = 60.0f;  ///< the handlebar narrows to a tenth from standstill to this
}  // namespace

void BikeControl::Awake() {
    rb_ = GetComponent<engine::Rigidbody>();
    if (!rb_) Log::Error("{}: BikeControl needs a Rigidbody on the same object", gameObject()->name);
    if (!frontWheel || !rearWheel)
        Log::Error("{}: BikeControl needs its frontWheel and rearWheel set; the bike cannot drive",
                   gameObject()->name);
    if (gearSpeeds.empty()) gearSpeeds = {0.0f};
}

void BikeControl::Crashed() {
    crash = true;
    accel = 0.0f;
}

void BikeControl::OnCollisionEnter(const engine::Collision& collision) {
    if (crash || collision.contacts.empty()) return;
    // Only what the bike runs into counts, not the ground it rolls on: the closing speed along the
    // contact normal of a hit that is mostly sideways to the ground.
    const Vector3 n = collision.contacts.front().normal;
    if (std::fabs(n.y) > 0.7f) return;
    const float closing = std::fabs(Vector3::Dot(collision.relativeVelocity, n)) * 3.6f;
    if (closing > crashImpactSpeed) Crashed();
}

void BikeControl::RecoverFromCrash() {
    crash = false;
    wheelie = 0.0f;
    if (!rb_) return;
    Vector3 f = transform()->forward();
    f.y = 0.0f;
    rb_->SetRotation(Quaternion::LookRotation(f.sqrMagnitude() > 1e-4f ? f : Vector3::forward()));
    rb_->SetPosition(rb_->position() + Vector3::up() * 0.6f);
    rb_->SetAngularVelocity({});
    rb_->SetVelocity({});
}

std::array<engine::WheelCollider*, 4> BikeControl::GetWheelColliders() const {
    return {frontWheel.get(), rearWheel.get(), nullptr, nullptr};
}

void BikeControl::FixedUpdate() {
    if (!rb_ || rb_->isKinematic()) return;
    const float dt = Time::deltaTime();
    if (activeControl) {
        accel = std::clamp(Input::GetAxis("Vertical"), -1.0f, 1.0f);
        steer = std::clamp(Input::GetAxis("Horizontal"), -1.0f, 1.0f);
        brake = Input::GetButton("Handbrake");
        boost = Input::GetButton("Sprint");
    }
    const Vector3 v = rb_->velocity();
    const float vLong = Vector3::Dot(v, transform()->forward());
    speed = v.magnitude() * 3.6f;
    grounded = frontWheel && rearWheel && frontWheel->isGrounded() && rearWheel->isGrounded();

    // Gears from speed bands, revolutions across the band.
    int gear = 0;
    while (gear + 1 < static_cast<int>(gearSpeeds.size()) &&
           speed >= gearSpeeds[static_cast<size_t>(gear) + 1])
        ++gear;
    currentGear = gear;
    const float lo = gearSpeeds[static_cast<size_t>(gear)];
    const float hi =
        gear + 1 < static_cast<int>(gearSpeeds.size()) ? gearSpeeds[static_cast<size_t>(gear) + 1] : maxSpeed;
    motorRPM = 1000.0f + 6000.0f * std::clamp((speed - lo) / std::max(1.0f, hi - lo), 0.0f, 1.0f);

    const bool boosting = boost && powerShift > 0.0f && accel > 0.1f && !crash;
    powerShift = std::clamp(powerShift + (boosting ? -25.0f : 5.0f) * dt, 0.0f, 100.0f);
    Backward = accel < -0.1f && vLong < 0.5f;

    float torque = crash ? 0.0f : accel * maxWheelTorque * (boosting ? 1.5f : 1.0f);
    if (accel > 0.0f) torque *= std::clamp((maxSpeed - speed) / 5.0f, 0.0f, 1.0f);
    if (Backward) torque = accel * maxWheelTorque * 0.3f * std::clamp((15.0f - speed) / 5.0f, 0.0f, 1.0f);
    // The throttle pedal brakes a bike rolling the other way before it drives it.
    const bool against = (accel > 0.1f && vLong < -0.5f) || (accel < -0.1f && vLong > 0.5f);
    const float brakeNow =
        brake || against || crash ? brakeTorque : (std::fabs(accel) < 0.05f ? 30.0f : 0.0f);
    const float steerAngle =
        crash ? 0.0f : steer * maxSteerAngle * Mathf::Lerp(1.0f, 0.1f, speed / kFullSteerBelowKmh);
    if (rearWheel) {
        rearWheel->motorTorque = torque;
        rearWheel->brakeTorque = brakeNow;
    }
    if (frontWheel) {
        frontWheel->brakeTorque = brake || crash ? brakeTorque : 0.0f;
        frontWheel->steerAngle = steerAngle;
    }
    Balance(dt);
}

void BikeControl::Balance(float dt) {
    const Vector3 fwd = transform()->forward();
    // Wheelie: full throttle from low speed lifts the front, anything else lets it down.
    const bool lift = !crash && grounded && accel > 0.9f && speed < kWheelieBelowKmh && speed > 3.0f;
    wheelie = Mathf::MoveTowards(wheelie, lift ? maxWheelie : 0.0f, (lift ? 30.0f : 60.0f) * dt);
    if (crash) return;  // no rider: gravity lays the bike down

    // The lean a turn at this speed and yaw rate needs, shown by the leaning body; the frame itself is
    // kept upright about its forward axis while a rider balances it (a raycast pair of wheels has no
    // balance of its own).
    const float yawRate = Vector3::Dot(rb_->angularVelocity(), Vector3::up());
    const float v = speed / 3.6f;
    const float wanted = std::clamp(std::atan(v * yawRate / kGravity) * Mathf::Rad2Deg, -maxLean, maxLean);
    lean = Mathf::MoveTowards(lean, wanted, 90.0f * dt);
    const Vector3 level = Vector3::up() - fwd * Vector3::Dot(Vector3::up(), fwd);
    if (level.sqrMagnitude() < 1e-4f) return;
    rb_->SetRotation(Quaternion::LookRotation(fwd, level.normalized()));
    const Vector3 w = rb_->angularVelocity();
    rb_->SetAngularVelocity(w - fwd * Vector3::Dot(w, fwd));

    // Pitch: hold the wheelie angle while lifting (negative pitch raises the front).
    const Vector3 right = transform()->right();
    const float pitch =
        std::asin(std::clamp(-Vector3::Dot(fwd, Vector3::up()), -1.0f, 1.0f)) * Mathf::Rad2Deg;
    const float pitchRate = Vector3::Dot(rb_->angularVelocity(), right) * Mathf::Rad2Deg;
    if (wheelie > 0.5f) {
        const float perr = -wheelie - pitch;
        rb_->AddTorque(right * ((25.0f * perr - 8.0f * pitchRate) * Mathf::Deg2Rad),
                       engine::ForceMode::Acceleration);
    }
}

void BikeControl::LateUpdate() {
    // The rider and body lean into the turn (top to the right is a positive lean).
    if (Transform* body = leanBody.get()) body->SetLocalRotation(Quaternion::Euler(0.0f, 0.0f, -lean));
    engine::Torvo_WheelCollider::PoseModel(frontWheel.get(), frontWheelModel.get());
    engine::Torvo_WheelCollider::PoseModel(rearWheel.get(), rearWheelModel.get());
    if (auto* s = engineSound.get()) {
        s->pitch = 0.8f + motorRPM / 7000.0f;
        if (!crash && !s->isPlaying()) s->Play();
        if (crash && s->isPlaying()) s->Stop();
    }
}

static Registrar reg([] {
    using B = BikeControl;
    Class<B, Behaviour>("BikeControl")
        .Field("activeControl", &B::activeControl)
        .Field("frontWheel", &B::frontWheel)
        .Field("rearWheel", &B::rearWheel)
        .Field("frontWheelModel", &B::frontWheelModel)
        .Field("rearWheelModel", &B::rearWheelModel)
        .Field("engineSound", &B::engineSound)
        .Field("leanBody", &B::leanBody)
        .Field("maxSpeed", &B::maxSpeed)
        .Field("maxWheelTorque", &B::maxWheelTorque)
        .Field("brakeTorque", &B::brakeTorque)
        .Field("maxSteerAngle", &B::maxSteerAngle)
        .Field("maxLean", &B::maxLean)
        .Field("maxWheelie", &B::maxWheelie)
        .Field("crashImpactSpeed", &B::crashImpactSpeed)
        .Field("gearSpeeds", &B::gearSpeeds)
        .Method("Crashed", &B::Crashed)
        .Method("RecoverFromCrash", &B::RecoverFromCrash);
});

}  // namespace game
