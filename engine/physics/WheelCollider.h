#pragma once
// A raycast wheel that pushes its body: a suspension ray along the wheel object's -up, a spring and
// damper that carry the body's weight (each wheel its sprung share, so the car rests at the spring's
// target position), and tyre forces from slip limited by the friction curves.
//
// Model, per fixed step: the tyre grips (cancels the contact patch's slip velocity) up to
// load x curve value; drive force is motorTorque / radius, brakes oppose the rolling direction
// with brakeTorque / radius and never reverse it; tyres also lose kRollingResistance of their load
// to rolling. Past the grip limit the wheel spins or locks and the force falls toward the asymptote.
// Slips are dimensionless: forward (wheel speed - ground speed) / max(|ground speed|, 1 m/s),
// sideways (lateral speed) / max(|forward speed|, 1 m/s).
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider.h"
#include "engine/physics/JointTypes.h"

namespace engine {

/// Force (as a share of the load) against slip: rises to the extremum, then falls to the asymptote.
struct WheelFrictionCurve {
    float extremumSlip = 0.4f;
    float extremumValue = 1.0f;
    float asymptoteSlip = 0.8f;
    float asymptoteValue = 0.5f;
    float stiffness = 1.0f;  ///< multiplies the whole curve
};

/// The contact of a grounded wheel.
struct WheelHit {
    Vector3 point;               ///< world point of the tyre contact
    Vector3 normal;              ///< ground normal
    Vector3 forwardDir;          ///< rolling direction on the ground
    Vector3 sidewaysDir;         ///< sideways direction on the ground
    float force = 0.0f;          ///< suspension load, N
    float forwardSlip = 0.0f;
    float sidewaysSlip = 0.0f;
    Collider* collider = nullptr;  ///< what the wheel stands on
};

class WheelCollider : public Collider {
public:
    /// Share of the load that tyres lose to rolling (Coulomb-like; holds a car still on flat ground).
    static constexpr float kRollingResistance = 0.015f;

    WheelCollider();

    Vector3 center;                    ///< local wheel centre with the suspension fully compressed, metres
    float radius = 0.5f;               ///< metres
    float mass = 20.0f;                ///< kg, the wheel's spin inertia is 0.5 * mass * radius²
    float suspensionDistance = 0.3f;   ///< travel below `center`, metres
    float forceAppPointDistance = 0.0f;  ///< metres above the contact where forces act (lower rolls less)
    float wheelDampingRate = 0.25f;    ///< N·m·s/rad resisting free spin
    JointSpring suspensionSpring{35000.0f, 4500.0f, 0.5f};
    WheelFrictionCurve forwardFriction{0.4f, 1.0f, 0.8f, 0.5f, 1.0f};
    WheelFrictionCurve sidewaysFriction{0.2f, 1.0f, 0.5f, 0.75f, 1.0f};
    float motorTorque = 0.0f;          ///< N·m, positive drives forward
    float brakeTorque = 0.0f;          ///< N·m, at least 0
    float steerAngle = 0.0f;           ///< degrees about the wheel's up, positive turns right

    /// Wheel spin, revolutions per minute.
    float rpm() const;
    bool isGrounded() const;
    /// False (and `hit` untouched) when the wheel is in the air.
    bool GetGroundHit(WheelHit& hit) const;
    /// Where the wheel is drawn: centre after suspension travel, rotation with steer and spin.
    void GetWorldPose(Vector3& pos, Quaternion& quat) const;
    /// Mass this wheel carries, kg (the body's mass shared out by the wheels' positions).
    float sprungMass() const;
    /// Accepted for compatibility; the model runs once per fixed step.
    void ConfigureVehicleSubsteps(float speedThreshold, int stepsBelowThreshold, int stepsAboveThreshold);

    Bounds bounds() const override;
    /// Wheels have no surface for navigation or drawing.
    void GetWorldTriangles(std::vector<Vector3>& vertices, std::vector<int>& indices) const override;
};

}  // namespace engine
