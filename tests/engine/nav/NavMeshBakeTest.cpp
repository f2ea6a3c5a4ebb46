// Baking: tiles join into one walkable surface, threads do not change the result, bad input is
// reported, and a mesh saved by a tool loads back (directly and as an asset) and answers the same.
#include <stdlib.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Resources.h"
#include "tests/engine/nav/NavTestWorld.h"
#include "tests/support/TempFolder.h"

namespace nav_test {
namespace {

using TempDir = testing_support::TempFolder;

// Binary mode keeps each byte as it is on disk. A file that cannot be opened gives an empty
// vector, not an error.
std::vector<char> ReadAll(const std::filesystem::path& p) {
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// Replaces what the file held, so a shorter version leaves no old bytes at its end.
void WriteAll(const std::filesystem::path& p, const std::vector<char>& bytes) {
    std::ofstream f(p, std::ios::binary | std::ios::trunc);
    f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

class Baking : public NavTest {};

TEST_F(Baking, TilesJoinIntoOneSurfaceWhateverTheThreadCount) {
    // 120 m of ground is 600 cells across at 0.2 m: a 3 x 3 grid of 256-cell tiles.
    const std::vector<NavMeshBuildSource> ground = {NavMeshBuildSource::Quad({0, 0, 0}, {120, 0, 120}),
                                                    NavMeshBuildSource::Box({30, 2, 30}, {8, 4, 8})};
    // The same sources with one thread and with eight; the counts compared below must not depend
    // on how the tiles were shared out.
    auto one = NavMeshBuilder::BuildNavMeshData(NavMesh::GetSettingsByID(kHumanoidAgentType), ground, 1);
    auto many = NavMeshBuilder::BuildNavMeshData(NavMesh::GetSettingsByID(kHumanoidAgentType), ground, 8);
    ASSERT_TRUE(one && many);
    // 600 / 256 is about 2.3, so each side needs 3 tiles.
    EXPECT_EQ(one->tileCount(), 9);
    EXPECT_EQ(many->tileCount(), one->tileCount());
    EXPECT_EQ(many->polygonCount(), one->polygonCount());
    EXPECT_EQ(one->agentTypeID(), kHumanoidAgentType);
    EXPECT_NEAR(one->bounds().size().x, 120.0f, 1e-3f);

    // Only the raw pointer is handed over: many still owns the data, which is taken out again
    // before the test ends.
    ASSERT_TRUE(NavMesh::AddNavMeshData(many.get()));
    EXPECT_EQ(NavMesh::GetNavMeshData(kHumanoidAgentType), many.get());
    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath({-55, 0, -50}, {55, 0, -50}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete) << "tile edges are crossed";
    // Just the start and the end: the path does not bend where it crosses a tile edge, and the box
    // lies well off this line.
    EXPECT_EQ(path.corners.size(), 2u);
    EXPECT_NEAR(path.Length(), 110.0f, 0.2f);
    NavMesh::RemoveNavMeshData(many.get());
    EXPECT_EQ(NavMesh::GetNavMeshData(kHumanoidAgentType), nullptr);
    EXPECT_FALSE(NavMesh::CalculatePath({-55, 0, -50}, {55, 0, -50}, NavMesh::AllAreas, path));
}

TEST_F(Baking, BadSourcesAreReportedAndLeftOut) {
    NavMeshBuildSource broken = NavMeshBuildSource::Quad({0, 0, 0}, {10, 0, 10});
    // A quad has two triangles, six indices; a seventh no longer makes whole triangles.
    broken.indices.push_back(99);
    NavMeshBuildSource outOfRange = NavMeshBuildSource::Quad({0, 0, 0}, {10, 0, 10});
    // The count is still six here, but 42 points past the quad's four vertices, which is a
    // separate check.
    outOfRange.indices[0] = 42;
    const auto settings = NavMesh::GetSettingsByID(kHumanoidAgentType);
    // With both sources left out nothing remains to bake, so the result is null and a third
    // message says so. Sources are numbered from 0.
    EXPECT_EQ(NavMeshBuilder::BuildNavMeshData(settings, {broken, outOfRange}), nullptr);
    EXPECT_TRUE(Logged("source 0 has 7 indices"));
    EXPECT_TRUE(Logged("source 1 has an index outside its 4 vertices"));
    EXPECT_TRUE(Logged("nothing walkable in 2 sources"));

    EXPECT_EQ(
        NavMeshBuilder::BuildNavMeshData(settings, {NavMeshBuildSource::Quad({0, 0, 0}, {0.5f, 0, 0.5f})}),
        nullptr)
        << "a patch smaller than the agent leaves nothing";
    EXPECT_TRUE(Logged("no walkable surface is large enough"));

    // An area out of range is reported, but unlike broken indices it does not cost the source: the
    // ground is still baked.
    NavMeshBuildSource oddArea = NavMeshBuildSource::Quad({0, 0, 0}, {10, 0, 10}, 40);
    auto data = NavMeshBuilder::BuildNavMeshData(settings, {oddArea});
    EXPECT_NE(data, nullptr);
    EXPECT_TRUE(Logged("has area 40, expected 0..15"));
}

TEST_F(Baking, SavedMeshesLoadBackAndAnswerTheSame) {
    TempDir dir;
    const std::string file = (dir.path / "Wall.navmesh").string();
    NavMeshData* baked = UseMesh(GroundWithWall());
    ASSERT_NE(baked, nullptr);
    NavMeshPath before;
    // Answered by the baked mesh, before the loaded one is added, to give the reference for the
    // comparison below.
    ASSERT_TRUE(NavMesh::CalculatePath({0, 0, -6}, {0, 0, 6}, NavMesh::AllAreas, before));
    ASSERT_TRUE(baked->Save(file));

    auto loaded = NavMeshData::LoadFromFile(file);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->tileCount(), baked->tileCount());
    EXPECT_EQ(loaded->polygonCount(), baked->polygonCount());
    EXPECT_EQ(loaded->buildSettings().agentRadius, baked->buildSettings().agentRadius);
    ASSERT_TRUE(NavMesh::AddNavMeshData(loaded.get()));
    NavMeshPath after;
    ASSERT_TRUE(NavMesh::CalculatePath({0, 0, -6}, {0, 0, 6}, NavMesh::AllAreas, after));
    ASSERT_EQ(after.corners.size(), before.corners.size());
    // Compared exactly, as saving and loading must not change a single coordinate.
    for (size_t i = 0; i < after.corners.size(); ++i) EXPECT_EQ(after.corners[i], before.corners[i]);
}

// What a file holds after its header: version 2 adds the size and checksum of the rest.
constexpr size_t kHeader = 24;
// Must give the same sum as the one stored by Save, or the resealed files would stop at the
// checksum and never reach the tile checks. The cast keeps bytes above 127 from being
// sign-extended into the upper bits of h, and the product wraps at 64 bits, which is well defined
// for unsigned values.
uint64_t Fnv1a(const char* p, size_t n) {
    uint64_t h = 1469598103934665603ull;
    for (size_t i = 0; i < n; ++i) {
        h ^= static_cast<unsigned char>(p[i]);
        h *= 1099511628211ull;
    }
    return h;
}
/// The bytes with their checksum made right again, as a deliberately crafted file would have it.
std::vector<char> Resealed(std::vector<char> bytes) {
    // The header is 4 bytes of magic, 4 of version, 8 of size and 8 of checksum, so the sum sits
    // at byte 16 and covers everything from 24 on. The size is left alone, so this suits only
    // edits that keep the length.
    const uint64_t sum = Fnv1a(bytes.data() + kHeader, bytes.size() - kHeader);
    std::memcpy(bytes.data() + 16, &sum, sizeof sum);
    return bytes;
}

TEST_F(Baking, DamagedFilesAreRefusedWithTheFileNamed) {
    TempDir dir;
    const auto good = dir.path / "Good.navmesh";
    auto data =
        NavMeshBuilder::BuildNavMeshData(NavMesh::GetSettingsByID(kHumanoidAgentType), GroundWithWall());
    ASSERT_TRUE(data && data->Save(good.string()));
    const std::vector<char> bytes = ReadAll(good);

    struct Case {
        const char* what;
        std::vector<char> bytes;
        const char* message;
    };
    std::vector<char> truncated(bytes.begin(), bytes.begin() + static_cast<long>(bytes.size() / 2));
    std::vector<char> otherVersion = bytes;
    // Byte 4 is the low byte of the version, so the file now reads as version 9.
    otherVersion[4] = 9;
    // The edits below reach as far as byte 24 + 108 + 200 = 332, so a smaller file would be
    // written past its end.
    ASSERT_GT(bytes.size(), 400u);
    // Flipped bits are caught by the checksum; a tile damaged behind a matching checksum (a crafted file) by
    // the tile checks. The settings, bounds and grid take 104 bytes after the header, then come the first
    // tile's size and data.
    const size_t tile = kHeader + 104 + 4;
    auto flipped = [&](std::vector<size_t> at) {
        std::vector<char> b = bytes;
        // Flipping one bit always changes the byte, whatever it held, which storing a fixed value
        // would not guarantee.
        for (size_t i : at) b[i] = static_cast<char>(b[i] ^ 0x10);
        return b;
    };
    // Fields are 4 bytes each from the start of the first tile, at byte 132: field 6 is written at
    // 132 + 24 = 156. The checksum is then renewed, so only the tile checks can refuse the file.
    auto tileCount = [&](int field, int32_t value) {  // field: an int of the tile's header
        std::vector<char> b = bytes;
        std::memcpy(b.data() + tile + 4 * static_cast<size_t>(field), &value, sizeof value);
        return Resealed(b);
    };
    std::vector<char> longer = bytes;
    longer.push_back(0);
    // Each case breaks one thing and names the message of the check that should catch it. The
    // 12-byte file, for instance, has its magic and version but ends before the 24-byte header
    // does.
    const Case cases[] = {
        {"not a mesh", {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd'}, "not a navigation mesh file"},
        {"cut short", truncated, "bytes after its header, not the"},
        {"another version", otherVersion, "version 9, expected 2"},
        {"a bit in a setting", flipped({kHeader + 5}), "its checksum does not match"},
        {"bits in a tile", flipped({tile + 40, tile + 200, bytes.size() - 3}), "its checksum does not match"},
        {"a byte too many", longer, "bytes after its header, not the"},
        {"a cut header", std::vector<char>(bytes.begin(), bytes.begin() + 12), "cut short in its header"},
        {"polygons past the tile", tileCount(6, 1 << 19), "tile 0 is damaged"},
        {"vertices past the tile", tileCount(7, 1 << 19), "tile 0 is damaged"},
        {"no links", tileCount(8, 0), "tile 0 is damaged (no room for links)"},
        {"a negative count", tileCount(12, -5), "tile 0 is damaged (a count out of range)"},
        {"off-mesh links past the polygons", tileCount(14, 9999), "tile 0 is damaged"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto path = dir.path / (std::string(c.what) + ".navmesh");
        WriteAll(path, c.bytes);
        // Without this, a message left by an earlier case could satisfy the checks for this one.
        log.clear();
        EXPECT_EQ(NavMeshData::LoadFromFile(path.string()), nullptr);
        EXPECT_TRUE(Logged(path.string())) << log;
        EXPECT_TRUE(Logged(c.message)) << log;
    }
    EXPECT_EQ(NavMeshData::LoadFromFile((dir.path / "missing.navmesh").string()), nullptr);
    EXPECT_TRUE(Logged("missing.navmesh: no such file"));
}

// Files the nav-mesh fuzz target found crashing the navigation library or making a query run for ever
// (tests/fixtures/nav/fuzzed): each is refused, naming the file, before the library reads it.
TEST_F(Baking, FilesTheFuzzerFoundAreRefusedNamingThem) {
    const std::filesystem::path folder = std::string(OPENCITY_TEST_FIXTURES) + "/nav/fuzzed";
    int files = 0;
    for (const auto& e : std::filesystem::directory_iterator(folder)) {
        SCOPED_TRACE(e.path().filename().string());
        ++files;
        log.clear();
        EXPECT_EQ(NavMeshData::LoadFromFile(e.path().string()), nullptr);
        EXPECT_TRUE(Logged(e.path().string() + ": ")) << log;
        // Two wordings are accepted, since the files are damaged in different ways and may be
        // refused by different checks.
        EXPECT_TRUE(Logged("the file is damaged") || Logged("is damaged (")) << log;
    }
    // An empty folder would otherwise pass without testing anything.
    EXPECT_GT(files, 0);
}

TEST_F(Baking, AFileOfTheFirstVersionStillLoads) {
    TempDir dir;
    const auto file = dir.path / "Old.navmesh";
    auto data =
        NavMeshBuilder::BuildNavMeshData(NavMesh::GetSettingsByID(kHumanoidAgentType), GroundWithWall());
    ASSERT_TRUE(data && data->Save(file.string()));
    std::vector<char> bytes = ReadAll(file);
    // Version 1 had no size or checksum: magic, version, then the body.
    std::vector<char> old(bytes.begin(), bytes.begin() + 8);
    const uint32_t one = 1;
    // Overwrites the copied version 2 with 1; the magic in front of it stays.
    std::memcpy(old.data() + 4, &one, sizeof one);
    // Copying from byte 24 leaves out the size and checksum, so the body follows straight after
    // the first 8 bytes.
    old.insert(old.end(), bytes.begin() + kHeader, bytes.end());
    WriteAll(file, old);
    auto loaded = NavMeshData::LoadFromFile(file.string());
    ASSERT_NE(loaded, nullptr) << log;
    EXPECT_EQ(loaded->polygonCount(), data->polygonCount());
}

class BakedAssets : public NavTest {
protected:
    // A member, so the folder exists before SetUp runs and Config can hand out its path.
    TempDir assets;
    engine::EngineConfig Config() override {
        // Makes the folders the test saves into, since opening a file for writing does not create
        // them.
        std::filesystem::create_directories(assets.path / "resources" / "nav");
        engine::EngineConfig c;
        c.assetsDir = assets.path.string();
        return c;
    }
};

TEST_F(BakedAssets, AMeshSavedUnderResourcesLoadsByName) {
    auto data =
        NavMeshBuilder::BuildNavMeshData(NavMesh::GetSettingsByID(kVehicleAgentType), GroundWithWall());
    ASSERT_NE(data, nullptr);
    ASSERT_TRUE(data->Save((assets.path / "resources" / "nav" / "Block.navmesh").string()));
    // The name is the path below resources without its extension; the asset itself is called by
    // the last part alone.
    auto* asset = Resources::Load<NavMeshData>("nav/Block");
    ASSERT_NE(asset, nullptr);
    EXPECT_EQ(asset->agentTypeID(), kVehicleAgentType);
    EXPECT_EQ(asset->name, "Block");
    ASSERT_TRUE(NavMesh::AddNavMeshData(asset));
    NavMeshHit hit;
    // The filter names the vehicle type, the only one with a mesh here; -1 has all bits set and so
    // allows every area.
    EXPECT_TRUE(NavMesh::SamplePosition({8, 0, 8}, hit, 1, NavMeshQueryFilter{kVehicleAgentType, -1}));
    Resources::UnloadAll();  // destroying the asset takes it out of use
    // RemoveNavMeshData was not called: unloading the asset alone must take the mesh out, so that
    // the query below fails and does not read freed data.
    EXPECT_EQ(NavMesh::GetNavMeshData(kVehicleAgentType), nullptr);
    EXPECT_FALSE(NavMesh::SamplePosition({8, 0, 8}, hit, 1, NavMeshQueryFilter{kVehicleAgentType, -1}));
}

}  // namespace
}  // namespace nav_test
