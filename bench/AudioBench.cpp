// Audio: the engine-side work of one frame with N playing, looping 3D sources (goal: under 0.2 ms for
// 100): every clock moved on, then each voice's gain (volume, mixer group tree, distance fading) and
// its direction in the listener's frame worked out, as the device would be given them. Headless, so
// the device calls themselves (OpenAL's own mixing runs on its thread) are not in the figure.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/detail/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"

namespace {

using namespace engine;

void BM_AudioFrame3DSources(benchmark::State& state) {
    EngineConfig config;
    config.logLevel = LogLevel::Off;
    Engine engine(config);
    AudioSystem* audio = AudioSystem::instance();
    if (!audio) {
        state.SkipWithError("no audio system");
        return;
    }
    auto* mixer = Resources::Load<AudioMixer>("Audio/MainMixer");
    AudioMixerGroup* weapons = mixer ? mixer->FindGroup("Weapons") : nullptr;
    AudioClip* clip = AudioClip::Create("Loop", 22050, 1, 22050);

    auto* camera = new GameObject("Camera");
    camera->AddComponent<AudioListener>();
    // Sources on parented objects, as on cars and characters, so world positions are composed.
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        auto* car = new GameObject("Car");
        const float a = 0.37f * static_cast<float>(i);
        car->transform()->SetPosition(Vector3(std::cos(a) * (5.0f + i), 0.0f, std::sin(a) * (5.0f + i)));
        auto* engineSound = new GameObject("Engine");
        engineSound->transform()->SetParent(car->transform(), false);
        engineSound->transform()->SetLocalPosition(Vector3(0.0f, 0.5f, 1.5f));
        auto* s = engineSound->AddComponent<AudioSource>();
        s->clip = clip;
        s->loop = true;
        s->spatialBlend = 1.0f;
        s->minDistance = 4.0f;
        s->maxDistance = 100.0f;
        s->rolloffMode = i % 2 ? AudioRolloffMode::Linear : AudioRolloffMode::Logarithmic;
        s->outputAudioMixerGroup = weapons;
        s->Play();
    }
    float t = 0.0f;
    for (auto _ : state) {
        t += 1.0f / 60.0f;
        camera->transform()->SetPosition(
            Vector3(std::sin(t) * 10.0f, 1.7f, t));  // the listener moves every frame
        audio->Advance(1.0 / 60.0);
        audio->Sync();
    }
    if (static_cast<int>(AudioDebug::Playing().size()) != count)
        state.SkipWithError("sources stopped playing");
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_AudioFrame3DSources)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
