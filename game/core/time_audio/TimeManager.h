#pragma once
// Owns the engine's time scale and physics step in the gameplay scene: slow-motion moments drop the time
// scale to `slowdownFactor` and let it climb back linearly in real time up to a ceiling; while the game
// state's IsTimeScalePaused is set the game is held still.
//   if (auto* tm = TimeManager::Instance()) tm->DoSlowmotion(5.0f);
// The climb runs every frame, so any time scale below the ceiling (also one written elsewhere) climbs
// back at the rate of the last requested length.
#include "game/core/helpers/Singleton.h"

namespace engine {
class Slider;
}

namespace game {

class TimeManager : public Singleton<TimeManager> {
public:
    float slowdownFactor = 0.05f;  ///< time scale at the start of a slow motion; default 0.05
    float slowdownLength =
        2.0f;  ///< real seconds of the climb from 0 to the ceiling; set by each request; default 2
    float targetFrameRateAfterSlowMotion =
        1.0f;  ///< the ceiling the climb ends at (0.25 after the player's death); default 1
    float defaultFixedDeltaTime = 0.02f;  ///< physics step at time scale 1, seconds; default 0.02
    float maximumAllowedTimestepDeltaTime = 0.3333333f;     ///< stored setting; not applied
    float maximumAllowedParticleTimestepDeltaTime = 0.03f;  ///< stored setting; not applied
    float lodBias = 1.0f;  ///< level-of-detail bias last set by the developer slider (also applied to
                           ///< QualitySettings::lodBias); default 1

    /// Smallest physics step written, seconds: a stopped game never asks physics for a zero step.
    static constexpr float kMinimumFixedDeltaTime = 1e-4f;
    /// Pause reason held on the engine clock while IsTimeScalePaused is set.
    static constexpr const char* kPauseReason = "TimeManager";

    /// Starts a slow motion at once: length stored, IsInSlowMotionEffect set, time scale = slowdownFactor.
    void DoSlowmotion(float _slowdownLength);
    /// Stores `slowdownLength` now and starts the slow motion after `delay` seconds of scaled time (with
    /// whatever length is stored when the wait ends).
    void DoSlowmotionWithDelay(float delay, float slowdownLength);
    /// Developer slider: defaultFixedDeltaTime = 1 / value; also saves CurrentLevel 10 and LevelUnlocked 11.
    void UpateDefaultFixedTimeStep(const Slider* slider);
    /// Developer slider: lodBias and the engine's QualitySettings::lodBias = value / 100.
    void UpateLODDistance(const Slider* slider);

    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void StartSlowMotion();
    void ApplyFixedStep(float scale);
    Coroutine SlowMotionAfter(float delay);
};

/// Lets scene objects, animation events and buttons start a slow motion on the scene's time manager.
class SlowMotionEventCaller : public Behaviour {
public:
    /// TimeManager::DoSlowmotion(slowdownLength) on the scene's time manager (logged when there is none).
    void DoSlowmotion(float slowdownLength);
};

}  // namespace game
