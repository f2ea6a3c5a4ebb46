#pragma once
// The engine instance: configuration, the modules (physics, rendering, audio, ...) and the main loop.
// One Engine exists at a time; tests make one per case.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace engine {

struct EngineConfig {
    std::string assetsDir;  ///< empty: $OPENCITY_ASSETS, else the source tree's assets/
    std::string dataDir;    ///< saves, logs; empty: nothing written to disk (in-memory store)
    bool headless = true;   ///< no window, silent audio
    bool devMode = false;   ///< developer panels, cheats, verbose gated logging
    bool offline = false;   ///< network unreachable
    uint64_t seed = 1;
    int memoryMb = 0;  ///< device memory to report; 0: the machine's
    LogLevel logLevel = LogLevel::Info;
    bool logToConsole = true;
    int windowWidth = 1280, windowHeight = 720;
};

/// An engine part driven by the main loop. Hooks run in module order within each phase.
class EngineModule {
public:
    virtual ~EngineModule() = default;
    virtual const char* name() const = 0;
    /// Start of frame: poll window and input devices, apply scripted input.
    virtual void OnFrameBegin() {}
    /// One physics step of `dt` seconds, after FixedUpdate and before fixed-update routines; sends contacts.
    virtual void OnFixedStep(float /*dt*/) {}
    /// After Update and routines, before LateUpdate: animators.
    virtual void OnAnimate(float /*dt*/) {}
    /// After LateUpdate: draw the frame and the UI.
    virtual void OnRender() {}
    /// After end-of-frame routines and deferred destroys.
    virtual void OnFrameEnd() {}
};

/// Modules register themselves once, with a position in the phase order (lower first).
struct ModuleRegistration {
    ModuleRegistration(const char* name, int order, std::function<std::unique_ptr<EngineModule>()> make);
};

class Engine {
public:
    explicit Engine(EngineConfig config = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// The running engine; null when none exists.
    static Engine* instance();
    const EngineConfig& config() const { return config_; }

    template <class M>
    M* GetModule() const {
        for (auto& m : modules_)
            if (auto* p = dynamic_cast<M*>(m.get())) return p;
        return nullptr;
    }
    const std::vector<std::unique_ptr<EngineModule>>& modules() const { return modules_; }

    /// One whole frame that advances the clocks by `unscaledDt` seconds.
    void Frame(float unscaledDt);
    /// Frames of fixed length; stops early when the application quits.
    void RunFrames(int frames, float dt = 1.0f / 60.0f);
    void RunFor(float seconds, float dt = 1.0f / 60.0f);
    /// The window loop: a real clock (frames cut to 0.25 s), the target frame rate, until quit or until
    /// `maxSeconds` (when above 0) of that clock have run.
    void RunRealtime(float maxSeconds = 0.0f);

    /// Called at the end of each frame (the program's scripted input and screenshot hooks).
    std::function<void()> onFrameEnd;

    /// The clock RunRealtime reads and waits on. Left empty, the machine's steady clock; a test sets both
    /// to a clock it drives, so a real-time run plays the same however loaded the machine is.
    struct RealtimeClock {
        std::function<double()> now;             ///< seconds
        std::function<void(double)> sleepUntil;  ///< waits until now() reaches the given seconds
    };
    RealtimeClock realtimeClock;

private:
    EngineConfig config_;
    std::vector<std::unique_ptr<EngineModule>> modules_;
};

}  // namespace engine
