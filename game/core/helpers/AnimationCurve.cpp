/*
 * Evaluates a keyed curve by finding the first key at or after the time and interpolating from the
 * key before it.
 */
#include "game/core/helpers/AnimationCurve.h"

#include "engine/core/Reflect.h"

namespace game {

float AnimationCurve::Evaluate(float t) const {
    if (keys.empty()) return 0.0f;
    if (t <= keys.front().time) return keys.front().value;
    if (t >= keys.back().time) return keys.back().value;
    for (size_t i = 1; i < keys.size(); ++i) {
        const Keyframe& a = keys[i - 1];
        const Keyframe& b = keys[i];
        if (t > b.time) continue;
        const float span = b.time - a.time;
        // Keys (0, 0) and (2, 10) at t = 0.5 give 0 + 10 * 0.5 / 2 = 2.5. The span test keeps keys
        // that share a time from dividing by zero.
        return span > 0.0f ? a.value + (b.value - a.value) * (t - a.time) / span : b.value;
    }
    return keys.back().value;
}

static Registrar reg([] {
    Struct<Keyframe>("Keyframe").Field("time", &Keyframe::time).Field("value", &Keyframe::value);
    Struct<AnimationCurve>("AnimationCurve").Field("keys", &AnimationCurve::keys);
});

}  // namespace game
