// The OpenAL path, heard for real: OpenAL Soft's "wave" back end mixes to a file instead of a sound
// card, so the test can read back what the device played and from which side.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/audio/WavReader.h"
#include "tests/engine/audio/AudioTestSupport.h"
#include "tests/support/Skip.h"

using namespace engine;

namespace {

// Points OpenAL Soft at a temporary config file, plays a looping tone five metres to the
// listener's right, then reads back the file the device wrote and compares the two channels. The
// config and the environment variables must be in place before the engine starts, and the engine
// must be gone before the output is read. Mixing runs in real time on the device's side, so the
// test has to sleep as well as step frames.
class AudioDeviceTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        // The process id keeps test processes that run at the same time out of each other's
        // folder.
        dir = std::filesystem::temp_directory_path() / ("opencity-audio-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        output = (dir / "out.wav").string();
        const std::string conf = (dir / "alsoft.conf").string();
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before OpenAL Soft is told where it is.
        std::ofstream(conf)
            << "[general]\ndrivers = wave\nchannels = stereo\nsample-type = int16\nfrequency = 22050\n"
               "[wave]\nfile = "
            << output << "\n";
        ::setenv("ALSOFT_CONF", conf.c_str(), 1);
        ::setenv("ALSOFT_DRIVERS", "wave", 1);
        // Comes last, so that the device opened by the engine sees the config file and both
        // variables.
        EngineTest::SetUp();
    }
    void TearDown() override {
        EngineTest::TearDown();
        ::unsetenv("ALSOFT_CONF");
        ::unsetenv("ALSOFT_DRIVERS");
        // With an error code, remove_all reports a failure here instead of throwing out of
        // TearDown.
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    EngineConfig Config() override {
        EngineConfig c;
        c.headless = false;  // the only part in this program that cares is audio
        return c;
    }
    std::filesystem::path dir;
    std::string output;
};

TEST_F(AudioDeviceTest, ASourceOnTheRightIsPlayedLouderOnTheRight) {
    if (AudioDebug::deviceName() == "silent")
        OPENCITY_SKIP("OpenAL Soft's wave output did not open: " << log);

    AudioClip* tone = AudioClip::Create("Tone", 22050, 1, 22050);
    // One second at 22050 Hz. A 441 Hz tone takes 50 samples per period and fits 441 whole
    // periods, so the loop joins without a jump.
    std::vector<float> wave(22050);
    for (size_t i = 0; i < wave.size(); ++i)
        wave[i] = 0.5f * std::sin(2.0f * 3.14159265f * 441.0f * i / 22050.0f);
    ASSERT_TRUE(tone->SetData(wave, 0));

    auto* ear = new GameObject("Camera");
    ear->AddComponent<AudioListener>();
    auto* go = new GameObject("Speaker");
    go->transform()->SetPosition(Vector3(5, 0, 0));
    auto* s = go->AddComponent<AudioSource>();
    s->clip = tone;
    s->loop = true;
    s->spatialBlend = 1.0f;
    s->minDistance = 10.0f;  // full volume at 5 m
    s->Play();
    Step(1);
    EXPECT_EQ(AudioDebug::deviceVoices(), 1);
    // About 8800 frames at 22050 Hz, well above the 1000 that the test asks for below.
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    Step(1);
    EXPECT_TRUE(s->isPlaying());
    s->Stop();
    EXPECT_EQ(AudioDebug::deviceVoices(), 0);
    eng.reset();  // closing the device finishes the file

    PcmData pcm;
    std::string error;
    ASSERT_TRUE(WavReader::ReadFile(output, pcm, error)) << error;
    ASSERT_EQ(pcm.channels, 2);
    double left = 0, right = 0;
    // Samples are interleaved, left then right; the i + 1 bound keeps an odd last sample from
    // being read as a pair.
    for (size_t i = 0; i + 1 < pcm.samples.size(); i += 2) {
        left += std::abs(pcm.samples[i]);
        right += std::abs(pcm.samples[i + 1]);
    }
    const double frames = static_cast<double>(pcm.samples.size() / 2);
    ASSERT_GT(frames, 1000.0);
    // On the 16-bit scale a sine of amplitude 0.5 averages about 10400 (16384 * 2 / pi), so 1000
    // leaves wide room for panning and for silence around the tone.
    EXPECT_GT(right / frames, 1000.0) << "the tone should be clearly heard";
    EXPECT_GT(right, 2.0 * left) << "a source at +X is on the listener's right";
}

}  // namespace
