/*
 * Serves the game clock from one TimeState, owned by the World or, without one, by a local
 * fallback. BeginFrameTime advances it once per call, and the getters switch to fixed-step values
 * while inFixedStep is set.
 */
#include "engine/core/Time.h"

#include <algorithm>
#include <string>

#include "engine/core/detail/World.h"

namespace engine {

// Settings made on the fallback are not carried over here once a World exists.
static TimeState& T() {
    static TimeState fallback;  // before any engine exists
    World* w = World::TryGet();
    return w ? w->time() : fallback;
}

float Time::deltaTime() { return T().inFixedStep ? T().fixedDeltaTime : T().deltaTime; }
float Time::unscaledDeltaTime() { return T().unscaledDeltaTime; }
float Time::time() { return static_cast<float>(T().inFixedStep ? T().fixedTime : T().time); }
double Time::timeAsDouble() { return T().inFixedStep ? T().fixedTime : T().time; }
float Time::unscaledTime() { return static_cast<float>(T().unscaledTime); }
float Time::fixedTime() { return static_cast<float>(T().fixedTime); }
float Time::realtimeSinceStartup() { return static_cast<float>(T().realtime); }
uint64_t Time::frameCount() { return T().frameCount; }
float Time::fixedDeltaTime() { return T().fixedDeltaTime; }
void Time::SetFixedDeltaTime(float s) { T().fixedDeltaTime = std::max(1e-4f, s); }
float Time::maximumDeltaTime() { return T().maximumDeltaTime; }
// Never below the fixed step, so a capped frame can still cover one whole step at scale 1.
void Time::SetMaximumDeltaTime(float s) { T().maximumDeltaTime = std::max(T().fixedDeltaTime, s); }
float Time::timeScale() { return T().timeScale; }
void Time::SetTimeScale(float s) { T().timeScale = std::clamp(s, 0.0f, 100.0f); }
float Time::effectiveTimeScale() { return IsPaused() ? 0.0f : T().timeScale; }
void Time::Pause(std::string_view reason) { T().pauseReasons[std::string(reason)]++; }
void Time::Resume(std::string_view reason) {
    auto& m = T().pauseReasons;
    auto it = m.find(std::string(reason));
    if (it == m.end()) return;
    // A reason is held once: pausing twice for the same reason needs one resume.
    m.erase(it);
}
bool Time::IsPaused() { return !T().pauseReasons.empty(); }
bool Time::IsPausedFor(std::string_view reason) { return T().pauseReasons.count(std::string(reason)) != 0; }
bool Time::inFixedTimeStep() { return T().inFixedStep; }

void BeginFrameTime(TimeState& t, float unscaledDt) {
    unscaledDt = std::max(0.0f, unscaledDt);
    // Read once per frame: a Pause later in the frame leaves this deltaTime unchanged. The scale
    // comes from the current clock, so `t` should be that same state.
    t.frameScale = Time::effectiveTimeScale();
    t.unscaledDeltaTime = unscaledDt;
    t.unscaledTime += unscaledDt;
    t.realtime += unscaledDt;
    // The cap applies before the scale: a 0.5 s frame with a cap of 1/3 s at scale 2 advances the
    // game by about 0.667 s.
    t.deltaTime = std::min(unscaledDt, t.maximumDeltaTime) * t.frameScale;
    t.time += t.deltaTime;
    ++t.frameCount;
}

}  // namespace engine
