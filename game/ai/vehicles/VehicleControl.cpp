/*
 * Turns throttle, steering and brake into wheel torques and a direct yaw torque on the hull at
 * each physics step, then poses the wheel models in LateUpdate. Awake caches the Rigidbody that
 * FixedUpdate depends on. With `activeControl` set, the player's axes overwrite the inputs;
 * otherwise the values last written to them stay in force.
 */
#include "game/ai/vehicles/VehicleControl.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Reflect.h"
#include "engine/input/Input.h"
#include "engine/packages/vehicle_physics/Torvo_WheelCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"

namespace game {

void VehicleControl::Awake() {
    rb_ = GetComponent<engine::Rigidbody>();
    if (!rb_) Log::Error("{}: VehicleControl needs a Rigidbody on the same object", gameObject()->name);
}

std::vector<engine::WheelCollider*> VehicleControl::GetWheelColliders() const {
    std::vector<engine::WheelCollider*> out;
    for (const Wheel& w : wheels)
        if (w.wheelCollider) out.push_back(w.wheelCollider.get());
    return out;
}

void VehicleControl::FixedUpdate() {
    // Leaving here skips the input read too, so speed, gear and wheel torques keep their last
    // values while the body is kinematic.
    if (!rb_ || rb_->isKinematic()) return;
    if (activeControl) {
        accel = std::clamp(Input::GetAxis("Vertical"), -1.0f, 1.0f);
        steer = std::clamp(Input::GetAxis("Horizontal"), -1.0f, 1.0f);
        brake = Input::GetButton("Handbrake");
    }
    // 3.6 converts m/s to km/h. This value is signed along the hull, while `speed` also counts
    // sideways and vertical motion.
    const float vLong = Vector3::Dot(rb_->velocity(), transform()->forward()) * 3.6f;
    speed = rb_->velocity().magnitude() * 3.6f;
    currentGear = vLong > 1.0f ? 1 : (vLong < -1.0f ? -1 : 0);
    const CarSetting& s = carSetting;
    const float limit = accel >= 0.0f ? s.LimitForwardSpeed : s.LimitBackwardSpeed;
    // Torque is full until 3 km/h below the limit, then falls linearly: with a limit of 45, 43.5
    // km/h gives 0.5 and 45 gives 0.
    const float fade = std::clamp((limit - std::fabs(vLong)) / 3.0f, 0.0f, 1.0f);
    int left = 0, right = 0;
    // Counted before the torque loop because each side's torque is divided among its fitted
    // wheels.
    for (const Wheel& w : wheels) (w.leftSide ? left : right) += w.wheelCollider ? 1 : 0;
    for (const Wheel& w : wheels) {
        engine::WheelCollider* c = w.wheelCollider.get();
        if (!c) continue;
        const int side = w.leftSide ? left : right;
        const float turn = (w.leftSide ? 1.0f : -1.0f) * steer * s.turnTorque;
        // At defaults, full throttle without steering gives five wheels on a side 500 N·m each.
        // Full right steer without throttle gives the left side +2000 and the right -2000. The
        // turn share is not faded, so steering still works at the speed limit.
        c->motorTorque = (accel * s.motorTorque * fade + turn) / static_cast<float>(std::max(1, side));
        const bool idle = std::fabs(accel) < 0.05f && std::fabs(steer) < 0.05f;
        // With both inputs near zero a fifth of the brake torque, 1200 N·m by default, resists
        // rolling.
        c->brakeTorque = brake ? s.brakeTorque : (idle ? s.brakeTorque * 0.2f : 0.0f);
    }
    // Skidding tracks: the wheels' sideways grip would hold the hull straight, so the turn is driven
    // toward its rate directly.
    if (std::fabs(steer) > 0.05f) {
        const Vector3 up = transform()->up();
        const float yawRate = Vector3::Dot(rb_->angularVelocity(), up);
        const float wanted = steer * s.turnRate * Mathf::Deg2Rad;
        // The push shrinks as the yaw rate nears its target: from rest at full lock, 35 degrees/s
        // is 0.61 rad/s, giving about 4.9 rad/s². Acceleration mode makes this independent of the
        // hull's mass.
        rb_->AddTorque(up * ((wanted - yawRate) * 8.0f), engine::ForceMode::Acceleration);
    }
}

void VehicleControl::LateUpdate() {
    for (const Wheel& w : wheels)
        engine::Torvo_WheelCollider::PoseModel(w.wheelCollider.get(), w.wheelModel.get());
}

static Registrar reg([] {
    using V = VehicleControl;
    Struct<V::Wheel>("VehicleControl.Wheel")
        .Field("wheelCollider", &V::Wheel::wheelCollider)
        .Field("wheelModel", &V::Wheel::wheelModel)
        .Field("leftSide", &V::Wheel::leftSide);
    Struct<V::CarSetting>("VehicleControl.CarSetting")
        .Field("LimitForwardSpeed", &V::CarSetting::LimitForwardSpeed)
        .Field("LimitBackwardSpeed", &V::CarSetting::LimitBackwardSpeed)
        .Field("motorTorque", &V::CarSetting::motorTorque)
        .Field("brakeTorque", &V::CarSetting::brakeTorque)
        .Field("turnTorque", &V::CarSetting::turnTorque)
        .Field("turnRate", &V::CarSetting::turnRate);
    Class<V, Behaviour>("VehicleControl")
        .Field("carSetting", &V::carSetting)
        .Field("wheels", &V::wheels)
        .Field("activeControl", &V::activeControl);
});

}  // namespace game
