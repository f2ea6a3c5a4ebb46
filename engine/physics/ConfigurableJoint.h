#pragma once
#include "engine/physics/Joint.h"
#include "engine/physics/JointTypes.h"

namespace engine {

enum class ConfigurableJointMotion { Locked, Limited, Free };

/// Each of the three moves and three turns (in the frame of `axis` and `secondaryAxis`) locked,
/// limited or free. Drives are not simulated.
class ConfigurableJoint : public Joint {
public:
    ConfigurableJoint();

    Vector3 secondaryAxis = Vector3::up();
    ConfigurableJointMotion xMotion = ConfigurableJointMotion::Free;
    ConfigurableJointMotion yMotion = ConfigurableJointMotion::Free;
    ConfigurableJointMotion zMotion = ConfigurableJointMotion::Free;
    ConfigurableJointMotion angularXMotion = ConfigurableJointMotion::Free;
    ConfigurableJointMotion angularYMotion = ConfigurableJointMotion::Free;
    ConfigurableJointMotion angularZMotion = ConfigurableJointMotion::Free;
    SoftJointLimit linearLimit;        ///< metres either way on limited linear axes
    SoftJointLimit lowAngularXLimit;   ///< degrees
    SoftJointLimit highAngularXLimit;  ///< degrees
    SoftJointLimit angularYLimit;      ///< degrees either way
    SoftJointLimit angularZLimit;      ///< degrees either way
};

}  // namespace engine
