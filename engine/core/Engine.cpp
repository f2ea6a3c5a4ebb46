/*
 * Builds the engine's global state, drives frames through a fixed order of phases and tears
 * everything down. The constructor makes itself current, creates the world and then the registered
 * modules; Frame passes control back and forth between the world and those modules. The Run
 * functions only choose frame lengths and when to stop. An Engine that is not the current one gets
 * no modules, and its Frame and destructor return at once.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "engine/core/Application.h"
#include "engine/core/LayerMask.h"
#include "engine/core/MainThread.h"
#include "engine/core/Reflect.h"
#include "engine/core/Time.h"
#include "engine/core/detail/World.h"
#include "engine/math/Random.h"

namespace engine {

namespace detail {
void ProcessResourceRequests();
void ClearResourceRequests();
void ResetApplicationState();
}  // namespace detail

namespace {
Engine* gEngine = nullptr;
std::unique_ptr<World> gWorld;

struct ModuleEntry {
    const char* name;
    int order;
    std::function<std::unique_ptr<EngineModule>()> make;
};
// The list is a function-local static, built on first use, so registrations made during static
// initialization work whichever source file is initialized first.
std::vector<ModuleEntry>& ModuleEntries() {
    static std::vector<ModuleEntry> v;
    return v;
}

std::string DefaultAssetsDir() {
    // A variable that is set but empty counts as unset.
    if (const char* env = std::getenv("OPENCITY_ASSETS"); env && *env) return env;
#ifdef OPENCITY_ASSETS_DIR
    return OPENCITY_ASSETS_DIR;
#else
    return "assets";
#endif
}
}  // namespace

ModuleRegistration::ModuleRegistration(const char* name, int order,
                                       std::function<std::unique_ptr<EngineModule>()> make) {
    ModuleEntries().push_back({name, order, std::move(make)});
}

Engine* Engine::instance() { return gEngine; }

Engine::Engine(EngineConfig config) : config_(std::move(config)) {
    if (gEngine) {
        Log::Error("a second Engine was created while one is running; the first one stays current");
        return;
    }
    if (config_.assetsDir.empty()) config_.assetsDir = DefaultAssetsDir();
    gEngine = this;
    Log::Init(config_.dataDir, config_.logLevel);
    Log::ResetCounts();
    Registrar::RunAll();
    detail::ResetApplicationState();
    MainThread::Drain();  // nothing from a previous engine runs in this one
    gWorld = std::make_unique<World>();
    ProjectSettings::Load(config_.assetsDir);
    gWorld->time().fixedDeltaTime = ProjectSettings::Get().fixedDeltaTime;
    Random::InitState(config_.seed);

    // A copy is sorted, so the registered list stays as it was for the next Engine. Equal orders
    // keep their registration order: 10, 5, 10 starts the second entry, then the first, then the
    // third.
    auto entries = ModuleEntries();
    std::stable_sort(entries.begin(), entries.end(),
                     [](const ModuleEntry& a, const ModuleEntry& b) { return a.order < b.order; });
    for (auto& e : entries) {
        try {
            // A factory may return null to leave its module out; one that throws a std::exception
            // is logged and the rest still start.
            if (auto m = e.make()) modules_.push_back(std::move(m));
        } catch (const std::exception& ex) {
            Log::Error("engine module {} failed to start: {}", e.name, ex.what());
        }
    }
}

Engine::~Engine() {
    if (gEngine != this) return;
    // Objects first (their OnDestroy may still talk to modules), then the modules, newest first.
    gWorld.reset();
    detail::ClearResourceRequests();
    while (!modules_.empty()) modules_.pop_back();
    MainThread::Drain();
    // Cleared last, so module destructors can still reach the engine through instance().
    gEngine = nullptr;
}

void Engine::Frame(float unscaledDt) {
    if (gEngine != this || !gWorld) return;
    World& w = *gWorld;
    TimeState& t = w.time();
    w.SetInFrame(true);
    BeginFrameTime(t, unscaledDt);

    for (auto& m : modules_) m->OnFrameBegin();
    MainThread::Drain();
    detail::ProcessResourceRequests();
    w.StepLoads();
    w.RunStarts();

    // Physics steps for the scaled time of this frame, at most what maximumDeltaTime allows.
    t.fixedAccumulator += t.deltaTime;
    const float step = t.fixedDeltaTime;
    // Rounded up, and at least one: a maximum of 0.3 with steps of 0.125 gives 2.4, so 3 steps.
    const int maxSteps = std::max(1, static_cast<int>(std::ceil(t.maximumDeltaTime / step)));
    int steps = 0;
    // The small tolerance keeps rounding error from delaying a step by a frame: at a step of 0.02,
    // an accumulator of 0.01999999 still counts as full.
    while (t.fixedAccumulator >= step * (1.0 - 1e-6) && steps < maxSteps) {
        t.inFixedStep = true;
        ++t.fixedStepCount;
        t.fixedTime += step;
        w.RunPhase(kHasFixedUpdate);
        for (auto& m : modules_) m->OnFixedStep(step);
        // After the step and its contact callbacks: a routine woken here sees where the step left bodies.
        w.ResumeRoutines(RoutineWait::Kind::FixedUpdate);
        t.inFixedStep = false;
        t.fixedAccumulator -= step;
        ++steps;
        w.RunStarts();
    }
    // Once the cap is reached, at most one step of backlog is carried over: with 0.1 left at a
    // step of 0.02, 0.08 is dropped. Otherwise one slow frame would burden the following ones with
    // its missed steps.
    if (steps == maxSteps) t.fixedAccumulator = std::min<double>(t.fixedAccumulator, step);

    w.RunStarts();
    w.RunPhase(kHasUpdate);
    w.ResumeRoutines(RoutineWait::Kind::NextFrame);
    w.RunInvokes();
    for (auto& m : modules_) m->OnAnimate(t.deltaTime);
    w.RunPhase(kHasLateUpdate);
    for (auto& m : modules_) m->OnRender();
    w.ResumeRoutines(RoutineWait::Kind::EndOfFrame);
    // Deferred destroys wait until here, so LateUpdate, rendering and end-of-frame routines run
    // before the objects go; loaded scenes are activated after that.
    w.ProcessDestroys();
    w.ActivateLoads();
    for (auto& m : modules_) m->OnFrameEnd();
    if (onFrameEnd) onFrameEnd();
    w.SetInFrame(false);
}

void Engine::RunFrames(int frames, float dt) {
    for (int i = 0; i < frames && !Application::quitRequested(); ++i) Frame(dt);
}

void Engine::RunFor(float seconds, float dt) {
    if (dt <= 0.0f) dt = 1.0f / 60.0f;
    // Taking off 1e-4 before rounding up keeps a quotient of 60.00001 at 60 frames, while 60.5
    // still gives 61.
    int frames = static_cast<int>(std::ceil(seconds / dt - 1e-4));
    RunFrames(frames, dt);
}

void Engine::RunRealtime(float maxSeconds) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    std::function<double()> clock = realtimeClock.now;
    if (!clock) clock = [start] { return std::chrono::duration<double>(Clock::now() - start).count(); };
    std::function<void(double)> sleepUntil = realtimeClock.sleepUntil;
    if (!sleepUntil)
        sleepUntil = [start](double t) {
            std::this_thread::sleep_until(
                start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(t)));
        };
    double last = clock();
    // The run's length is counted on the frames' own clock: a long frame (a scene load) is cut to a quarter
    // of a second, and a timed run still covers the whole length of game clock it was asked for.
    double ran = 0.0;
    while (!Application::quitRequested()) {
        const double now = clock();
        // A two-second stall becomes a 0.25 s frame, and a clock that steps backwards gives 0
        // rather than a negative length.
        const float dt = static_cast<float>(std::clamp(now - last, 0.0, 0.25));
        last = now;
        Frame(dt);
        ran += dt;
        if (maxSeconds > 0.0f && ran >= maxSeconds - 1e-6) break;
        int fps = Application::targetFrameRate();
        // The wait is measured from the start of the frame, so work counts towards it: at 50 fps a
        // frame that took 15 ms waits 5 ms more. A rate of 0 or less means no wait.
        if (fps > 0) sleepUntil(now + 1.0 / fps);
    }
}

}  // namespace engine
