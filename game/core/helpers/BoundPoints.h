#pragma once
// The box a level's random target points are drawn from, for one kind of environment.
#include "game/core/enums/EnvironmentType.h"
#include "game/core/helpers/Prelude.h"

namespace game {

struct BoundPoints {
    Vector3 minBoundsPoint;   ///< lowest corner, world metres
    Vector3 maxBoundsPoint;   ///< highest corner, world metres
    float boundsSize = 0.0f;  ///< metres
    EnvironmentType environmentType = EnvironmentType::City;
};

}  // namespace game
