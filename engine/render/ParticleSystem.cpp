/*
 * Simulates particles on the CPU. Simulate() drives the work: it moves, collides and expires the
 * existing particles, then emits new ones from the rate and the bursts, and last checks whether
 * the system has finished. Play(), Pause() and Stop() change the state those steps depend on, and
 * Finish() runs the stop action once per run. The random values come from one generator drawn in a
 * fixed order, so adding or moving a draw changes the particles that follow. The last part reads
 * the settings from data and registers them.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <unordered_set>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/JsonText.h"
#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/render/detail/CustomField.h"
#include "engine/render/detail/PhysicsQuery.h"
#include "engine/render/detail/RenderLists.h"

namespace engine {

namespace {
constexpr float kGravity = 9.81f;

// SplitMix64: s advances by a fixed step and the result is a mixed copy of it, so a state of 0
// works like any other.
uint64_t SplitMix(uint64_t& s) {
    uint64_t z = (s += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// Exceptions are logged and swallowed, so one failing handler does not keep the other components,
// or the rest of the step, from running.
void CallParticleCollision(GameObject* on, GameObject* other) {
    if (!on) return;
    // Walks a copy of the list, because a handler may add or remove components.
    for (Component* c : std::vector<Component*>(on->components())) {
        if (!c->isEnabledFlag()) continue;
        try {
            c->OnParticleCollision(other);
        } catch (const std::exception& e) {
            Log::Error(c, "OnParticleCollision threw: {}", e.what());
        } catch (...) {
            Log::Error(c, "OnParticleCollision threw an unknown exception");
        }
    }
}
}  // namespace

// The shared list must not keep a pointer to a destroyed system, even if OnDisable() did not run.
ParticleSystem::~ParticleSystem() { detail::ListRemove(detail::Lists().particleSystems, this, listed_); }

void ParticleSystem::Awake() { Seed(); }

void ParticleSystem::OnEnable() {
    detail::ListAdd(detail::Lists().particleSystems, this, listed_);
    // OnDisable() leaves the state at Stopped, so this restarts the effect on later enabling too,
    // not just the first time.
    if (main.playOnAwake && state_ == State::Stopped) Play();
}

void ParticleSystem::OnDisable() {
    detail::ListRemove(detail::Lists().particleSystems, this, listed_);
    // A pooled effect that is switched off starts over when it comes back.
    particles_.clear();
    // Set directly rather than through Stop(), so the stop action does not run.
    state_ = State::Stopped;
}

// A non-zero randomSeed is used as it is. With 0 the seed is mixed from the engine's seed (1
// without an engine), a hash of the object's path and the instance ID, which sets apart systems
// that share a path. The path is read only here, so renaming the object later does not reseed.
void ParticleSystem::Seed() {
    uint64_t s = randomSeed;
    if (s == 0) {
        s = Engine::instance() ? Engine::instance()->config().seed : 1;
        s = s * 1315423911u + std::hash<std::string>()(gameObject() ? gameObject()->path() : name);
        s ^= static_cast<uint64_t>(GetInstanceID()) * 0x9E3779B97F4A7C15ull;
    }
    rng_ = s;
    seeded_ = true;
    // Remembered so that Random01() notices a changed randomSeed and restarts the sequence.
    seededWith_ = randomSeed;
}

// Seeds on demand, so particles can be emitted before Awake(). The top 24 bits fit a float
// exactly, which gives values from 0 up to (2^24 - 1) / 2^24; 1 itself is never returned.
float ParticleSystem::Random01() {
    if (!seeded_ || randomSeed != seededWith_) Seed();
    return static_cast<float>(SplitMix(rng_) >> 40) / static_cast<float>(1ull << 24);
}

// From Paused it goes back to the state before the pause with time and counters kept, so a system
// paused while running out goes on running out. From Stopped or Stopping it starts a new cycle,
// and particles still alive from the old one stay.
void ParticleSystem::Play() {
    if (state_ == State::Paused) {
        state_ = stateBeforePause_;
        return;
    }
    if (state_ == State::Playing) return;
    time_ = 0.0f;
    delayLeft_ = main.startDelay;
    emitAccumulator_ = 0.0f;
    burstCyclesDone_.assign(emission.bursts.size(), 0);
    // Lets Finish() act again for the new run.
    finishedHandled_ = false;
    state_ = State::Playing;
}

// Clearing ends the run at once. Otherwise a system with live particles goes to Stopping and
// Simulate() finishes it when the last one dies, while an empty one finishes here. Stopping a
// paused system also lifts the pause.
void ParticleSystem::Stop(ParticleSystemStopBehavior behavior) {
    if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) {
        particles_.clear();
        if (state_ != State::Stopped) {
            // Changed before Finish(), because a stop callback may call Play(), which would do
            // nothing in the Playing state.
            state_ = State::Stopped;
            Finish();
        }
        return;
    }
    if (state_ == State::Playing || state_ == State::Paused)
        state_ = particles_.empty() ? State::Stopped : State::Stopping;
    if (state_ == State::Stopped) Finish();
}

void ParticleSystem::Pause() {
    if (state_ == State::Stopped || state_ == State::Paused) return;
    stateBeforePause_ = state_;
    state_ = State::Paused;
}

void ParticleSystem::Clear() { particles_.clear(); }

bool ParticleSystem::isPlaying() const { return state_ == State::Playing || state_ == State::Stopping; }

bool ParticleSystem::isEmitting() const {
    return state_ == State::Playing && delayLeft_ <= 0.0f && (main.loop || time_ < main.duration);
}

// Does not look at the state. Particles beyond maxParticles are dropped, not queued, and a count
// of 0 or less emits none.
void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count && particleCount() < main.maxParticles; ++i) EmitOne();
}

// Picks place and direction in local space, then the start values, then converts to world space if
// needed. Each curve takes a draw even when it is constant, so turning a constant into a range
// does not shift the sequence. With the shape off, the particle starts at the origin heading along
// +Z.
void ParticleSystem::EmitOne() {
    Vector3 pos, dir(0, 0, 1);
    if (shape.enabled) {
        const float r = shape.radius;
        auto inVolume = [&] {
            // Radius from the surface (thickness 0) to the whole volume (thickness 1).
            float inner = 1.0f - Mathf::Clamp01(shape.radiusThickness);
            // The cube root fills a whole volume evenly instead of crowding the centre. With
            // thickness 0.25 and a draw of 0.125 the result is 0.75 + 0.25 * 0.5 = 0.875 of the
            // radius.
            return inner + (1.0f - inner) * std::cbrt(Random01());
        };
        switch (shape.shapeType) {
            case ParticleSystemShapeType::Sphere:
            case ParticleSystemShapeType::Hemisphere: {
                // Drawing z evenly over -1..1 spreads directions evenly over the sphere; s is the
                // radius of the circle at that height, so z = 0.6 gives s = 0.8.
                float z = Random01() * 2.0f - 1.0f, a = Random01() * 2.0f * Mathf::PI;
                float s = std::sqrt(std::max(0.0f, 1.0f - z * z));
                dir = {s * std::cos(a), s * std::sin(a), z};
                if (shape.shapeType == ParticleSystemShapeType::Hemisphere) dir.z = std::fabs(dir.z);
                pos = dir * (r * inVolume());
                break;
            }
            case ParticleSystemShapeType::Cone: {
                float a = Random01() * 2.0f * Mathf::PI;
                // Uniform over the base disc; on its rim only when the thickness is 0.
                const float d = shape.radiusThickness <= 0.0f ? 1.0f : std::sqrt(Random01());
                Vector3 radial(std::cos(a), std::sin(a), 0.0f);
                pos = radial * (r * d);
                // Directions spread with the distance from the axis, reaching the cone angle at the rim.
                float tilt = shape.angle * Mathf::Deg2Rad * d;
                dir = Vector3(radial.x * std::sin(tilt), radial.y * std::sin(tilt), std::cos(tilt))
                          .normalized();
                break;
            }
            case ParticleSystemShapeType::Box:
                // Braces evaluate from left to right, so the three draws go to x, y and z in that
                // order. The direction stays +Z.
                pos = {(Random01() - 0.5f) * shape.scale.x, (Random01() - 0.5f) * shape.scale.y,
                       (Random01() - 0.5f) * shape.scale.z};
                break;
            case ParticleSystemShapeType::Circle: {
                float a = Random01() * 2.0f * Mathf::PI;
                Vector3 radial(std::cos(a), std::sin(a), 0.0f);
                pos = radial * (r * std::sqrt(Random01()));
                // Straight out from the centre, within the plane of the disc. radiusThickness
                // plays no part for this shape.
                dir = radial;
                break;
            }
        }
        pos += shape.position;
        // Replaces only the direction; the start position chosen by the shape stays.
        if (shape.randomDirection) {
            float z = Random01() * 2.0f - 1.0f, a = Random01() * 2.0f * Mathf::PI;
            float s = std::sqrt(std::max(0.0f, 1.0f - z * z));
            dir = {s * std::cos(a), s * std::sin(a), z};
        }
    }
    Particle p;
    const float speed = main.startSpeed.Evaluate(Random01());
    // Kept above 0, since a particle with no time left counts as dead.
    p.startLifetime = std::max(1e-4f, main.startLifetime.Evaluate(Random01()));
    p.remainingLifetime = p.startLifetime;
    p.startSize = main.startSize.Evaluate(Random01());
    p.rotation = main.startRotation.Evaluate(Random01());
    p.startColor = main.startColor;
    // The factor is the largest float below 2^32, so the product fits in 32 bits.
    p.randomSeed = static_cast<uint32_t>(Random01() * 4294967040.0f);
    if (main.simulationSpace == ParticleSystemSimulationSpace::World) {
        // Applied once, at birth: when the object moves later, world particles stay behind while
        // local ones follow it.
        const Transform* t = transform();
        p.position = t->TransformPoint(pos);
        p.velocity = t->TransformDirection(dir) * speed;
    } else {
        p.position = pos;
        p.velocity = dir * speed;
    }
    particles_.push_back(p);
}

void ParticleSystem::StepEmission(float dt) {
    if (state_ != State::Playing) return;
    if (delayLeft_ > 0.0f) {
        delayLeft_ -= dt;
        if (delayLeft_ > 0.0f) return;
        // The part of the step after the delay still counts: 0.1 s of delay and a step of 0.25 s
        // leave dt at 0.15.
        dt = -delayLeft_;
        delayLeft_ = 0.0f;
    }
    const float duration = std::max(main.duration, 1e-3f);
    // Counts restart when the burst list changes size mid-cycle. Bursts already past are then
    // counted without firing, by the test against t0 below.
    if (burstCyclesDone_.size() != emission.bursts.size()) burstCyclesDone_.assign(emission.bursts.size(), 0);

    // Bursts whose times fall in [t0, t1) of the current cycle.
    auto bursts = [&](float t0, float t1) {
        for (size_t i = 0; i < emission.bursts.size(); ++i) {
            const ParticleBurst& b = emission.bursts[i];
            const float interval = std::max(b.repeatInterval, 1e-3f);
            for (;;) {
                int k = burstCyclesDone_[i];
                // A cycleCount of 0 or less sets no limit, so the burst repeats until the cycle
                // ends.
                if (b.cycleCount > 0 && k >= b.cycleCount) break;
                float at = b.time + k * interval;
                if (at >= t1 || at >= duration) break;
                // Counted before the chance is drawn, so a burst that fails its probability is not
                // tried again.
                ++burstCyclesDone_[i];
                if (at < t0) continue;
                if (b.probability >= 1.0f || Random01() < b.probability) Emit(b.count);
            }
        }
    };
    float remaining = dt;
    // Splits the step at cycle ends: duration 2, time 1.8 and dt 0.5 give pieces of 0.2 and 0.3.
    // The guard limits the passes in one call, and time left after them is dropped.
    for (int guard = 0; remaining > 0.0f && guard < 10000; ++guard) {
        const float step = std::min(remaining, duration - time_);
        const float t0 = time_;
        time_ += step;
        remaining -= step;
        if (emission.enabled) {
            // The fraction is carried over: rate 10 and steps of 0.016 s add 0.16 each, so the
            // seventh step reaches 1.12, emits one particle and keeps 0.12.
            emitAccumulator_ += std::max(0.0f, emission.rateOverTime.Evaluate(Random01())) * step;
            int n = static_cast<int>(emitAccumulator_);
            emitAccumulator_ -= static_cast<float>(n);
            Emit(n);
            bursts(t0, time_ >= duration ? duration + 1.0f : time_);
        }
        if (time_ >= duration) {
            if (!main.loop) {
                time_ = duration;
                // Finish() is left to Simulate(), which checks the state after this returns.
                state_ = particles_.empty() ? State::Stopped : State::Stopping;
                return;
            }
            time_ = 0.0f;
            burstCyclesDone_.assign(emission.bursts.size(), 0);
        }
    }
}

// Updates velocity before position. Hits are only collected in the loop and handlers run after the
// dead are removed, so a handler can emit or clear particles without disturbing the walk.
void ParticleSystem::StepParticles(float dt) {
    const bool world = main.simulationSpace == ParticleSystemSimulationSpace::World;
    const Transform* t = transform();
    Vector3 g(0, -kGravity * main.gravityModifier, 0);
    // Gravity points down in the world, so for local particles it is turned into the object's
    // axes.
    if (!world && main.gravityModifier != 0.0f) g = t->InverseTransformDirection(g);
    const bool collide = collision.enabled && detail::PhysicsQueriesAvailable();
    std::vector<GameObject*> hits;
    std::vector<std::pair<Ref<GameObject>, uint32_t>> particleHits;
    for (Particle& p : particles_) {
        p.remainingLifetime -= dt;
        if (p.remainingLifetime <= 0.0f) continue;
        p.velocity += g * dt;
        Vector3 next = p.position + p.velocity * dt;
        if (collide) {
            // The ray is cast in world space, whichever space the particles live in.
            Vector3 a = world ? p.position : t->TransformPoint(p.position);
            Vector3 b = world ? next : t->TransformPoint(next);
            Vector3 d = b - a;
            float len = d.magnitude();
            detail::RayHitInfo hit;
            // The length test avoids dividing by zero for a particle that does not move.
            if (len > 1e-6f && detail::RaycastPhysics(a, d / len, len, collision.collidesWith, hit)) {
                Vector3 n = world ? hit.normal : t->InverseTransformDirection(hit.normal);
                // Splits the velocity into a part along the normal, which is reversed and scaled
                // by bounce, and a part along the surface; dampen then slows both. With v (3, -4,
                // 0), normal (0, 1, 0), bounce 0.5 and dampen 0.1 the result is (3, 2, 0) * 0.9 =
                // (2.7, 1.8, 0).
                Vector3 v = p.velocity;
                Vector3 vn = n * Vector3::Dot(v, n);
                Vector3 vt = v - vn;
                p.velocity =
                    (vt - vn * Mathf::Clamp01(collision.bounce)) * (1.0f - Mathf::Clamp01(collision.dampen));
                // Lifted slightly off the surface so that the next ray does not start on it. The
                // rest of this step's travel is dropped.
                Vector3 hp = hit.point + hit.normal * 0.01f;
                next = world ? hp : t->InverseTransformPoint(hp);
                // With a start lifetime of 5 and a loss of 0.2, a hit costs 1 second.
                p.remainingLifetime -= p.startLifetime * Mathf::Clamp01(collision.lifetimeLoss);
                if (p.velocity.magnitude() < collision.minKillSpeed || collision.killOnHit)
                    p.remainingLifetime = 0.0f;
                // The tag is copied because the particle may be gone when the callback runs; hits
                // that kill are reported too.
                if (onParticleHit && hit.gameObject) particleHits.emplace_back(hit.gameObject, p.userTag);
                // An object is listed once per step, however many particles struck it.
                if (collision.sendCollisionMessages && hit.gameObject &&
                    std::find(hits.begin(), hits.end(), hit.gameObject) == hits.end())
                    hits.push_back(hit.gameObject);
            }
        }
        p.position = next;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.remainingLifetime <= 0.0f; });
    if (!particleHits.empty()) {
        // Both handles are tested before each call, because a handler may destroy either object.
        Ref<GameObject> self(gameObject());
        const auto callback = onParticleHit;  // a handler may replace itself while it runs
        for (const auto& [other, tag] : particleHits)
            if (other && self) callback(other.get(), tag);
    }
    if (!hits.empty()) {
        Ref<GameObject> self(gameObject());
        for (GameObject* other : hits) {
            Ref<GameObject> otherRef(other);
            // This object is told first, then the one it hit; self is tested again in between
            // because the first handler may destroy it.
            if (self) CallParticleCollision(self.get(), other);
            if (otherRef && self) CallParticleCollision(otherRef.get(), self.get());
        }
    }
}

// Existing particles move before new ones are emitted, so a new particle does not age until the
// next call. A negative simulationSpeed counts as 0. The state matters only to emission and
// finishing: particles in a stopped system still move and die.
void ParticleSystem::Simulate(float seconds) {
    if (state_ == State::Paused || seconds <= 0.0f) return;
    const float dt = seconds * std::max(0.0f, main.simulationSpeed);
    StepParticles(dt);
    StepEmission(dt);
    if (state_ == State::Stopping && particles_.empty()) {
        state_ = State::Stopped;
        Finish();
    } else if (state_ == State::Stopped && !finishedHandled_ && particles_.empty()) {
        // Reached when StepEmission() ends a non-looping cycle with no particles alive and goes
        // straight to Stopped.
        Finish();
    }
}

void ParticleSystem::Finish() {
    if (finishedHandled_) return;
    // Set before the action, so an action that leads back here returns at once, and a Play() from
    // the callback can clear the flag for its new run.
    finishedHandled_ = true;
    switch (main.stopAction) {
        case ParticleSystemStopAction::None:
            break;
        case ParticleSystemStopAction::Disable:
            gameObject()->SetActive(false);
            break;
        case ParticleSystemStopAction::Destroy:
            Object::Destroy(gameObject());
            break;
        case ParticleSystemStopAction::Callback:
            gameObject()->SendMessage("OnParticleSystemStopped");
            break;
    }
}

int ParticleSystem::GetParticles(std::vector<Particle>& out) const {
    out = particles_;
    return particleCount();
}

// The size limit is applied first, then the dead are dropped: 5 given, size 3 and one dead among
// those three leave 2. What still exceeds maxParticles is cut from the end.
void ParticleSystem::SetParticles(const std::vector<Particle>& in, int size) {
    const size_t n = size < 0 ? in.size() : std::min(in.size(), static_cast<size_t>(size));
    particles_.assign(in.begin(), in.begin() + static_cast<std::ptrdiff_t>(n));
    std::erase_if(particles_, [](const Particle& p) { return p.remainingLifetime <= 0.0f; });
    if (static_cast<int>(particles_.size()) > main.maxParticles)
        particles_.resize(static_cast<size_t>(std::max(0, main.maxParticles)));
}

Bounds ParticleSystem::bounds() const {
    const Transform* t = transform();
    if (particles_.empty()) return Bounds(t->position(), Vector3());
    const bool world = main.simulationSpace == ParticleSystemSimulationSpace::World;
    Vector3 first = world ? particles_[0].position : t->TransformPoint(particles_[0].position);
    Vector3 mn = first, mx = first;
    float size = 0.0f;
    for (const Particle& p : particles_) {
        Vector3 w = world ? p.position : t->TransformPoint(p.position);
        mn = Vector3::Min(mn, w);
        mx = Vector3::Max(mx, w);
        size = std::max(size, p.startSize);
    }
    Bounds b;
    b.SetMinMax(mn, mx);
    // Extents are half sizes, so half the largest startSize is added on each side: positions from
    // 0 to 4 with size 2 give -1 to 5.
    b.extents += Vector3(size, size, size) * 0.5f;
    return b;
}

// ---------------------------------------------------------------------------------------------
// Registration: "startLifetime": 2, [1, 3] or {"constantMin": 1, "constantMax": 3}
// ---------------------------------------------------------------------------------------------
namespace {
// Accepts the three forms in turn. On an error v keeps the value it had. The order of the two
// numbers is not checked; [3, 1] simply runs from 3 down to 1 in Evaluate().
void ReadCurve(MinMaxCurve& v, const Json& j, ReadContext& c) {
    float a = 0.0f, b = 0.0f;
    if (JsonToFloat(j, a)) {
        v = MinMaxCurve(a);
    } else if (j.is_array() && j.size() == 2 && JsonToFloat(j[0], a) && JsonToFloat(j[1], b)) {
        v = MinMaxCurve(a, b);
    } else if (j.is_object()) {
        float lo = 0.0f, hi = 0.0f;
        bool ok = j.contains("constantMin") && j.contains("constantMax");
        if (ok) {
            ReadContext::Scope atMin(c, "constantMin");
            ok = detail::ReadBuiltin(lo, j["constantMin"], c);
        }
        if (ok) {
            ReadContext::Scope atMax(c, "constantMax");
            ok = detail::ReadBuiltin(hi, j["constantMax"], c);
        }
        if (ok)
            v = MinMaxCurve(lo, hi);
        else
            c.Error("expected {\"constantMin\": number, \"constantMax\": number}");
    } else {
        c.Error("expected a number, [min, max] or {\"constantMin\": ..., \"constantMax\": ...}, found " +
                detail::JsonTypeName(j));
    }
}

// Registers a curve member of S with its own reader, copier and writer. The member pointer is
// captured by value, since the callbacks are used after this function has returned.
template <class S>
void CurveField(const char* name, MinMaxCurve S::*member) {
    detail::AddCustomField<S>(
        name, "MinMaxCurve", [member](S& s, const Json& j, ReadContext& c) { ReadCurve(s.*member, j, c); },
        [member](S& d, const S& s, CloneContext&) { d.*member = s.*member; },
        [member](const S& s) {
            // Written in the shortest form ReadCurve() takes back: equal constants as one number,
            // others as [min, max].
            const MinMaxCurve& m = s.*member;
            return m.constantMin == m.constantMax ? Json(m.constantMax)
                                                  : Json::array({m.constantMin, m.constantMax});
        });
}
}  // namespace

static Registrar reg([] {
    using PS = ParticleSystem;
    Enum<ParticleSystemSimulationSpace>(
        "ParticleSystemSimulationSpace",
        {{"Local", ParticleSystemSimulationSpace::Local}, {"World", ParticleSystemSimulationSpace::World}});
    // Data refers to the values by these strings, so changing one breaks data that uses it.
    Enum<ParticleSystemShapeType>("ParticleSystemShapeType",
                                  {{"Sphere", ParticleSystemShapeType::Sphere},
                                   {"Hemisphere", ParticleSystemShapeType::Hemisphere},
                                   {"Cone", ParticleSystemShapeType::Cone},
                                   {"Box", ParticleSystemShapeType::Box},
                                   {"Circle", ParticleSystemShapeType::Circle}});
    Enum<ParticleSystemStopAction>("ParticleSystemStopAction",
                                   {{"None", ParticleSystemStopAction::None},
                                    {"Disable", ParticleSystemStopAction::Disable},
                                    {"Destroy", ParticleSystemStopAction::Destroy},
                                    {"Callback", ParticleSystemStopAction::Callback}});
    Struct<ParticleBurst>("ParticleBurst")
        .Field("time", &ParticleBurst::time)
        .Field("count", &ParticleBurst::count)
        .Field("cycleCount", &ParticleBurst::cycleCount)
        .Field("repeatInterval", &ParticleBurst::repeatInterval)
        .Field("probability", &ParticleBurst::probability);
    Struct<PS::MainModule>("ParticleSystemMain")
        .Field("duration", &PS::MainModule::duration)
        .Field("loop", &PS::MainModule::loop)
        .Field("startDelay", &PS::MainModule::startDelay)
        .Field("startColor", &PS::MainModule::startColor)
        .Field("gravityModifier", &PS::MainModule::gravityModifier)
        .Field("simulationSpace", &PS::MainModule::simulationSpace)
        .Field("simulationSpeed", &PS::MainModule::simulationSpeed)
        .Field("useUnscaledTime", &PS::MainModule::useUnscaledTime)
        .Field("playOnAwake", &PS::MainModule::playOnAwake)
        .Field("maxParticles", &PS::MainModule::maxParticles)
        .Field("stopAction", &PS::MainModule::stopAction);
    // Curves go through CurveField() rather than .Field(), which gives them the short forms of
    // ReadCurve().
    CurveField("startLifetime", &PS::MainModule::startLifetime);
    CurveField("startSpeed", &PS::MainModule::startSpeed);
    CurveField("startSize", &PS::MainModule::startSize);
    CurveField("startRotation", &PS::MainModule::startRotation);
    Struct<PS::EmissionModule>("ParticleSystemEmission")
        .Field("enabled", &PS::EmissionModule::enabled)
        .Field("bursts", &PS::EmissionModule::bursts);
    CurveField("rateOverTime", &PS::EmissionModule::rateOverTime);
    Struct<PS::ShapeModule>("ParticleSystemShape")
        .Field("enabled", &PS::ShapeModule::enabled)
        .Field("shapeType", &PS::ShapeModule::shapeType)
        .Field("angle", &PS::ShapeModule::angle)
        .Field("radius", &PS::ShapeModule::radius)
        .Field("radiusThickness", &PS::ShapeModule::radiusThickness)
        .Field("scale", &PS::ShapeModule::scale)
        .Field("position", &PS::ShapeModule::position)
        .Field("randomDirection", &PS::ShapeModule::randomDirection);
    Struct<PS::CollisionModule>("ParticleSystemCollision")
        .Field("enabled", &PS::CollisionModule::enabled)
        .Field("collidesWith", &PS::CollisionModule::collidesWith)
        .Field("bounce", &PS::CollisionModule::bounce)
        .Field("dampen", &PS::CollisionModule::dampen)
        .Field("lifetimeLoss", &PS::CollisionModule::lifetimeLoss)
        .Field("minKillSpeed", &PS::CollisionModule::minKillSpeed)
        .Field("sendCollisionMessages", &PS::CollisionModule::sendCollisionMessages)
        .Field("killOnHit", &PS::CollisionModule::killOnHit);
    Struct<PS::ColorOverLifetimeModule>("ParticleSystemColorOverLifetime")
        .Field("enabled", &PS::ColorOverLifetimeModule::enabled)
        .Field("start", &PS::ColorOverLifetimeModule::start)
        .Field("end", &PS::ColorOverLifetimeModule::end);
    Struct<PS::SizeOverLifetimeModule>("ParticleSystemSizeOverLifetime")
        .Field("enabled", &PS::SizeOverLifetimeModule::enabled)
        .Field("start", &PS::SizeOverLifetimeModule::start)
        .Field("end", &PS::SizeOverLifetimeModule::end);
    // onParticleHit is not among the fields: it holds a C++ function and is set from code.
    Class<PS, Behaviour>("ParticleSystem")
        .Field("main", &PS::main)
        .Field("emission", &PS::emission)
        .Field("shape", &PS::shape)
        .Field("collision", &PS::collision)
        .Field("colorOverLifetime", &PS::colorOverLifetime)
        .Field("sizeOverLifetime", &PS::sizeOverLifetime)
        .Field("material", &PS::material)
        .Field("randomSeed", &PS::randomSeed)
        .Method("Play", &PS::Play)
        .Method("Pause", &PS::Pause)
        .Method("Clear", &PS::Clear)
        .Method("Emit", &PS::Emit);
});

}  // namespace engine
