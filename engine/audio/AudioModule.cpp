// Engine module "audio" (order 40): owns the audio system for the engine's lifetime. Clocks move on at
// the start of each frame by the frame's real (unscaled) time; gains and 3D positions go to the device
// after LateUpdate, once cameras and objects have moved. Headless runs never open a device.
#include <memory>

#include "engine/audio/AudioListener.h"
#include "engine/audio/detail/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace engine {

namespace {

bool WantsDevice() {
    const Engine* e = Engine::instance();
    return e && !e->config().headless;
}

class AudioModule final : public EngineModule {
public:
    AudioModule() : system_(WantsDevice()) {}
    ~AudioModule() override {
        // Listener settings are process-wide; one run must not leak them into the next.
        AudioListener::volume = 1.0f;
        AudioListener::pause = false;
    }
    const char* name() const override { return "audio"; }
    void OnFrameBegin() override { system_.Advance(Time::unscaledDeltaTime()); }
    void OnRender() override { system_.Sync(); }

private:
    AudioSystem system_;
};

const ModuleRegistration registration("audio", 40, [] { return std::make_unique<AudioModule>(); });

}  // namespace

}  // namespace engine
