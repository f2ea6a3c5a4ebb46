#pragma once
// Number helpers. None divides by zero or loops: a degenerate range gives the input or the range's
// first value, as each line says.
#include "engine/math/Quaternion.h"

namespace game {

class MathExtentions {
public:
    /// maxValue when value > maxValue, else value; then minValue when value < minValue (both tests on the
    /// value passed in, so an inverted range gives minValue for values below it).
    static float Clamp(float value, float minValue, float maxValue);
    /// Linear map of oldMin..oldMax onto newMin..newMax, unclamped; newMin when oldMin == oldMax.
    static float RemapValue(float value, float oldMin, float oldMax, float newMin, float newMax);
    /// value limited to 0..1.
    static float Clamp(float value);
    /// min(|value|, 1).
    static float AbsClamp(float value);
    /// |value| clamped like Clamp(value, minValue, maxValue).
    static float AbsClamp(float value, float minValue, float maxValue);
    static float Abs(float value);
    static int Abs(int value);  ///< the int range's lowest value gives the highest
    /// value wrapped into minValue..maxValue inclusive (period maxValue - minValue + 1); minValue when
    /// maxValue < minValue.
    static int Repeat(int value, int minValue, int maxValue);
    /// value wrapped into minValue <= v < maxValue (period maxValue - minValue); minValue when the range
    /// is empty or inverted, the input when it is not finite.
    static float Repeat(float value, float minValue, float maxValue);
    /// Nearest integer, halves to the even neighbour (2.5 -> 2, 3.5 -> 4); saturates at the int range, 0
    /// for NaN.
    static int ToInt(float value);
    /// The turn of `rotation` about the vertical axis alone, rebuilt from its heading (pitch and roll
    /// dropped); a rotation looking straight up or down keeps `fallback`.
    static engine::Quaternion YawOnly(engine::Quaternion rotation, engine::Quaternion fallback);
};

}  // namespace game
