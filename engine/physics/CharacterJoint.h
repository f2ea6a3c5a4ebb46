#pragma once
#include "engine/physics/Joint.h"
#include "engine/physics/JointTypes.h"

namespace engine {

/// A ball joint with a cone of swing and a range of twist about `axis` (ragdoll limbs).
class CharacterJoint : public Joint {
public:
    CharacterJoint();

    Vector3 swingAxis = Vector3::up();     ///< local axis the first swing turns about
    SoftJointLimit lowTwistLimit{-20.0f};  ///< degrees about `axis`
    SoftJointLimit highTwistLimit{70.0f};  ///< degrees about `axis`
    SoftJointLimit swing1Limit{40.0f};     ///< degrees about swingAxis
    SoftJointLimit swing2Limit{40.0f};     ///< degrees about axis x swingAxis
    bool enableProjection = false;         ///< accepted
};

}  // namespace engine
