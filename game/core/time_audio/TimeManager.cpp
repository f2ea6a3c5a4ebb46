/*
 * Drives the clock from one per-frame update. A slow-motion request only lowers the time scale and
 * raises IsInSlowMotionEffect; Update then does the climb and clears the flag at the ceiling. The
 * physics step is rewritten with the scale, and a pause takes precedence over the climb. The pause
 * reason is given back when the pause ends and also on disable and destroy, since Update no longer
 * runs then to release it.
 */
#include "game/core/time_audio/TimeManager.h"

#include <algorithm>

#include "engine/core/Reflect.h"
#include "engine/device/QualitySettings.h"
#include "engine/ui/Slider.h"
#include "game/core/helpers/LumenDebugExtensions.h"
#include "game/core/saves/PlayerPrefsHandler.h"
#include "game/core/state/GameStateController.h"

namespace game {

namespace {
// Can be null, so callers test it; the clock is still driven without a game state.
GameStateController* State() { return GameStateController::Instance(); }
}  // namespace

void TimeManager::DoSlowmotion(float _slowdownLength) {
    slowdownLength = _slowdownLength;
    StartSlowMotion();
}

void TimeManager::DoSlowmotionWithDelay(float delay, float _slowdownLength) {
    // The length is taken now; a later request before the wait ends replaces it.
    slowdownLength = _slowdownLength;
    if (!StartCoroutine(SlowMotionAfter(delay)))
        LumenDebugExtensions::LogWarning(
            "DoSlowmotionWithDelay: the time manager is inactive; no slow motion", this);
}

Coroutine TimeManager::SlowMotionAfter(float delay) {
    co_await WaitForSeconds(delay);
    StartSlowMotion();
}

void TimeManager::StartSlowMotion() {
    if (auto* gs = State()) gs->IsInSlowMotionEffect = true;
    // Scale and step drop together: at 0.05 a step of 0.02 becomes 0.001, so physics still runs
    // about 50 steps per real second and motion stays smooth.
    Time::SetTimeScale(slowdownFactor);
    ApplyFixedStep(slowdownFactor);
}

void TimeManager::ApplyFixedStep(float scale) {
    // With a default step of 0.02 the floor of 0.0001 takes over below a scale of 0.005, as at the
    // start of a climb from 0.
    Time::SetFixedDeltaTime(std::max(scale * defaultFixedDeltaTime, kMinimumFixedDeltaTime));
}

void TimeManager::Update() {
    auto* gs = State();
    if (gs && gs->IsTimeScalePaused) {
        if (!Time::IsPausedFor(kPauseReason)) Time::Pause(kPauseReason);
        Time::SetTimeScale(0.0f);
        // The step is the full default here, not one scaled by 0.
        Time::SetFixedDeltaTime(std::max(defaultFixedDeltaTime, kMinimumFixedDeltaTime));
        return;
    }
    if (Time::IsPausedFor(kPauseReason)) Time::Resume(kPauseReason);

    const float ceiling = targetFrameRateAfterSlowMotion;
    float scale = Time::timeScale();
    // Unscaled time keeps the climb going even from scale 0. With ceiling 1 and length 2, a 0.02 s
    // frame adds 0.01, so a climb from 0.05 takes about 1.9 s.
    if (slowdownLength > 0.0f)
        scale += (ceiling / slowdownLength) * Time::unscaledDeltaTime();
    else
        scale = ceiling;  // a zero length means no climb at all
    // Clamping makes the last step land exactly on the ceiling, which the equality test below
    // relies on. The upper bound is kept at 0 or more because std::clamp needs ordered bounds.
    scale = std::clamp(scale, 0.0f, std::max(ceiling, 0.0f));
    Time::SetTimeScale(scale);
    ApplyFixedStep(scale);
    if (scale == ceiling && gs) gs->IsInSlowMotionEffect = false;
}

void TimeManager::OnDisable() {
    // Never leave the clock held by a manager that no longer runs.
    if (Time::IsPausedFor(kPauseReason)) Time::Resume(kPauseReason);
}

void TimeManager::OnDestroy() {
    if (Time::IsPausedFor(kPauseReason)) Time::Resume(kPauseReason);
    Singleton<TimeManager>::OnDestroy();
}

void TimeManager::UpateDefaultFixedTimeStep(const Slider* slider) {
    if (!Check(slider != nullptr, this, "UpateDefaultFixedTimeStep needs a slider")) return;
    const float v = slider->value();
    if (v <= 0.0f) {
        LumenDebugExtensions::LogWarning("UpateDefaultFixedTimeStep: the slider value must be above 0", this);
    } else {
        // The slider gives steps per second: 50 becomes 0.02 s.
        defaultFixedDeltaTime = 1.0f / v;
    }
    PlayerPrefsHandler::SetCurrentLevel(10);
    PlayerPrefsHandler::SetLevelUnlocked(11);
}

void TimeManager::UpateLODDistance(const Slider* slider) {
    if (!Check(slider != nullptr, this, "UpateLODDistance needs a slider")) return;
    lodBias = slider->value() / 100.0f;
    QualitySettings::lodBias = lodBias;
}

void SlowMotionEventCaller::DoSlowmotion(float slowdownLength) {
    auto* tm = TimeManager::Instance();
    if (!tm) {
        LumenDebugExtensions::LogWarning("SlowMotionEventCaller: no TimeManager in the scene", this);
        return;
    }
    tm->DoSlowmotion(slowdownLength);
}

static Registrar reg([] {
    using T = TimeManager;
    Class<T, SingletonBase>("TimeManager")
        .Field("slowdownFactor", &T::slowdownFactor)
        .Field("slowdownLength", &T::slowdownLength)
        .Field("targetFrameRateAfterSlowMotion", &T::targetFrameRateAfterSlowMotion)
        .Field("defaultFixedDeltaTime", &T::defaultFixedDeltaTime)
        .Field("maximumAllowedTimestepDeltaTime", &T::maximumAllowedTimestepDeltaTime)
        .Field("maximumAllowedParticleTimestepDeltaTime", &T::maximumAllowedParticleTimestepDeltaTime)
        .Method("DoSlowmotion", &T::DoSlowmotion)
        .Method("UpateDefaultFixedTimeStep", &T::UpateDefaultFixedTimeStep)
        .Method("UpateLODDistance", &T::UpateLODDistance);
    Class<SlowMotionEventCaller, Behaviour>("SlowMotionEventCaller")
        .Method("DoSlowmotion", &SlowMotionEventCaller::DoSlowmotion);
});

}  // namespace game
