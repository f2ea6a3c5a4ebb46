#pragma once
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/math/Vector2.h"

namespace engine {

/// Simple1D: children on a line by threshold, the two around the parameter blended linearly.
/// Freeform2D: children at points of a plane, weighted by inverse squared distance to (x, y).
enum class BlendTreeType { Simple1D, Freeform2D };

struct BlendTreeChild {
    AnimationClip clip;
    float threshold = 0.0f;  ///< Simple1D; ascending across children
    Vector2 position;        ///< Freeform2D
};

struct BlendTree {
    BlendTreeType type = BlendTreeType::Simple1D;
    int parameterX = -1;  ///< float parameter (the only one for Simple1D)
    int parameterY = -1;  ///< float parameter for Freeform2D
    std::vector<BlendTreeChild> children;
};

}  // namespace engine
