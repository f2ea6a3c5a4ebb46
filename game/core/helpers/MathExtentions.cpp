/*
 * Small number helpers that give a defined result at the edges: crossed or equal bounds, NaN, and
 * values beyond the int range.
 */
#include "game/core/helpers/MathExtentions.h"

#include <climits>
#include <cmath>
#include <cstdint>

#include "engine/math/Mathf.h"

namespace game {

float MathExtentions::Clamp(float value, float minValue, float maxValue) {
    float r = value;
    if (value > maxValue) r = maxValue;
    // Tested last and against the original value, so the minimum wins when the bounds are crossed:
    // Clamp(5, 10, 0) gives 10.
    if (value < minValue) r = minValue;
    return r;
}

float MathExtentions::RemapValue(float value, float oldMin, float oldMax, float newMin, float newMax) {
    if (oldMax == oldMin) return newMin;
    // Mapping 5 from 0..10 to 100..200 gives s = 10 and 50 + 100 = 150. The result is not clamped:
    // 15 gives 250.
    const float s = (newMax - newMin) / (oldMax - oldMin);
    return s * value + (newMin - s * oldMin);
}

float MathExtentions::Clamp(float value) { return Clamp(value, 0.0f, 1.0f); }

float MathExtentions::AbsClamp(float value) { return std::fmin(std::fabs(value), 1.0f); }

float MathExtentions::AbsClamp(float value, float minValue, float maxValue) {
    return Clamp(std::fabs(value), minValue, maxValue);
}

float MathExtentions::Abs(float value) { return std::fabs(value); }

// Negating INT_MIN overflows, so it maps to the nearest int, INT_MAX.
int MathExtentions::Abs(int value) { return value == INT_MIN ? INT_MAX : (value < 0 ? -value : value); }

int MathExtentions::Repeat(int value, int minValue, int maxValue) {
    if (maxValue < minValue) return minValue;
    // The same result as adding or subtracting the period until the value fits, without the loop.
    const int64_t period = static_cast<int64_t>(maxValue) - minValue + 1;
    // Both bounds are inclusive. For 1..3 the period is 3: 8 gives offset 1 and result 2, while 0
    // gives -1, raised to 2, and result 3. The 64-bit type keeps wide ranges from overflowing.
    int64_t offset = (static_cast<int64_t>(value) - minValue) % period;
    if (offset < 0) offset += period;
    return static_cast<int>(minValue + offset);
}

float MathExtentions::Repeat(float value, float minValue, float maxValue) {
    if (!(maxValue > minValue)) return minValue;
    if (!std::isfinite(value)) return value;
    if (value >= minValue && value < maxValue) return value;
    const float period = maxValue - minValue;
    float offset = std::fmod(value - minValue, period);
    if (offset < 0.0f) offset += period;
    const float r = minValue + offset;
    // Rounding can land the sum on maxValue, which is outside this half-open range, so it wraps to
    // the minimum.
    return r < maxValue ? r : minValue;
}

int MathExtentions::ToInt(float value) {
    if (std::isnan(value)) return 0;
    const float r = std::nearbyint(value);
    // INT_MAX has no exact float, so the test uses 2^31, the first value too large to cast.
    if (r >= 2147483648.0f) return INT_MAX;
    if (r < -2147483648.0f) return INT_MIN;
    return static_cast<int>(r);
}

engine::Quaternion MathExtentions::YawOnly(engine::Quaternion rotation, engine::Quaternion fallback) {
    const engine::Vector3 f = rotation * engine::Vector3::forward();
    // A rotation facing straight up or down has no usable heading.
    if (f.x * f.x + f.z * f.z < 1e-12f) return fallback;
    return engine::Quaternion::Euler(0.0f, std::atan2(f.x, f.z) * engine::Mathf::Rad2Deg, 0.0f);
}

}  // namespace game
