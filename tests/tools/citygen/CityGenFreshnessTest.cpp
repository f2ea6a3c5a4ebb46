// The committed city in assets/resources/City is exactly what tools/citygen makes today, and the
// generator gives the same city for the same seed (and another for another seed).
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "tools/citygen/CityFiles.h"
#include "tools/citygen/CityGenerator.h"

namespace fs = std::filesystem;

namespace {

const char* kRegenerate =
    "the committed city is stale: rebuild and run\n"
    "    build/release/tools/citygen/citygen assets\n"
    "then commit the changed files under assets/resources/City";

std::vector<uint8_t> ReadBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

TEST(CityGen, CommittedCityMatchesAFreshRun) {
    const fs::path committed = OPENCITY_CITY_DIR;
    const fs::path fresh = fs::temp_directory_path() / ("opencity-citygen-" + std::to_string(::getpid()));
    std::vector<citygen::GeneratedFile> files;
    std::string error;
    ASSERT_TRUE(citygen::GenerateCityFiles(citygen::kDefaultSeed, files, error)) << error;
    ASSERT_TRUE(citygen::WriteCityFiles(files, fresh.string(), error)) << error;

    std::set<fs::path> made;
    for (const auto& f : files) {
        // Paths are compared by spelling, so both sides are normalised: "a/./b.json" and
        // "a/b.json" would otherwise count as two files. The scan below does the same to its
        // relative paths.
        made.insert(fs::path(f.path).lexically_normal());
        const fs::path mine = committed / f.path;
        ASSERT_TRUE(fs::exists(mine)) << mine << " is missing; " << kRegenerate;
        // Reading back what was just written separates a writing fault from a stale commit; the
        // next line can then compare the committed file with the bytes in memory.
        ASSERT_EQ(ReadBytes(fresh / f.path), f.bytes) << "the tool wrote different bytes than it made";
        EXPECT_TRUE(ReadBytes(mine) == f.bytes) << mine << " differs from a fresh run; " << kRegenerate;
    }
    // The scan goes into subfolders and skips the folders themselves, since `made` holds file
    // paths only. A committed file of whatever extension fails here if the generator did not list
    // it.
    for (const auto& e : fs::recursive_directory_iterator(committed)) {
        if (!e.is_regular_file()) continue;
        EXPECT_TRUE(made.count(fs::relative(e.path(), committed).lexically_normal()))
            << e.path() << " is not made by the tool any more; " << kRegenerate;
    }
    std::error_code ec;
    fs::remove_all(fresh, ec);
}

// Seed 7 is run twice through separate generators and must agree, which would catch state or
// randomness that does not come from the seed. Seed 8 must then differ.
TEST(CityGen, TheSeedDecidesTheCity) {
    citygen::City a, b, c;
    std::string error;
    ASSERT_TRUE(citygen::CityGenerator(7).Generate(a, error)) << error;
    ASSERT_TRUE(citygen::CityGenerator(7).Generate(b, error)) << error;
    ASSERT_TRUE(citygen::CityGenerator(8).Generate(c, error)) << error;
    // Heights are taken in building order and compared as exact doubles, so a reordering of the
    // same buildings also counts as a difference.
    auto heights = [](const citygen::City& city) {
        std::vector<double> h;
        for (const auto& building : city.buildings) h.push_back(building.height);
        return h;
    };
    EXPECT_EQ(heights(a), heights(b));
    EXPECT_NE(heights(a), heights(c)) << "another seed should give another skyline";
    // The plan stays: the same streets, lanes and routes whatever the seed.
    EXPECT_EQ(a.lanes.size(), c.lanes.size());
}

}  // namespace
