#pragma once
#include "engine/physics/Joint.h"

namespace engine {

/// Holds two bodies rigidly in their relative pose.
class FixedJoint : public Joint {
public:
    FixedJoint();
};

}  // namespace engine
