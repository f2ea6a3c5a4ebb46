// Registration and the small pieces of the extensions (offset, collider, shake).
#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/packages/camera_rig/CameraCollider.h"
#include "engine/packages/camera_rig/CameraOffset.h"
#include "engine/packages/camera_rig/CameraShake.h"

namespace engine {

// While a shake runs, radius and remaining time each keep their larger value. With radius 0.5 and
// 0.2 s left, Shake(0.3, 1) gives 0.5 for 1 s. Once it has ended, the old radius no longer counts.
void CameraShake::Shake(float r, float seconds) {
    if (!Check(r >= 0.0f && seconds >= 0.0f, this, "CameraShake::Shake needs a radius and time of 0 or more"))
        return;
    currentRadius_ = isShaking() ? std::max(currentRadius_, r) : r;
    timeLeft_ = std::max(timeLeft_, seconds);
}

void CameraShake::Shake() { Shake(radius, duration); }

void CameraShake::StopShake() { timeLeft_ = 0.0f; }

Vector3 CameraShake::Step(float dt) {
    if (timeLeft_ <= 0.0f) return {};
    // Zero means not seeded yet. The instance id gives each shaker its own sequence under the same
    // engine seed, and unsigned overflow simply wraps.
    if (rng_ == 0) {
        const uint64_t seed = Engine::instance() ? Engine::instance()->config().seed : 1;
        rng_ = seed * 0x9E3779B97F4A7C15ull + static_cast<uint64_t>(GetInstanceID()) + 1;
    }
    // A point inside the unit sphere by rejection, from a generator of our own so shaking does not
    // change the game's random sequence.
    auto next = [this] {
        uint64_t z = (rng_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        z ^= z >> 31;
        // The top 24 bits fit a float exactly: 0 maps to -1, the middle value to 0 and the largest
        // to just under 1.
        return static_cast<float>(z >> 40) / static_cast<float>(1ull << 24) * 2.0f - 1.0f;
    };
    Vector3 p;
    // About half of the cube's points lie inside the sphere, so 32 tries nearly always suffice;
    // otherwise the last point is pulled onto the surface.
    for (int i = 0; i < 32; ++i) {
        p = {next(), next(), next()};
        if (p.sqrMagnitude() <= 1.0f) break;
    }
    if (p.sqrMagnitude() > 1.0f) p = p.normalized();
    // Time is taken off after the point is drawn, so a shake with less than a frame left still
    // moves this frame.
    timeLeft_ -= dt;
    if (timeLeft_ < 0.0f) timeLeft_ = 0.0f;
    return p * currentRadius_;
}

static Registrar reg([] {
    Class<CameraOffset, Behaviour>("CameraOffset").Field("offset", &CameraOffset::offset);
    Class<CameraCollider, Behaviour>("CameraCollider")
        .Field("collideAgainst", &CameraCollider::collideAgainst)
        .Field("cameraRadius", &CameraCollider::cameraRadius)
        .Field("minimumDistanceFromTarget", &CameraCollider::minimumDistanceFromTarget)
        .Field("dampingWhenClear", &CameraCollider::dampingWhenClear);
    Class<CameraShake, Behaviour>("CameraShake")
        .Field("radius", &CameraShake::radius)
        .Field("duration", &CameraShake::duration)
        .Method("Shake", static_cast<void (CameraShake::*)()>(&CameraShake::Shake))
        .Method("StopShake", &CameraShake::StopShake);
});

}  // namespace engine
