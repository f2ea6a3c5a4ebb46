#pragma once
// A raycast wheel that pushes its body: a suspension ray along the wheel object's -up, a spring and
// damper that carry the body's weight (each wheel its sprung share, so the car rests at the spring's
// target position), and tyre forces from slip limited by the friction curves.
//
// Model, per fixed step, all wheels of a body together: the tyres grip (remove the contact patches'
// sideways slide) up to load x the curve's extremum; drive force is motorTorque / radius; brakes
// (brakeTorque / radius) and rolling resistance (kRollingResistance of the load) stop the patch but
// never reverse it. Past the grip the wheel spins, locks or slides and its force falls along the curve
// toward the asymptote. Drive and side forces share one friction ellipse.
// Slips are dimensionless: forward (wheel speed - ground speed) / max(|ground speed|, 1 m/s), which
// within the grip is force / grip x extremumSlip; sideways (lateral speed) / max(|forward speed|, 1 m/s).
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider.h"
#include "engine/physics/JointTypes.h"

namespace engine {

/// Force (as a share of the load) against slip: rises to the extremum, then falls to the asymptote.
struct WheelFrictionCurve {
    float extremumSlip = 0.4f;    ///< slip at the peak (dimensionless, see above)
    float extremumValue = 1.0f;   ///< peak force / load: the grip
    float asymptoteSlip = 0.8f;   ///< slip from which the force stays at the asymptote
    float asymptoteValue = 0.5f;  ///< force / load when sliding
    float stiffness = 1.0f;       ///< multiplies the whole curve
};

/// The contact of a grounded wheel.
struct WheelHit {
    Vector3 point;        ///< world point of the tyre contact
    Vector3 normal;       ///< ground normal
    Vector3 forwardDir;   ///< rolling direction on the ground
    Vector3 sidewaysDir;  ///< sideways direction on the ground
    float force = 0.0f;   ///< suspension load, N
    float forwardSlip = 0.0f;
    float sidewaysSlip = 0.0f;
    Collider* collider = nullptr;  ///< what the wheel stands on
};

class WheelCollider : public Collider {
public:
    /// Share of the load that tyres lose to rolling (Coulomb-like; holds a car still on flat ground).
    static constexpr float kRollingResistance = 0.015f;

    WheelCollider();

    Vector3 center;                   ///< local wheel centre with the suspension fully compressed, metres
    float radius = 0.5f;              ///< metres
    float mass = 20.0f;               ///< kg; spin inertia 0.5 * mass * radius² (felt by a wheel in the air)
    float suspensionDistance = 0.3f;  ///< travel below `center`, metres
    float forceAppPointDistance = 0.0f;  ///< metres above the contact where forces act (lower rolls less)
    float wheelDampingRate = 0.25f;      ///< N·m·s/rad slowing a wheel spinning in the air
    /// N/m, N·s/m, and where the car rests: 0..1 of the travel (0 fully extended, 1 fully compressed).
    JointSpring suspensionSpring{35000.0f, 4500.0f, 0.5f};
    WheelFrictionCurve forwardFriction{0.4f, 1.0f, 0.8f, 0.5f, 1.0f};    ///< along the rolling direction
    WheelFrictionCurve sidewaysFriction{0.2f, 1.0f, 0.5f, 0.75f, 1.0f};  ///< across it
    float motorTorque = 0.0f;                                            ///< N·m, positive drives forward
    float brakeTorque = 0.0f;                                            ///< N·m, at least 0
    float steerAngle = 0.0f;  ///< degrees about the wheel's up, positive turns right
    /// The wheel also stands on the top of water volumes (triggers on the "Water" layer), as the hull of
    /// a jet ski does; off by default.
    bool rideOnWater = false;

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
