/*
 * Swings the legs from the horse's measured movement, not from its input, so the gait fits
 * whatever moves it. LateUpdate compares the position with last_, which Start sets so that the
 * first frame sees no jump, and turns the smoothed speed into phase and swing.
 */
#include "game/vehicles/HorseGait.h"

#include <cmath>

#include "engine/core/Reflect.h"

namespace game {

void HorseGait::Start() { last_ = transform()->position(); }

void HorseGait::LateUpdate() {
    const float dt = Time::deltaTime();
    // A frame of no length would divide by zero below; last_ stays as it was, so the movement is
    // counted in the next frame.
    if (dt <= 0.0f) return;
    const Vector3 at = transform()->position();
    const Vector3 moved(at.x - last_.x, 0.0f, at.z - last_.z);
    last_ = at;
    speed = Mathf::Lerp(speed, moved.magnitude() / dt, Mathf::Clamp01(8.0f * dt));
    float swing = 0.0f;
    if (speed > 0.1f && strideLength > 0.0f) {
        // The phase advances one full turn per stride: at 1.6 m/s with a 1.6 m stride, one cycle a
        // second. The fmod keeps it small, so the sine stays precise on long rides.
        phase = std::fmod(phase + 2.0f * Mathf::PI * speed / strideLength * dt, 2.0f * Mathf::PI);
        // The lower bound keeps slow steps visible: 1 m/s of 5 is 0.2, raised to 0.4, which gives
        // 14 degrees of the 35.
        swing = maxSwing * Mathf::Clamp(speed / gallopSpeed, 0.4f, 1.0f);
    }
    // Diagonal pairs move together: left front with right back, right front with left back.
    const float a = std::sin(phase) * swing;
    const float angles[4] = {a, -a, -a, a};
    for (size_t i = 0; i < legs.size(); ++i) {
        Transform* leg = legs[i].get();
        if (!leg) continue;
        const Quaternion target = Quaternion::Euler(angles[i], 0.0f, 0.0f);
        // With no swing the target angles are all 0, and the Slerp eases the legs there instead of
        // snapping them.
        leg->SetLocalRotation(
            swing > 0.0f ? target
                         : Quaternion::Slerp(leg->localRotation(), target, Mathf::Clamp01(10.0f * dt)));
    }
}

static Registrar reg([] {
    using G = HorseGait;
    Class<G, Behaviour>("HorseGait")
        .Field("legs", &G::legs)
        .Field("strideLength", &G::strideLength)
        .Field("maxSwing", &G::maxSwing)
        .Field("gallopSpeed", &G::gallopSpeed);
});

}  // namespace game
