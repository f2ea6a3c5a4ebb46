// Clips: the WAV reader, Ogg Vorbis through Resources, clips made in code, and the game's own clips.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/audio/OggReader.h"
#include "engine/audio/WavReader.h"
#include "engine/core/Resources.h"
#include "tests/engine/audio/AudioTestSupport.h"
#include "tests/support/TempFolder.h"

using namespace engine;
using audio_test::AudioTest;

namespace {

/// WAV bytes with the given header values; `extra` chunks go between "fmt " and "data".
struct WavSpec {
    // The defaults describe plain mono 16-bit PCM at 8000 Hz, so a test changes just the value it
    // is about.
    uint16_t format = 1, channels = 1, bits = 16;
    uint32_t rate = 8000;
    // Holds both ends of the 16-bit range, to catch sign and overflow errors. Six samples make the
    // 12 data bytes that the truncation message below counts on.
    std::vector<int16_t> samples = {0, 1000, -1000, 32767, -32768, 5};
    bool extensible = false;
    bool listChunk = false;
    std::vector<uint8_t> raw;  ///< the "data" chunk as it is, for sample formats other than 16-bit
};

// Writes the low byte first, as WAV stores its numbers: 0x1234 in two bytes becomes 34 12. Bits
// above the given byte count are dropped.
void Put(std::vector<uint8_t>& b, uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) b.push_back(static_cast<uint8_t>((v >> (8 * i)) & 0xFF));
}
// Chunk names are four bytes without a terminator, so the text must have at least four characters.
void Tag(std::vector<uint8_t>& b, const char* t) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(t[i]));
}

// Builds from the inside out: the "fmt " chunk and the body are finished before they are wrapped,
// because each size field stands in front of the bytes it counts.
std::vector<uint8_t> MakeWav(const WavSpec& s) {
    std::vector<uint8_t> fmt;
    // 0xFFFE marks the extensible form, in which the real encoding moves to the sub-format further
    // down.
    Put(fmt, s.extensible ? 0xFFFE : s.format, 2);
    Put(fmt, s.channels, 2);
    Put(fmt, s.rate, 4);
    // Bytes per second, then bytes per frame: the defaults give 8000 x 1 x 16 / 8 = 16000 and 2.
    Put(fmt, s.rate * s.channels * s.bits / 8, 4);
    Put(fmt, s.channels * s.bits / 8, 2);
    Put(fmt, s.bits, 2);
    if (s.extensible) {
        // The 22 bytes counted here are the valid bits (2), the channel mask (4) and the
        // sub-format GUID (16). The whole chunk grows from 16 to 40 bytes.
        Put(fmt, 22, 2);        // extension size
        Put(fmt, s.bits, 2);    // valid bits
        Put(fmt, 0, 4);         // channel mask
        Put(fmt, s.format, 2);  // sub-format GUID begins with the format code
        // The rest of the GUID stays zero, so a reader has to go by its first two bytes to accept
        // these files.
        for (int i = 0; i < 14; ++i) fmt.push_back(0);
    }
    std::vector<uint8_t> body;
    Tag(body, "WAVE");
    Tag(body, "fmt ");
    Put(body, static_cast<uint32_t>(fmt.size()), 4);
    body.insert(body.end(), fmt.begin(), fmt.end());
    if (s.listChunk) {
        Tag(body, "LIST");
        // The declared size leaves out the pad byte, so a reader must round 5 up to 6 to land on
        // the "data" chunk that follows.
        Put(body, 5, 4);
        for (char c : std::string("INFOx")) body.push_back(static_cast<uint8_t>(c));
        body.push_back(0);  // pad to even
    }
    Tag(body, "data");
    if (!s.raw.empty()) {
        // No pad byte is added after the data, so raw should hold an even number of bytes.
        Put(body, static_cast<uint32_t>(s.raw.size()), 4);
        body.insert(body.end(), s.raw.begin(), s.raw.end());
    } else {
        Put(body, static_cast<uint32_t>(s.samples.size() * 2), 4);
        for (int16_t v : s.samples) Put(body, static_cast<uint16_t>(v), 2);
    }
    std::vector<uint8_t> out;
    Tag(out, "RIFF");
    // The RIFF size counts what follows it, "WAVE" included: 48 bytes for the default spec, in a
    // file of 56.
    Put(out, static_cast<uint32_t>(body.size()), 4);
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

TEST(WavReader, ReadsMonoAndStereo16BitPcm) {
    struct Case {
        const char* what;
        WavSpec spec;
    };
    WavSpec stereo;
    stereo.channels = 2;
    stereo.rate = 44100;
    WavSpec ext;
    ext.extensible = true;
    WavSpec withList;
    withList.listChunk = true;
    for (const Case& c : {Case{"mono", WavSpec{}}, Case{"stereo", stereo}, Case{"extensible", ext},
                          Case{"LIST chunk", withList}}) {
        SCOPED_TRACE(c.what);
        const auto bytes = MakeWav(c.spec);
        PcmData pcm;
        std::string error;
        ASSERT_TRUE(WavReader::ReadMemory(bytes.data(), bytes.size(), "x.wav", pcm, error)) << error;
        EXPECT_EQ(pcm.channels, c.spec.channels);
        EXPECT_EQ(pcm.frequency, static_cast<int>(c.spec.rate));
        // The same six values are expected in each case. In stereo they are three interleaved left
        // and right pairs, and the order must not change.
        EXPECT_EQ(pcm.samples, c.spec.samples);
    }
}

// Sounds from other programs: 8-bit (unsigned), 24-bit and 32-bit float PCM come in as 16-bit samples.
TEST(WavReader, ConvertsOtherPcmSampleFormatsTo16Bit) {
    // Copies the floats as they lie in memory, which matches the file format on a little-endian
    // machine.
    auto floatBytes = [](std::vector<float> v) {
        std::vector<uint8_t> b(v.size() * 4);
        std::memcpy(b.data(), v.data(), b.size());
        return b;
    };
    struct Case {
        const char* what;
        uint16_t format, bits;
        bool extensible;
        std::vector<uint8_t> raw;
        std::vector<int16_t> expected;
    };
    // The expected values follow from the conversions. An 8-bit sample is centred on 128 and
    // scaled by 256: 255 gives 127 x 256 = 32512. A 24-bit sample keeps its upper 16 bits:
    // 0x123456 gives 0x1234. A float is clamped to -1..1, multiplied by 32767 and rounded: 0.25
    // gives 8191.75, so 8192. That is why -1 gives -32767 and not -32768. NaN becomes silence.
    const std::vector<Case> cases = {
        {"8-bit", 1, 8, false, {128, 255, 0, 192}, {0, 32512, -32768, 16384}},
        {"24-bit",
         1,
         24,
         false,
         {0x00, 0x00, 0x00, 0xFF, 0xFF, 0x7F, 0x00, 0x00, 0x80, 0x56, 0x34, 0x12},
         {0, 32767, -32768, 0x1234}},
        {"32-bit float", 3, 32, false, floatBytes({0.0f, 1.0f, -1.0f, 0.5f}), {0, 32767, -32767, 16384}},
        {"32-bit float, clipped", 3, 32, false, floatBytes({2.0f, -7.0f, NAN}), {32767, -32767, 0}},
        {"32-bit float, extensible", 3, 32, true, floatBytes({0.25f}), {8192}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WavSpec spec;
        spec.format = c.format;
        spec.bits = c.bits;
        spec.extensible = c.extensible;
        spec.raw = c.raw;
        const auto bytes = MakeWav(spec);
        PcmData pcm;
        std::string error;
        ASSERT_TRUE(WavReader::ReadMemory(bytes.data(), bytes.size(), "x.wav", pcm, error)) << error;
        // The conversion must not change the number of channels, even where a sample takes three
        // or four bytes.
        EXPECT_EQ(pcm.channels, 1);
        EXPECT_EQ(pcm.samples, c.expected);
    }
}

TEST(WavReader, RejectsBadOrTruncatedFilesSayingWhatIsWrong) {
    auto bytesOf = [](WavSpec s) { return MakeWav(s); };
    WavSpec twelveBit;
    twelveBit.bits = 12;
    WavSpec doubles;
    doubles.format = 3;
    doubles.bits = 64;
    WavSpec adpcm;
    adpcm.format = 2;
    WavSpec surround;
    surround.channels = 6;
    WavSpec adpcmExt;
    adpcmExt.extensible = true;
    adpcmExt.format = 2;

    std::vector<uint8_t> good = bytesOf({});
    // Removes the last two samples but leaves the size field alone, so the chunk still declares 12
    // bytes while 8 remain.
    std::vector<uint8_t> cut(good.begin(), good.end() - 4);  // a download that stopped early
    // The first 36 bytes are the 12-byte RIFF header, the 8-byte chunk header and the 16 bytes of
    // "fmt ", so the cut falls exactly where "data" would begin.
    std::vector<uint8_t> noData(good.begin(), good.begin() + 36);
    std::vector<uint8_t> riffx = good;
    // RIFX is the big-endian sibling of RIFF, and this reader refuses it.
    std::memcpy(riffx.data(), "RIFX", 4);
    // Thirteen bytes are more than the 12-byte RIFF header, so the text has to be refused for its
    // content and not for being too short.
    std::vector<uint8_t> text = {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd', '!', '!'};

    struct Case {
        std::vector<uint8_t> bytes;
        std::string message;
    };
    // The 20-byte case ends right after the header of the "fmt " chunk, so the chunk's 16 declared
    // bytes are missing.
    const std::vector<Case> cases = {
        {{}, "x.wav: not a WAV file (expected a RIFF/WAVE header)"},
        {text, "x.wav: not a WAV file"},
        {riffx, "x.wav: not a WAV file"},
        {cut, "x.wav: truncated: the \"data\" chunk declares 12 bytes but 8 follow"},
        {noData, "x.wav: truncated or damaged: no \"data\" chunk found"},
        {std::vector<uint8_t>(good.begin(), good.begin() + 20), "x.wav: truncated"},
        {bytesOf(twelveBit), "x.wav: unsupported 12-bit samples (expected 8-, 16- or 24-bit PCM)"},
        {bytesOf(doubles), "x.wav: unsupported 64-bit float samples (expected 32-bit float PCM)"},
        {bytesOf(adpcm),
         "x.wav: unsupported encoding 2 (expected PCM, encoding 1, or float PCM, encoding 3)"},
        {bytesOf(adpcmExt), "x.wav: unsupported encoding 2"},
        {bytesOf(surround), "x.wav: unsupported 6 channels (expected mono or stereo)"},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].message);
        PcmData pcm;
        std::string error;
        EXPECT_FALSE(
            WavReader::ReadMemory(cases[i].bytes.data(), cases[i].bytes.size(), "x.wav", pcm, error));
        // rfind from position 0 tests for a prefix, so a row may give just the start of a longer
        // message.
        EXPECT_EQ(error.rfind(cases[i].message, 0), 0u) << error;
    }
    PcmData pcm;
    std::string error;
    EXPECT_FALSE(WavReader::ReadFile("/nonexistent/Gone.wav", pcm, error));
    EXPECT_EQ(error, "/nonexistent/Gone.wav: no such file");
    // A folder where the sound should be (both readers).
    testing_support::TempFolder folder;
    // Both paths name directories that exist, so the readers must tell a folder from a missing
    // file.
    const std::string wav = folder.Folder("Sound.wav"), ogg = folder.Folder("Sound.ogg");
    EXPECT_FALSE(WavReader::ReadFile(wav, pcm, error));
    EXPECT_EQ(error, wav + ": is a folder, not a file");
    EXPECT_FALSE(OggReader::ReadFile(ogg, pcm, error));
    EXPECT_EQ(error, ogg + ": is a folder, not a file");
    // Sounds the fuzz target found (tests/fixtures/audio/fuzzed) crashing or leaking in the decoder used
    // before libvorbisfile: each is refused naming the file.
    for (const auto& e :
         std::filesystem::directory_iterator(std::string(OPENCITY_TEST_FIXTURES) + "/audio/fuzzed")) {
        // The folder is read at run time, so a new sample is covered by dropping it in. Files
        // ending in .ogg go to the Ogg reader, and the rest to the WAV reader.
        SCOPED_TRACE(e.path().filename().string());
        const bool isOgg = e.path().extension() == ".ogg";
        EXPECT_FALSE(isOgg ? OggReader::ReadFile(e.path().string(), pcm, error)
                           : WavReader::ReadFile(e.path().string(), pcm, error));
        // The error string is reused between files, so checking for this file's own path also
        // shows that the call wrote a new message.
        EXPECT_EQ(error.rfind(e.path().string() + ": ", 0), 0u) << error;
    }
}

TEST_F(AudioTest, ResourcesLoadWavAndOggClipsByName) {
    auto* beep = Resources::Load<AudioClip>("Audio/Beep");
    ASSERT_NE(beep, nullptr) << log;
    EXPECT_EQ(beep->name, "Beep");
    EXPECT_EQ(beep->channels(), 1);
    EXPECT_EQ(beep->frequency(), 8000);
    // Samples are counted per channel: 2000 at 8000 Hz is the 0.25 s expected below.
    EXPECT_EQ(beep->samples(), 2000);
    EXPECT_FLOAT_EQ(beep->length(), 0.25f);
    EXPECT_EQ(Resources::Load<AudioClip>("Audio/Beep"), beep);  // loaded once

    auto* stereo = Resources::Load<AudioClip>("Audio/Stereo");
    ASSERT_NE(stereo, nullptr) << log;
    EXPECT_EQ(stereo->channels(), 2);
    EXPECT_EQ(stereo->frequency(), 22050);
    EXPECT_NEAR(stereo->length(), 0.5f, 0.01f);
    // The PCM data is interleaved, so a stereo clip stores two values for each of its samples.
    EXPECT_EQ(stereo->pcm().size(), static_cast<size_t>(stereo->samples()) * 2);

    // A damaged file gives null, and the reason goes to the log.
    EXPECT_EQ(Resources::Load<AudioClip>("Audio/Broken"), nullptr);
    EXPECT_TRUE(Logged("Broken.wav: truncated: the \"data\" chunk declares 4000 bytes but 1000 follow"))
        << log;
}

TEST_F(AudioTest, ClipsMadeInCodeHoldTheSamplesGiven) {
    // The numbers are the length in frames, the channel count and the sample rate.
    AudioClip* c = AudioClip::Create("Made", 100, 2, 8000);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->samples(), 100);
    EXPECT_EQ(c->channels(), 2);
    EXPECT_FLOAT_EQ(c->length(), 100.0f / 8000.0f);
    // 100 frames of two channels take 200 values; the loop below fills them with a ramp from -0.5
    // to just under 0.5.
    std::vector<float> data(200);
    for (size_t i = 0; i < data.size(); ++i) data[i] = static_cast<float>(i) / 200.0f - 0.5f;
    ASSERT_TRUE(c->SetData(data, 0));
    std::vector<float> back(20);
    // The offset is in frames while the buffer holds single values: frame 90 starts at value 180,
    // and 20 values are ten stereo frames.
    ASSERT_TRUE(c->GetData(back, 90));  // the last ten frames
    // The samples are kept as 16-bit integers, so a value may come back off by up to one step of
    // 1/32767.
    for (size_t i = 0; i < back.size(); ++i) EXPECT_NEAR(back[i], data[180 + i], 1.0f / 32767.0f);
    // A full clip's worth of data starting at frame 1 would end one frame past the clip. The call
    // refuses it instead of cutting or wrapping it.
    EXPECT_FALSE(c->SetData(data, 1));
    EXPECT_TRUE(Logged("200 values from frame 1 do not fit the clip's 100 frames x 2 channels")) << log;
    // Three channels and a length of zero frames are both refused with null.
    EXPECT_EQ(AudioClip::Create("Bad", 100, 3, 8000), nullptr);
    EXPECT_EQ(AudioClip::Create("Bad", 0, 1, 8000), nullptr);
}

class GameClipsTest : public testing_support::EngineTest {};  // the repository's own assets

TEST_F(GameClipsTest, EveryClipTheGameNamesLoads) {
    const char* names[] = {"Punch",          "Kick",         "Hit",
                           "Footstep",       "Jump",         "Land",
                           "BodyFall",       "PistolShot",   "RifleShot",
                           "ShotgunShot",    "Reload",       "EmptyClick",
                           "SwitchWeapon",   "Explosion",    "CarEngine",
                           "CarHorn",        "Skid",         "Siren",
                           "Helicopter",     "DoorOpen",     "DoorClose",
                           "Splash",         "Swim",         "WebShoot",
                           "Glide",          "Coin",         "Cash",
                           "ButtonClick",    "PhoneRing",    "MissionComplete",
                           "MissionFailed",  "Music_Menu",   "Music_Gameplay",
                           "Music_Fighting", "Ambience_City"};
    for (const char* n : names) {
        SCOPED_TRACE(n);
        auto* c = Resources::Load<AudioClip>(std::string("Audio/") + n);
        // A fatal assertion leaves the test, so the first clip that fails to load hides the state
        // of the names after it; the trace names the clip.
        ASSERT_NE(c, nullptr) << log;
        EXPECT_EQ(c->channels(), 1);
        EXPECT_EQ(c->frequency(), 22050);
        // The bounds catch clips that load but are practically empty or far too long.
        EXPECT_GT(c->length(), 0.04f);
        EXPECT_LT(c->length(), 10.0f);
    }
}

}  // namespace
