#pragma once
// A value over time given by keys, straight lines between them and held flat beyond the first and last.
#include "game/core/helpers/Prelude.h"

namespace game {

struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
};

struct AnimationCurve {
    std::vector<Keyframe> keys;  ///< ascending time

    /// The value at `t`: 0 without keys.
    float Evaluate(float t) const;
};

}  // namespace game
