#pragma once
// A damped spring on one number: the wavy web rope's wave height settles with it. The target stays where
// it is set (0 by default), so a spring started with a speed swings and decays back to rest.
#include "game/core/helpers/Prelude.h"

namespace game {

class Spring_Kavo {
public:
    float strength = 0.0f;  ///< pull toward the target per unit of distance, 1/s^2
    float damper = 0.0f;    ///< share of the speed lost per second, 1/s
    float target = 0.0f;    ///< rest value
    float velocity = 0.0f;  ///< units per second
    float value = 0.0f;     ///< the current value

    /// One step of `deltaTime` seconds: velocity += (strength x |d| x sign(d) - velocity x damper) x dt with
    /// d = target - value (sign(0) is +1), then value += velocity x dt.
    void Update(float deltaTime);
    /// Velocity and value back to 0 (strength, damper and target stay).
    void Reset();
    void SetValue(float v) { value = v; }
    void SetTarget(float t) { target = t; }
    void SetDamper(float d) { damper = d; }
    void SetStrength(float s) { strength = s; }
    void SetVelocity(float v) { velocity = v; }
    float Value() const { return value; }
};

}  // namespace game
