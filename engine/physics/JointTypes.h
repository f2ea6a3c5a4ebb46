#pragma once
// Plain records used by joints and wheels.

namespace engine {

/// A spring toward a target: for wheels `targetPosition` is 0..1 of the suspension travel
/// (0 fully extended, 1 fully compressed); for hinges it is an angle in degrees.
struct JointSpring {
    float spring = 0.0f;  ///< N/m (or N·m/rad)
    float damper = 0.0f;  ///< N·s/m (or N·m·s/rad)
    float targetPosition = 0.0f;
};

/// Angle limits of a hinge, degrees.
struct JointLimits {
    float min = 0.0f;
    float max = 0.0f;
    float bounciness = 0.0f;  ///< 0..1
};

/// One side of a limit: an angle in degrees (or a distance in metres for linear limits).
struct SoftJointLimit {
    float limit = 0.0f;
    float bounciness = 0.0f;       ///< 0..1
    float contactDistance = 0.0f;  ///< accepted; the solver decides when the limit engages
};

/// A hinge motor: turns toward `targetVelocity` (degrees/s) with at most `force` (N·m).
struct JointMotor {
    float targetVelocity = 0.0f;
    float force = 0.0f;
    bool freeSpin = false;  ///< accepted; the motor never brakes beyond `force`
};

}  // namespace engine
