// Mixer assets: dB levels, gains multiplying down the group tree, exposed parameters, loading errors.
#include <gtest/gtest.h>

#include "engine/audio/AudioMixer.h"
#include "engine/core/Resources.h"
#include "tests/engine/audio/AudioTestSupport.h"

using namespace engine;
using audio_test::AudioTest;

namespace {

// Checks the conversion between decibels and gain, the gain that groups pass on to the sources
// routed to them, and the loading of mixers and of templates that name their groups. Levels are
// changed through exposed parameters: SetFloat sets the level of one group, and the gain of that
// group and of those below it follows at the next read, with no frame step between. The last test
// leaves the fixtures and loads the mixer the game itself uses.
constexpr float kTol = 1e-3f;

TEST(AudioMixerLevels, DecibelsToGainAndBack) {
    struct Row {
        float dB, gain;
    };
    // Gain is 10^(dB / 20): -20 gives 0.1 and 6.02 gives about 2, so levels above 0 dB amplify.
    // -80 and below count as silence.
    for (Row r : {Row{0, 1}, Row{-6.02f, 0.5f}, Row{-20, 0.1f}, Row{-40, 0.01f}, Row{6.02f, 2.0f},
                  Row{-80, 0}, Row{-120, 0}}) {
        SCOPED_TRACE(r.dB);
        EXPECT_NEAR(AudioMixer::DbToGain(r.dB), r.gain, kTol);
    }
    // The way back has a floor: a gain of 0 has no finite logarithm and 1e-9 would be -180 dB, yet
    // both come back as -80.
    for (Row r : {Row{0, 1}, Row{-6.02f, 0.5f}, Row{-20, 0.1f}, Row{-80, 0}, Row{-80, 1e-9f}}) {
        SCOPED_TRACE(r.gain);
        EXPECT_NEAR(AudioMixer::GainToDb(r.gain), r.dB, 0.01f);
    }
}

class AudioMixerTest : public AudioTest {
protected:
    void SetUp() override {
        AudioTest::SetUp();
        mixer = Resources::Load<AudioMixer>("Audio/TestMixer");
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests use the mixer
        // without a null check of their own.
        ASSERT_NE(mixer, nullptr) << log;
    }
    AudioMixer* mixer = nullptr;
};

TEST_F(AudioMixerTest, AGroupsGainIsTheProductOfTheLevelsAboveIt) {
    AudioMixerGroup* weapons = mixer->FindGroup("Weapons");
    AudioMixerGroup* music = mixer->FindGroup("Music");
    ASSERT_TRUE(weapons && music);
    EXPECT_EQ(weapons->path(), "Master/SFX/Weapons");
    EXPECT_EQ(weapons->audioMixer(), mixer);
    EXPECT_NEAR(music->gain(), AudioMixer::DbToGain(-10), kTol);  // the asset's own level

    ASSERT_TRUE(mixer->SetFloat("MasterVolume", -6.02f));
    ASSERT_TRUE(mixer->SetFloat("SFXVolume", -6.02f));
    // Master and SFX each halve the signal and Weapons adds nothing of its own: 0.5 * 0.5 * 1 =
    // 0.25.
    EXPECT_NEAR(weapons->gain(), 0.25f, kTol);
    // Music hangs under Master but not under SFX, so it is halved once: 0.5 * 0.316 = 0.158.
    EXPECT_NEAR(music->gain(), 0.5f * AudioMixer::DbToGain(-10), kTol);

    // Sources routed to a group are heard at its gain; silencing a parent silences the children only.
    AudioSource* gun = Source("Gun", Clip(1.0f));
    AudioSource* radio = Source("Radio", Clip(1.0f));
    gun->outputAudioMixerGroup = weapons;
    radio->outputAudioMixerGroup = music;
    gun->volume = 0.5f;
    gun->Play();
    radio->Play();
    // The source's own volume multiplies with the group's gain: 0.5 * 0.25 = 0.125.
    EXPECT_NEAR(GainOf(gun), 0.125f, kTol);
    mixer->SetFloat("SFXVolume", -80.0f);
    EXPECT_NEAR(GainOf(gun), 0.0f, kTol);
    EXPECT_NEAR(GainOf(radio), 0.5f * AudioMixer::DbToGain(-10), kTol);
    EXPECT_TRUE(gun->isPlaying());  // silent, not stopped
}

// Values are held to -80..20 dB when set, and GetFloat returns the clamped value. ClearFloat drops
// the value set at run time, so the -10 dB from the asset shows again.
TEST_F(AudioMixerTest, ExposedParametersClampAndClearBackToTheAsset) {
    float v = 123.0f;
    ASSERT_TRUE(mixer->GetFloat("MusicVolume", v));
    EXPECT_FLOAT_EQ(v, -10.0f);
    mixer->SetFloat("MusicVolume", -100.0f);
    mixer->GetFloat("MusicVolume", v);
    EXPECT_FLOAT_EQ(v, -80.0f);
    mixer->SetFloat("MusicVolume", 35.0f);
    mixer->GetFloat("MusicVolume", v);
    EXPECT_FLOAT_EQ(v, 20.0f);
    ASSERT_TRUE(mixer->ClearFloat("MusicVolume"));
    mixer->GetFloat("MusicVolume", v);
    EXPECT_FLOAT_EQ(v, -10.0f);
}

TEST_F(AudioMixerTest, AnUnknownExposedParameterFails) {
    // A value no parameter can hold, so a write to v by the failing GetFloat would show.
    float v = 123.0f;
    EXPECT_FALSE(mixer->GetFloat("VoiceVolume", v));
    EXPECT_FLOAT_EQ(v, 123.0f);  // left as it was
    EXPECT_FALSE(mixer->SetFloat("VoiceVolume", -3.0f));
    EXPECT_TRUE(Logged("no exposed parameter \"VoiceVolume\"")) << log;
    EXPECT_FALSE(mixer->ClearFloat("VoiceVolume"));
    EXPECT_FALSE(mixer->GetFloat("Weapons", v));  // group names are not parameter names
}

// A faulty mixer still loads, with its problems logged. The places are paths into the JSON with
// indexes from zero: /master/children/1 is the second child of the master group.
TEST_F(AudioMixerTest, BadMixerFilesNameTheFileThePathAndTheProblem) {
    auto* bad = Resources::Load<AudioMixer>("Audio/BadMixer");
    ASSERT_NE(bad, nullptr);  // what could be built is kept
    EXPECT_TRUE(Logged("BadMixer.json: /master/children/1/name: \"SFX\" names two groups")) << log;
    EXPECT_TRUE(
        Logged("BadMixer.json: /exposedParameters/1/group: \"Voices\" is not a group of this mixer "
               "(groups: Master, SFX)"))
        << log;
    float v = 0.0f;
    // The good entry beside the faulty one still works; the one that names an unknown group is
    // left out.
    EXPECT_TRUE(bad->GetFloat("MasterVolume", v));
    EXPECT_FALSE(bad->GetFloat("VoiceVolume", v));
}

TEST_F(AudioMixerTest, SceneFilesNameGroupsByMixerAndGroup) {
    auto* speaker = Resources::Load<GameObject>("Speaker");
    ASSERT_NE(speaker, nullptr) << log;
    AudioSource* s = Object::Instantiate(speaker)->GetComponent<AudioSource>();
    // Equal pointers mean that the template and the fixture share one loaded mixer, which is why
    // the SetFloat below is heard on this source.
    EXPECT_EQ(s->outputAudioMixerGroup.get(), mixer->FindGroup("Weapons"));
    mixer->SetFloat("WeaponsVolume", -6.02f);
    EXPECT_NEAR(GainOf(s), 0.5f * 0.5f, kTol);  // the template's volume 0.5, then the group
    // One string holds the mixer's asset path followed by the group's path: "Audio/TestMixer" and
    // then "Master/SFX".
    EXPECT_EQ(AudioMixer::LoadGroup("Audio/TestMixer/Master/SFX"), mixer->FindGroup("SFX"));
    EXPECT_EQ(mixer->FindMatchingGroups("SFX").size(), 2u);  // SFX and SFX/Weapons

    // Unlike a faulty mixer, a template that names an unknown group is refused as a whole.
    EXPECT_EQ(Resources::Load<GameObject>("BadSpeaker"), nullptr);
    EXPECT_TRUE(Logged("BadSpeaker.json")) << log;
    EXPECT_TRUE(
        Logged("mixer \"Audio/TestMixer\" has no group \"Voices\" (groups: Master, Music, SFX, Weapons)"))
        << log;
    EXPECT_EQ(AudioMixer::LoadGroup("Nowhere/SFX"), nullptr);
    EXPECT_TRUE(Logged("\"Nowhere/SFX\" names no mixer group")) << log;
}

class GameAssetsTest : public testing_support::EngineTest {};  // the repository's own assets

TEST_F(GameAssetsTest, TheGameMixerHasTheSettingsChannels) {
    auto* mixer = Resources::Load<AudioMixer>("Audio/MainMixer");
    ASSERT_NE(mixer, nullptr) << log;
    // A mixer with faulty entries still loads as non-null, so the error count is what shows that
    // this one is whole.
    EXPECT_EQ(Log::errorCount(), 0) << log;
    for (const char* p : {"MasterVolume", "VehiclesVolume", "SFXVolume", "EnvironmentVolume", "MusicVolume",
                          "FightingMusic"}) {
        float v = -1.0f;
        EXPECT_TRUE(mixer->GetFloat(p, v)) << p;
        EXPECT_FLOAT_EQ(v, 0.0f) << p;
    }
    for (const char* g : {"Master/SFX/Weapons", "Master/SFX/Footsteps", "Master/SFX/UI", "Master/Vehicles",
                          "Master/Music", "Master/FightingMusic", "Master/Environment"})
        EXPECT_NE(AudioMixer::LoadGroup(std::string("Audio/MainMixer/") + g), nullptr) << g;
    // The effects channel leaves vehicles and music alone.
    mixer->SetFloat("SFXVolume", -80.0f);
    EXPECT_FLOAT_EQ(mixer->FindGroup("Vehicles")->gain(), 1.0f);
    // Compared without a wide tolerance: SFX at -80 dB must give a true zero, where the plain
    // formula would give 0.0001.
    EXPECT_FLOAT_EQ(mixer->FindGroup("Footsteps")->gain(), 0.0f);
}

}  // namespace
