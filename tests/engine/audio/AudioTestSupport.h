#pragma once
// A headless engine whose assets are tests/fixtures/audio (clips "Audio/Beep", "Audio/Stereo", mixers
// "Audio/TestMixer" and "Audio/BadMixer", templates "Speaker" and "BadSpeaker"), plus helpers that make
// clips and sources in code.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDebug.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "tests/support/EngineFixture.h"

namespace audio_test {

class AudioTest : public testing_support::EngineTest {
protected:
    engine::EngineConfig Config() override {
        engine::EngineConfig c;
        c.assetsDir = testing_support::FixturesDir() + "/audio";
        return c;
    }

    /// A silent mono clip of `seconds` at 1000 Hz (whole samples, so the length is exact).
    engine::AudioClip* Clip(float seconds, const char* name = "Tone") {
        return engine::AudioClip::Create(name, static_cast<int>(seconds * 1000.0f + 0.5f), 1, 1000);
    }

    /// An enabled source on a new object at `position`, holding `clip` (not playing yet).
    engine::AudioSource* Source(const char* name, engine::AudioClip* clip = nullptr,
                                engine::Vector3 position = engine::Vector3::zero()) {
        auto* go = new engine::GameObject(name);
        go->transform()->SetPosition(position);
        auto* s = go->AddComponent<engine::AudioSource>();
        s->clip = clip;
        return s;
    }

    /// The voices of one source that are sounding now.
    static std::vector<engine::AudioVoiceInfo> VoicesOf(const engine::AudioSource* s) {
        std::vector<engine::AudioVoiceInfo> out;
        for (auto& v : engine::AudioDebug::Playing())
            if (v.source == s) out.push_back(v);
        return out;
    }

    /// The gain the one voice of `s` is heard at; -1 when it has none or several.
    static float GainOf(const engine::AudioSource* s) {
        auto v = VoicesOf(s);
        return v.size() == 1 ? v[0].gain : -1.0f;
    }
};

}  // namespace audio_test
