#pragma once
#include <cstdint>
#include <string_view>

namespace engine {

/// The game clock. Scaled time follows the time scale; unscaled and real time do not.
class Time {
public:
    /// Seconds since the last frame (the fixed step inside FixedUpdate and physics callbacks).
    static float deltaTime();
    static float unscaledDeltaTime();
    /// Scaled game time since start, seconds (fixed time inside the fixed step).
    static float time();
    static double timeAsDouble();
    static float unscaledTime();
    static float fixedTime();
    static float realtimeSinceStartup();
    static uint64_t frameCount();

    /// The fixed physics step in seconds; default 0.02, never below 1e-4.
    static float fixedDeltaTime();
    static void SetFixedDeltaTime(float seconds);
    /// Longest frame the game clock advances by; default 1/3 s.
    static float maximumDeltaTime();
    static void SetMaximumDeltaTime(float seconds);

    /// The raw scale set by code (default 1).
    static float timeScale();
    static void SetTimeScale(float scale);
    /// The scale in force: 0 while any pause reason is held, else timeScale().
    static float effectiveTimeScale();
    /// Holds time at 0 for `reason` until Resume(reason); pausers do not undo each other.
    static void Pause(std::string_view reason);
    static void Resume(std::string_view reason);
    static bool IsPaused();
    static bool IsPausedFor(std::string_view reason);

    static bool inFixedTimeStep();
};

}  // namespace engine
