// The committed clips in assets/resources/Audio are exactly what tools/audiogen makes today.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "tools/audiogen/AudioGen.h"

namespace fs = std::filesystem;

namespace {

const char* kRegenerate =
    "the committed clips are stale: rebuild and run\n"
    "    build/release/tools/audiogen/audiogen assets/resources/Audio\n"
    "then commit the changed .wav files";

std::vector<uint8_t> ReadBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

TEST(AudioGen, CommittedClipsMatchAFreshRun) {
    const fs::path committed = OPENCITY_AUDIO_CLIPS_DIR;
    // The process id in the name keeps two test runs at the same time from writing into one
    // folder.
    const fs::path fresh = fs::temp_directory_path() / ("opencity-audiogen-" + std::to_string(::getpid()));
    std::string error;
    const auto clips = audiogen::GenerateClips();
    ASSERT_TRUE(audiogen::WriteClips(clips, fresh.string(), error)) << error;

    // The loop checks that each clip the tool makes is committed with the same bytes. The names
    // gathered here let the directory scan below check the other way round, for a .wav that has no
    // recipe.
    std::set<std::string> made;
    size_t totalBytes = 0;
    for (const auto& c : clips) {
        made.insert(c.fileName);
        totalBytes += c.bytes.size();
        const fs::path mine = committed / c.fileName;
        ASSERT_TRUE(fs::exists(mine)) << mine << " is missing; " << kRegenerate;
        const auto want = ReadBytes(fresh / c.fileName);
        ASSERT_EQ(want, c.bytes) << "the tool wrote different bytes than it made";
        // An EXPECT lets the loop go on, so one run names each clip that differs, while the
        // ASSERTs above end the test at once.
        EXPECT_TRUE(ReadBytes(mine) == want) << mine << " differs from a fresh run; " << kRegenerate;
    }
    for (const auto& e : fs::directory_iterator(committed)) {
        if (e.path().extension() != ".wav") continue;
        EXPECT_TRUE(made.count(e.path().filename().string()))
            << e.path() << " is not made by the tool any more; delete it or add its recipe";
    }
    // The limit is 3,145,728 bytes; at 22050 samples a second and two bytes a sample that is about
    // 71 seconds of sound for all clips together.
    EXPECT_LT(totalBytes, 3u * 1024 * 1024) << "keep the game's clips small";

    std::error_code ec;
    fs::remove_all(fresh, ec);
}

}  // namespace
