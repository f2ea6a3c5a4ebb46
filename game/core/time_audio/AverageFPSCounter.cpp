/*
 * Averages the frame rates of single frames and writes the result to the text at each refresh; the
 * running sum is cleared only after a refresh has read it.
 */
#include "game/core/time_audio/AverageFPSCounter.h"

#include "engine/core/Reflect.h"

namespace game {

void AverageFPSCounter::Start() {
    timeleft = updateInterval;
    timeToReset = 0.0f;
}

void AverageFPSCounter::Update() {
    // Real frame time: the read-out stays meaningful (and finite) in slow motion and while paused.
    const float dt = Time::unscaledDeltaTime();
    timeToReset = Mathf::MoveTowards(timeToReset, 0.0f, dt);
    timeleft -= dt;
    if (dt > 0.0f) {
        // Rates are averaged, not times: frames of 0.01 s and 0.03 s give 66, not 50.
        accum += 1.0f / dt;
        ++frames;
    }
    if (timeleft <= 0.0f) {
        timeleft = updateInterval;
        shown_ = frames > 0 ? static_cast<int>(accum / static_cast<float>(frames)) : 0;
        // MoveTowards lands exactly on 0, so equality works; Start leaves 0, so the first refresh
        // already resets.
        if (timeToReset == 0.0f) {
            accum = 0.0f;
            frames = 0;
            timeToReset = 60.0f;
        }
        if (auto* t = fpsText.get()) t->text = std::to_string(shown_);
    }
}

static Registrar reg([] {
    Class<AverageFPSCounter, Behaviour>("AverageFPSCounter")
        .Field("fpsText", &AverageFPSCounter::fpsText)
        .Field("updateInterval", &AverageFPSCounter::updateInterval);
});

}  // namespace game
