#include "game/ai/audio/CamShake.h"

#include "engine/core/Reflect.h"
#include "engine/math/Random.h"
#include "engine/packages/camera_rig/CameraBrain.h"

namespace game {

void CamShake::Shake(float intensity) { StartCoroutine(ShakeRoutine(intensity)); }

void CamShake::SetOffset(Vector3 offset) {
    // A camera the rig places every frame takes the shake as an offset from where the rig puts it.
    if (auto* brain = GetComponent<CameraBrain>())
        brain->localOffset = offset;
    else
        transform()->SetLocalPosition(offset);
}

Coroutine CamShake::ShakeRoutine(float intensity) {
    static constexpr float kSigns[2] = {-1.0f, 1.0f};
    const float sx = kSigns[Random::Range(0, 2)];
    const float sy = kSigns[Random::Range(0, 2)];
    const float sz = kSigns[Random::Range(0, 2)];
    const float scale = intensity * multiplier;
    float t = 0.0f;
    while (t < time) {
        Vector3 offset(camShakeX.Evaluate(t) * scale, camShakeY.Evaluate(t) * scale,
                       camShakeZ.Evaluate(t) * scale);
        if (randomize) offset = Vector3(offset.x * sx, offset.y * sy, offset.z * sz);
        SetOffset(offset);
        // The step is a share of `time`, so the curves run from 0 to `time` in time × time seconds.
        t += time > 0.0f ? Time::deltaTime() / time : time;
        co_await NextFrame();
    }
    SetOffset(Vector3::zero());
}

static Registrar reg([] {
    Class<CamShake, Behaviour>("CamShake")
        .Field("camShakeY", &CamShake::camShakeY)
        .Field("camShakeX", &CamShake::camShakeX)
        .Field("camShakeZ", &CamShake::camShakeZ)
        .Field("multiplier", &CamShake::multiplier)
        .Field("randomize", &CamShake::randomize)
        .Field("time", &CamShake::time)
        .Method("Shake", &CamShake::Shake);
});

}  // namespace game
