/*
 * Keeps the whole state of an animation in a component on the target. ScaleTo finds or adds that
 * component and overwrites its fields, then Update advances the time and writes a scale each frame
 * until running turns false. The component stays on the object afterwards, and the next ScaleTo
 * reuses it.
 */
#include "engine/packages/tweening/Tween.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {

static Registrar registration([] {
    Enum<Tween::Ease>("Tween.Ease", {{"Linear", Tween::Ease::Linear}, {"Spring", Tween::Ease::Spring}});
    Class<Tween, Behaviour>("Tween")
        .Field("from", &Tween::from)
        .Field("to", &Tween::to)
        .Field("duration", &Tween::duration)
        .Field("elapsed", &Tween::elapsed)
        .Field("ease", &Tween::ease)
        .Field("running", &Tween::running);
});

float Tween::Evaluate(Ease ease, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::Spring: {
            // A damped sine whose frequency rises as it settles: it passes the goal, swings back a little
            // and lands exactly on 1 at t = 1.
            constexpr float kPi = 3.14159265358979f;
            const float u = 1.0f - t;
            const float wave = std::sin(t * kPi * (0.2f + 2.5f * t * t * t)) * std::pow(u, 2.2f) + t;
            // The extra gain fades to none at t = 1. Halfway, at t = 0.5, wave is about 0.66 and
            // the gain 1.6, so the result is about 1.05, already past the goal.
            return wave * (1.0f + 1.2f * u);
        }
    }
    return t;
}

Tween* Tween::ScaleTo(GameObject* target, Vector3 goal, float seconds, Ease curve,
                      std::function<void()> onComplete) {
    if (!Check(target != nullptr, nullptr, "a scale tween needs a target object")) return nullptr;
    Tween* tween = target->GetComponent<Tween>();
    if (!tween) tween = target->AddComponent<Tween>();
    // Starts from the scale shown now, so replacing a tween midway causes no jump.
    tween->from = target->transform()->localScale();
    tween->to = goal;
    tween->duration = std::max(seconds, 0.0f);
    tween->elapsed = 0.0f;
    tween->ease = curve;
    tween->running = true;
    tween->onComplete_ = std::move(onComplete);
    tween->SetEnabled(true);
    return tween;
}

void Tween::Cancel(GameObject* target) {
    if (!target) return;
    if (Tween* tween = target->GetComponent<Tween>()) {
        tween->running = false;
        tween->onComplete_ = {};
    }
}

bool Tween::IsTweening(const GameObject* target) {
    if (!target) return false;
    const Tween* tween = target->GetComponent<Tween>();
    return tween && tween->running;
}

void Tween::Update() {
    if (!running) return;
    elapsed += Time::deltaTime();
    // A zero duration counts as finished, which also avoids dividing by zero.
    const float t = duration > 0.0f ? elapsed / duration : 1.0f;
    const float k = Evaluate(ease, t);
    transform()->SetLocalScale(from + (to - from) * k);
    if (t < 1.0f) return;
    // Writes the goal itself, free of the rounding in the interpolation above.
    transform()->SetLocalScale(to);
    // Cleared before the call back, so that a tween started there is not switched off again.
    running = false;
    // Taken out first: the call back may start the next tween on this object.
    std::function<void()> done = std::move(onComplete_);
    // A moved-from std::function has an unspecified value, so it is emptied explicitly, and before
    // the call, which may store a new one.
    onComplete_ = {};
    if (done) done();
}

}  // namespace engine
