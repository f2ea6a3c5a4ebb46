/*
 * Checks that the static preference calls act on whichever store is current: the process's own
 * in-memory one while no engine is alive, and the storage module's while an engine exists. An
 * engine with a data folder writes to a database there, and a later engine on the same folder
 * reads it back. Engines without a folder each start empty. Because the calls are static, tests
 * put engines in blocks so that the switch between stores happens at a known point. The last tests
 * cover type mismatches and the key listing.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/StorageModule.h"
#include "tests/engine/storage/TempDir.h"

using namespace engine;
using storage_test::TempDir;

namespace {

EngineConfig WithDataDir(const std::string& dir) {
    EngineConfig c;
    c.dataDir = dir;
    c.logLevel = LogLevel::Off;
    return c;
}

TEST(PlayerPrefs, WorksQuietlyWithNoEngine) {
    // With an engine alive the calls below would reach its store instead, so the test stops here
    // if one is left over.
    ASSERT_EQ(Engine::instance(), nullptr);
    std::string logged;
    Log::SetCapture(&logged);
    Log::ResetCounts();
    PlayerPrefs::SetInt("Coins", 20000);
    PlayerPrefs::SetString("Name", "Ann");
    EXPECT_EQ(PlayerPrefs::GetInt("Coins"), 20000);
    EXPECT_FALSE(PlayerPrefs::store().persistent());
    PlayerPrefs::Save();
    PlayerPrefs::DeleteAll();
    EXPECT_FALSE(PlayerPrefs::HasKey("Coins"));
    // The capture points at a local string and has to be detached before that string goes out of
    // scope.
    Log::SetCapture(nullptr);
    EXPECT_EQ(logged, "");
    EXPECT_EQ(Log::errorCount() + Log::warningCount(), 0);
}

TEST(PlayerPrefs, UsesTheEngineStoreForItsLifetime) {
    TempDir dir;
    {
        Engine engine(WithDataDir(dir.str()));
        ASSERT_NE(engine.GetModule<StorageModule>(), nullptr);
        // Comparing addresses shows that the static calls use the module's own store and not a
        // copy.
        EXPECT_EQ(&PlayerPrefs::store(), &engine.GetModule<StorageModule>()->store());
        EXPECT_TRUE(PlayerPrefs::store().persistent());
        EXPECT_EQ(PlayerPrefs::store().path(), dir.db().string());
        PlayerPrefs::SetInt("Coins", 20500);
        PlayerPrefs::SetFloat("MusicVolume", -10.0f);
    }
    // Back on the process's in-memory store, which never saw the engine's keys.
    EXPECT_FALSE(PlayerPrefs::HasKey("Coins"));
    EXPECT_FALSE(PlayerPrefs::store().persistent());

    // The first engine is gone, so these values can only come from the file. They were written
    // without a call to Save().
    Engine again(WithDataDir(dir.str()));
    EXPECT_EQ(PlayerPrefs::GetInt("Coins"), 20500);
    EXPECT_EQ(PlayerPrefs::GetFloat("MusicVolume"), -10.0f);
}

TEST(PlayerPrefs, EnginesWithoutADataFolderShareNothing) {
    {
        Engine engine(WithDataDir(""));
        EXPECT_FALSE(PlayerPrefs::store().persistent());
        PlayerPrefs::SetInt("IsConsentSetted", 1);
    }
    Engine next(WithDataDir(""));
    EXPECT_FALSE(PlayerPrefs::HasKey("IsConsentSetted"));
}

TEST(PlayerPrefs, ATypeMismatchReadsTheDefault) {
    Engine engine(WithDataDir(""));
    PlayerPrefs::SetFloat("k", 2.5f);
    // There is no conversion between types: the stored 2.5 reads as the default 7 and not as 2,
    // and the failed read leaves the key in place.
    EXPECT_EQ(PlayerPrefs::GetInt("k", 7), 7);
    EXPECT_EQ(PlayerPrefs::GetString("k", "d"), "d");
    EXPECT_EQ(PlayerPrefs::GetFloat("k", 7.0f), 2.5f);
    EXPECT_TRUE(PlayerPrefs::HasKey("k"));
}

TEST(PlayerPrefs, AllKeysListsValuesWithTheirTypesAndAsJson) {
    Engine engine(WithDataDir(""));
    PlayerPrefs::SetInt("Coins", 20000);
    PlayerPrefs::SetFloat("MusicVolume", -10.0f);
    PlayerPrefs::SetFloat("Ratio", 0.1f);
    PlayerPrefs::SetString("Name", "Ann \"The\" Driver");

    const std::vector<PrefEntry> all = PlayerPrefs::AllKeys();
    ASSERT_EQ(all.size(), 4u);
    // Entries come sorted by key, not in the order they were set: Name was set last but stands
    // third, before Ratio.
    EXPECT_EQ(all[0].key, "Coins");
    EXPECT_EQ(all[0].type(), PrefType::Int);
    EXPECT_EQ(all[1].key, "MusicVolume");
    EXPECT_EQ(all[1].type(), PrefType::Float);
    EXPECT_EQ(all[2].type(), PrefType::String);

    // Floats keep their short form and a fraction: 0.1f is not written as 0.10000000149011612, and
    // -10.0 does not turn into a whole number.
    EXPECT_EQ(PlayerPrefs::AllKeysJson().dump(),
              R"({"Coins":20000,"MusicVolume":-10.0,"Name":"Ann \"The\" Driver","Ratio":0.1})");
}

}  // namespace
