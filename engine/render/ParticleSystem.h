#pragma once
// CPU particles: simulated every frame (after Update, before LateUpdate) in windowed and headless runs
// alike, since game code reads and writes them; drawn as camera-facing billboards in one batch per
// material. Particles live in the system's space: world positions, or this object's local space.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/render/Material.h"

namespace engine {

namespace detail {
class GlRenderer;
}

/// A constant (min == max) or a value picked at random between two constants. Data: 2, [1, 3] or
/// {"constantMin": 1, "constantMax": 3}.
struct MinMaxCurve {
    float constantMin = 0.0f;
    float constantMax = 0.0f;
    MinMaxCurve() = default;
    MinMaxCurve(float v) : constantMin(v), constantMax(v) {}
    MinMaxCurve(float lo, float hi) : constantMin(lo), constantMax(hi) {}
    float constant() const { return constantMax; }
    /// The value at `t` in 0..1 between the two constants.
    float Evaluate(float t) const { return constantMin + (constantMax - constantMin) * t; }
};

enum class ParticleSystemSimulationSpace { Local, World };
enum class ParticleSystemShapeType { Sphere, Hemisphere, Cone, Box, Circle };
enum class ParticleSystemStopBehavior { StopEmittingAndClear, StopEmitting };
/// What happens when a system has finished (stopped and empty).
enum class ParticleSystemStopAction { None, Disable, Destroy, Callback };

struct ParticleBurst {
    float time = 0.0f;             ///< seconds into the cycle
    int count = 10;                ///< particles per burst
    int cycleCount = 1;            ///< times it fires (0: every repeatInterval for ever)
    float repeatInterval = 0.01f;  ///< seconds between cycles
    float probability = 1.0f;      ///< chance each cycle fires, 0..1
};

struct Particle {
    Vector3 position;                ///< in the simulation space
    Vector3 velocity;                ///< metres per second, simulation space
    float startLifetime = 1.0f;      ///< seconds
    float remainingLifetime = 1.0f;  ///< seconds; the particle dies at 0
    float startSize = 1.0f;          ///< metres
    Color startColor = Color::white();
    float rotation = 0.0f;  ///< degrees about the view axis
    uint32_t randomSeed = 0;
    uint32_t userTag = 0;  ///< set by whoever emitted it (0: none); handed to onParticleHit
};

class ParticleSystem : public Behaviour {
public:
    struct MainModule {
        float duration = 5.0f;  ///< seconds per cycle
        bool loop = true;
        float startDelay = 0.0f;           ///< seconds after Play before emission starts
        MinMaxCurve startLifetime = 5.0f;  ///< seconds
        MinMaxCurve startSpeed = 5.0f;     ///< metres per second along the shape's direction
        MinMaxCurve startSize = 1.0f;      ///< metres
        MinMaxCurve startRotation = 0.0f;  ///< degrees
        Color startColor = Color::white();
        float gravityModifier = 0.0f;  ///< times the physics gravity (9.81 m/s² down)
        ParticleSystemSimulationSpace simulationSpace = ParticleSystemSimulationSpace::Local;
        float simulationSpeed = 1.0f;
        bool useUnscaledTime = false;
        bool playOnAwake = true;  ///< plays when enabled
        int maxParticles = 1000;
        ParticleSystemStopAction stopAction = ParticleSystemStopAction::None;
    };
    struct EmissionModule {
        bool enabled = true;
        MinMaxCurve rateOverTime = 10.0f;  ///< particles per second
        std::vector<ParticleBurst> bursts;
    };
    struct ShapeModule {
        bool enabled = true;
        ParticleSystemShapeType shapeType = ParticleSystemShapeType::Cone;
        float angle = 25.0f;              ///< cone half-angle, degrees
        float radius = 1.0f;              ///< metres (cone base, sphere, circle)
        float radiusThickness = 1.0f;     ///< 0: emit from the surface, 1: from the whole volume
        Vector3 scale{1.0f, 1.0f, 1.0f};  ///< box size, metres
        Vector3 position;                 ///< offset of the shape in the system's space
        /// Emitted particles move outward from the centre (sphere) or along +Z (cone, box, circle: +Z).
        bool randomDirection = false;
    };
    struct CollisionModule {
        bool enabled = false;
        int collidesWith = -1;              ///< layer mask
        float bounce = 1.0f;                ///< speed kept along the surface normal, 0..1
        float dampen = 0.0f;                ///< speed lost on impact, 0..1
        float lifetimeLoss = 0.0f;          ///< fraction of the start lifetime lost on impact, 0..1
        float minKillSpeed = 0.0f;          ///< particles slower than this after impact die
        bool sendCollisionMessages = true;  ///< OnParticleCollision to this object and the one hit
        bool killOnHit = false;             ///< a particle dies at its first impact
    };
    struct ColorOverLifetimeModule {
        bool enabled = false;
        Color start = Color::white();  ///< multiplies startColor at birth
        Color end{1, 1, 1, 0};         ///< ... and at death
    };
    struct SizeOverLifetimeModule {
        bool enabled = false;
        float start = 1.0f;  ///< multiplies startSize at birth
        float end = 0.0f;    ///< ... and at death
    };

    MainModule main;
    EmissionModule emission;
    ShapeModule shape;
    CollisionModule collision;
    ColorOverLifetimeModule colorOverLifetime;
    SizeOverLifetimeModule sizeOverLifetime;
    /// Texture and blend of the billboards; null: soft round dots, alpha-blended.
    Ref<Material> material;
    /// 0: a seed from the run's seed and the object's path, so runs repeat.
    uint32_t randomSeed = 0;
    /// Called once per colliding particle (after the step) with the object hit and the particle's
    /// userTag, so each particle can carry its own payload; unset: no call.
    std::function<void(GameObject* hit, uint32_t userTag)> onParticleHit;

    /// Starts (or resumes after Pause); a stopped system starts a new cycle.
    void Play();
    /// Stops emitting; the particles live out their lifetime unless told to clear.
    void Stop(ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
    /// Freezes the simulation until Play.
    void Pause();
    /// Removes every particle.
    void Clear();
    /// Emits `count` particles now, playing or not (up to maxParticles).
    void Emit(int count);
    /// Advances the simulation by `seconds` (what the engine does each frame); for tools and tests.
    void Simulate(float seconds);

    /// Playing, or stopped but with particles still alive.
    bool isPlaying() const;
    bool isPaused() const { return state_ == State::Paused; }
    bool isStopped() const { return state_ == State::Stopped; }
    /// Emitting new particles this frame.
    bool isEmitting() const;
    int particleCount() const { return static_cast<int>(particles_.size()); }
    /// Seconds into the current cycle.
    float time() const { return time_; }

    /// Copies the live particles into `out` (resized); returns their count.
    int GetParticles(std::vector<Particle>& out) const;
    /// Replaces the particles with the first `size` of `in` (all when size < 0); dead ones are dropped.
    void SetParticles(const std::vector<Particle>& in, int size = -1);

    /// World box around the live particles (a point at the object when there are none).
    Bounds bounds() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    ~ParticleSystem() override;

private:
    friend class RenderModule;
    friend class detail::GlRenderer;
    enum class State { Stopped, Playing, Paused, Stopping };
    State state_ = State::Stopped;
    State stateBeforePause_ = State::Playing;
    std::vector<Particle> particles_;
    float time_ = 0.0f;  ///< seconds into the cycle
    float delayLeft_ = 0.0f;
    float emitAccumulator_ = 0.0f;
    std::vector<int> burstCyclesDone_;
    uint64_t rng_ = 0;
    bool seeded_ = false;
    uint32_t seededWith_ = 0;
    bool listed_ = false;
    bool finishedHandled_ = false;

    float Random01();
    void Seed();
    void EmitOne();
    void Finish();
    void StepEmission(float dt);
    void StepParticles(float dt);
};

}  // namespace engine
