#pragma once
#include "engine/physics/Joint.h"
#include "engine/physics/JointTypes.h"

namespace engine {

/// Turns about `axis` through `anchor` only (doors, knees, elbows).
class HingeJoint : public Joint {
public:
    HingeJoint();

    bool useLimits = false;
    JointLimits limits;  ///< degrees either side of the rest pose
    bool useMotor = false;
    JointMotor motor;
    bool useSpring = false;  ///< accepted; springs are not simulated
    JointSpring spring;

    /// Current angle from the rest pose, degrees.
    float angle() const;
};

}  // namespace engine
