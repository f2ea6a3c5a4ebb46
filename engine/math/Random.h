#pragma once
#include <cstdint>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

/// The run's one seedable generator. Integer ranges exclude the maximum; float ranges include it.
class Random {
public:
    static void InitState(uint64_t seed);
    static int Range(int minInclusive, int maxExclusive);  ///< min when max <= min
    static float Range(float minInclusive, float maxInclusive);
    static float value();  ///< 0..1 inclusive
    static Vector3 insideUnitSphere();
    static Vector2 insideUnitCircle();
    static Vector3 onUnitSphere();
    static Quaternion rotation();
};

}  // namespace engine
