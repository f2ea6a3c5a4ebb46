#pragma once
// Shakes a virtual camera: for the given time, after the camera's other updates each frame, its look-at
// point moves by a random point inside a sphere of the given radius and the camera aims there; when the
// time is up it aims at the look-at target exactly again. The target itself is never moved.
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

namespace engine {

class CameraShake : public Behaviour {
public:
    float radius = 0.3f;    ///< metres, used by Shake()
    float duration = 0.4f;  ///< seconds, used by Shake()

    /// Starts a shake of `radius` metres for `seconds` (a stronger or longer one replaces a weaker).
    void Shake(float radius, float seconds);
    /// Shake(radius, duration).
    void Shake();
    void StopShake();
    bool isShaking() const { return timeLeft_ > 0.0f; }
    float timeLeft() const { return timeLeft_; }

private:
    friend class VirtualCamera;
    float timeLeft_ = 0.0f;
    float currentRadius_ = 0.0f;
    uint64_t rng_ = 0;
    /// This frame's displacement of the look-at point (zero when not shaking); advances the clock.
    Vector3 Step(float dt);
};

}  // namespace engine
