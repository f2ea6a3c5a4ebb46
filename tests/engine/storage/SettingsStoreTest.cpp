/*
 * Drives the SQLite-backed settings store through its public calls and, where needed, through the
 * file itself. Most tests write with one store and read with a second one on the same folder, so
 * the values must have passed through the disk. Forked children check that writes survive a sudden
 * end and that a failed write is retried. Damaged or locked files must be moved aside for a fresh
 * database, and a folder that cannot hold one must lead to an in-memory store. The log is captured
 * throughout, because what the store says is checked along with what it holds.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <climits>
#include <cmath>
#include <limits>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/storage/SettingsStore.h"
#include "tests/engine/storage/TempDir.h"

using namespace engine;
using storage_test::ReadFile;
using storage_test::TempDir;
using storage_test::WriteFile;

namespace {

// googletest builds a new fixture object for each test, so each has its own folder and log. Stores
// are locals of the test bodies and are closed before the folder member is destroyed.
class SettingsStoreTest : public ::testing::Test {
protected:
    void SetUp() override { Log::SetCapture(&logged); }
    // The capture points at a member of this fixture, so it is detached before the fixture is
    // destroyed.
    void TearDown() override { Log::SetCapture(nullptr); }

    TempDir dir;
    std::string logged;
};

// Picks the setter from the type the entry holds. A string is the only alternative left in the
// last branch, so std::get cannot throw there.
void Put(SettingsStore& s, const PrefEntry& e) {
    if (const int* i = std::get_if<int>(&e.value))
        s.SetInt(e.key, *i);
    else if (const float* f = std::get_if<float>(&e.value))
        s.SetFloat(e.key, *f);
    else
        s.SetString(e.key, std::get<std::string>(e.value));
}

// The key reads back exactly (floats by bits, so -0 and NaN count), and reading it as either other type
// gives that type's default.
void ExpectHolds(const SettingsStore& s, const PrefEntry& e) {
    // Adds the key to the failure messages below, which would otherwise look alike for each entry
    // in a loop.
    SCOPED_TRACE("key '" + e.key + "'");
    EXPECT_TRUE(s.HasKey(e.key));
    // None of these defaults occurs among the tested values, so a default that comes back cannot
    // be mistaken for stored data.
    const int intDefault = -12345;
    const float floatDefault = 98.5f;
    const std::string stringDefault = "<default>";
    if (const int* i = std::get_if<int>(&e.value)) {
        EXPECT_EQ(s.GetInt(e.key, intDefault), *i);
    } else {
        EXPECT_EQ(s.GetInt(e.key, intDefault), intDefault);
    }
    if (const float* f = std::get_if<float>(&e.value)) {
        EXPECT_EQ(std::bit_cast<uint32_t>(s.GetFloat(e.key, floatDefault)), std::bit_cast<uint32_t>(*f));
    } else {
        EXPECT_EQ(s.GetFloat(e.key, floatDefault), floatDefault);
    }
    if (const std::string* str = std::get_if<std::string>(&e.value)) {
        EXPECT_EQ(s.GetString(e.key, stringDefault), *str);
    } else {
        EXPECT_EQ(s.GetString(e.key, stringDefault), stringDefault);
    }
}

// Edge values for each type. Keys have to be unique, because the test compares the number of
// stored keys with the number of cases. The text with a nul passes its length (6 + 1 + 5 = 12),
// since a plain literal would stop at the nul.
std::vector<PrefEntry> RoundTripCases() {
    return {
        {"int zero", 0},
        {"int negative", -1},
        {"int max", INT_MAX},
        {"int min", INT_MIN},
        {"float tenth", 0.1f},
        {"float negative zero", -0.0f},
        {"float denormal", std::numeric_limits<float>::denorm_min()},
        {"float max", std::numeric_limits<float>::max()},
        {"float infinity", -std::numeric_limits<float>::infinity()},
        {"float nan", std::numeric_limits<float>::quiet_NaN()},
        {"string empty", std::string()},
        {"string unicode", std::string("Très bien ✓ 車")},
        {"string with nul", std::string("before\0after", 12)},
        {"string long", std::string(200000, 'x')},
    };
}

TEST_F(SettingsStoreTest, ValuesRoundTripByTypeInMemoryAndOnDisk) {
    const std::vector<PrefEntry> cases = RoundTripCases();
    {
        SettingsStore store(dir.str());
        ASSERT_TRUE(store.persistent()) << logged;
        // All entries are written before the first is checked, so a write that disturbs another
        // key is noticed too.
        for (const PrefEntry& e : cases) Put(store, e);
        for (const PrefEntry& e : cases) ExpectHolds(store, e);
    }
    // The first store was closed at the end of its block, so these reads depend on the file alone.
    SettingsStore reopened(dir.str());
    for (const PrefEntry& e : cases) ExpectHolds(reopened, e);
    EXPECT_EQ(reopened.AllKeys().size(), cases.size());
    for (const PrefEntry& e : reopened.AllKeys()) {
        // Looked up by key, because the listing does not follow the order of the cases.
        auto it =
            std::find_if(cases.begin(), cases.end(), [&](const PrefEntry& c) { return c.key == e.key; });
        // Fatal, since the next line dereferences the iterator.
        ASSERT_NE(it, cases.end()) << e.key;
        EXPECT_EQ(e.type(), it->type()) << e.key;
    }
    // Nothing is said but the note on each key read as another type (ExpectHolds reads every key so).
    std::istringstream lines(logged);
    for (std::string line; std::getline(lines, line);)
        EXPECT_NE(line.find("and is read as"), std::string::npos) << line;
}

TEST_F(SettingsStoreTest, ReadingAKeyAsAnotherTypeGivesTheDefaultAndSaysSoOnce) {
    SettingsStore store = SettingsStore::InMemory();
    store.SetFloat("volume", 3.0f);
    EXPECT_EQ(store.GetInt("volume", -1), -1);
    // The repeated read has to give the default again without logging the note a second time.
    EXPECT_EQ(store.GetInt("volume", -1), -1);
    EXPECT_EQ(store.GetString("volume", "x"), "x");
    const std::string note = "key 'volume' holds a number and is read as a whole number; the default applies";
    EXPECT_NE(logged.find(note), std::string::npos) << logged;
    // The first and the last match share a position only when the note occurs exactly once.
    EXPECT_EQ(logged.find(note), logged.rfind(note)) << "said once per key";
}

// Rows another program (or a hand edit) left in the file: each one that cannot be read as the type its row
// declares reads as missing, and is named once when the file opens; never as some other number.
TEST_F(SettingsStoreTest, StoredValuesOfTheWrongKindReadAsMissingAndAreNamed) {
    { SettingsStore create(dir.str()); }
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(dir.db().c_str(), &db), SQLITE_OK);
    // The second column declares the type: 0 whole number, 1 float, 2 text. Cut to 32 bits,
    // 4294967296 (2^32) would read as 0 and 1099511627777 (2^40 + 1) as 1, both believable but
    // wrong. 1e300 is beyond the range of a float.
    ASSERT_EQ(sqlite3_exec(db,
                           "INSERT INTO prefs VALUES ('textInt', 0, 'abc'), ('nullInt', 0, NULL),"
                           " ('twoTo32', 0, 4294967296), ('twoTo40Plus1', 0, 1099511627777),"
                           " ('halfInt', 0, 7.5), ('hugeFloat', 1, 1e300), ('textFloat', 1, 'x'),"
                           " ('blobString', 2, x'00ff'), ('numberString', 2, 12),"
                           " ('wholeReal', 0, 7.0), ('intFloat', 1, 3), ('nanFloat', 1, NULL)",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    // Closed before the store opens, so that this connection cannot hold a lock on the file.
    sqlite3_close(db);
    SettingsStore store(dir.str());
    ASSERT_TRUE(store.persistent()) << logged;
    for (const char* key : {"textInt", "nullInt", "twoTo32", "twoTo40Plus1", "halfInt", "hugeFloat",
                            "textFloat", "blobString", "numberString"}) {
        SCOPED_TRACE(key);
        EXPECT_FALSE(store.HasKey(key));
        EXPECT_EQ(store.GetInt(key, -7), -7);
        EXPECT_EQ(store.GetFloat(key, -7.0f), -7.0f);
        EXPECT_EQ(store.GetString(key, "default"), "default");
        // The colon right after the key picks out the message given on opening. The note about a
        // read as another type has "holds" there instead.
        const std::string named = "key '" + std::string(key) + "':";
        EXPECT_NE(logged.find(named), std::string::npos) << logged;
        EXPECT_EQ(logged.find(named), logged.rfind(named)) << "named once";
    }
    EXPECT_NE(logged.find("key 'twoTo32': 4294967296 does not fit a whole-number setting"), std::string::npos)
        << logged;
    EXPECT_NE(logged.find("key 'textInt': holds text where a whole number was saved"), std::string::npos);
    // Values that are what their row says, in another storage class, read as they are.
    EXPECT_EQ(store.GetInt("wholeReal"), 7);
    EXPECT_EQ(store.GetFloat("intFloat"), 3.0f);
    // SQLite stores NaN as NULL, so NULL in a float row stands for NaN, while in an int row it
    // counts as missing.
    EXPECT_TRUE(std::isnan(store.GetFloat("nanFloat")));
    // Saving a key again replaces what could not be read.
    store.SetInt("textInt", 4);
    // The first store is still open here, so its write must have reached the file without a close
    // or a call to Save().
    SettingsStore reopened(dir.str());
    EXPECT_EQ(reopened.GetInt("textInt"), 4);
}

TEST_F(SettingsStoreTest, AnEmptySettingsFileIsSaid) {
    // SQLite takes a file of zero bytes for a new database. It is therefore not treated as
    // damaged, and the log line is the only hint that settings may have been lost.
    WriteFile(dir.db(), "");
    SettingsStore store(dir.str());
    EXPECT_TRUE(store.persistent()) << logged;
    EXPECT_NE(logged.find(dir.db().string() + "' is empty (0 bytes); starting from defaults"),
              std::string::npos)
        << logged;
}

TEST_F(SettingsStoreTest, MissingKeysGiveTheDefaults) {
    SettingsStore store = SettingsStore::InMemory();
    EXPECT_FALSE(store.HasKey("Coins"));
    EXPECT_EQ(store.GetInt("Coins"), 0);
    EXPECT_EQ(store.GetInt("Coins", 20000), 20000);
    EXPECT_EQ(store.GetFloat("MusicVolume"), 0.0f);
    EXPECT_EQ(store.GetFloat("MusicVolume", -10.0f), -10.0f);
    EXPECT_EQ(store.GetString("Name"), "");
    EXPECT_EQ(store.GetString("Name", "Player"), "Player");
}

TEST_F(SettingsStoreTest, ANewTypeReplacesTheOldOneAndSurvivesReopening) {
    {
        SettingsStore store(dir.str());
        store.SetInt("k", 5);
        store.SetString("k", "five");
        // The old whole number must be gone: separate slots per type would still return 5.
        EXPECT_EQ(store.GetInt("k", -1), -1);
        store.SetString("n", "12");  // text that looks like a number is still text
        EXPECT_EQ(store.GetInt("n", -1), -1);
        // 3.0 has no fraction, so after reopening only the declared type can tell it from the
        // whole number 3.
        store.SetFloat("f", 3.0f);
        EXPECT_EQ(store.GetInt("f", -1), -1);
    }
    SettingsStore reopened(dir.str());
    ExpectHolds(reopened, {"k", std::string("five")});
    ExpectHolds(reopened, {"n", std::string("12")});
    ExpectHolds(reopened, {"f", 3.0f});
}

TEST_F(SettingsStoreTest, KeysWithQuotesAndSqlAreStoredLiterally) {
    // Keys that would break or widen a statement if they were pasted into SQL text. The last two
    // differ only after their nul, so a key cut off at the nul would merge both into "nul".
    const std::vector<std::string> keys = {
        "'; DROP TABLE prefs; --",  "\"quoted\"", "a'b", "%",           "_",
        "key with spaces",          "",           "?1",  "currentGun2", std::string("nul\0key", 7),
        std::string("nul\0kez", 7),
    };
    {
        SettingsStore store(dir.str());
        // An ordinary key whose survival shows that the DROP TABLE text was stored and not run.
        store.SetInt("sentinel", 1);
        for (const std::string& k : keys) store.SetString(k, "value of " + k);
    }
    SettingsStore reopened(dir.str());
    std::vector<std::string> stored;
    for (const PrefEntry& e : reopened.AllKeys()) stored.push_back(e.key);
    std::vector<std::string> expected = keys;
    expected.push_back("sentinel");
    // The listing comes sorted by key, so the expected keys are sorted before the comparison.
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(stored, expected);
    for (const std::string& k : keys) EXPECT_EQ(reopened.GetString(k), "value of " + k);
    EXPECT_EQ(reopened.GetInt("sentinel"), 1);
    // Taken as a LIKE pattern, this key would match the whole table.
    reopened.DeleteKey("%");  // no pattern matching: only that key goes
    EXPECT_EQ(reopened.AllKeys().size(), expected.size() - 1);
}

TEST_F(SettingsStoreTest, DeleteKeyAndDeleteAllReachTheFile) {
    {
        SettingsStore store(dir.str());
        store.SetInt("a", 1);
        store.SetFloat("b", 2.0f);
        store.SetString("c", "3");
        store.DeleteKey("b");
        // Deleting a key that was never set does nothing.
        store.DeleteKey("never set");
        EXPECT_FALSE(store.HasKey("b"));
        EXPECT_EQ(store.GetFloat("b", -1.0f), -1.0f);
    }
    {
        SettingsStore store(dir.str());
        EXPECT_TRUE(store.HasKey("a"));
        EXPECT_FALSE(store.HasKey("b"));
        EXPECT_TRUE(store.HasKey("c"));
        store.DeleteAll();
        EXPECT_TRUE(store.AllKeys().empty());
        store.SetInt("after", 7);  // usable after clearing
    }
    SettingsStore store(dir.str());
    // One key left means that the earlier ones were removed from the file as well, not only from
    // the first store's memory.
    ASSERT_EQ(store.AllKeys().size(), 1u);
    EXPECT_EQ(store.GetInt("after"), 7);
}

TEST_F(SettingsStoreTest, InMemoryStoresWriteNothingToDisk) {
    const auto cwd = std::filesystem::current_path();
    // A file created under a relative path would now land in the temporary folder, where the
    // listing below would show it.
    std::filesystem::current_path(dir.path);
    {
        SettingsStore memory = SettingsStore::InMemory();
        SettingsStore noFolder("");
        for (SettingsStore* s : {&memory, &noFolder}) {
            EXPECT_FALSE(s->persistent());
            EXPECT_EQ(s->path(), "");
            s->SetInt("Coins", 5);
            s->SetString("Name", "x");
            s->DeleteKey("Name");
            // With nothing to write to, Save() does nothing and logs nothing, as the empty log at
            // the end confirms.
            s->Save();
            EXPECT_EQ(s->GetInt("Coins"), 5);
        }
        EXPECT_EQ(memory.GetInt("Coins"), 5);
    }
    // The working directory belongs to the whole process. It is restored before the temporary
    // folder goes away and before other tests run.
    std::filesystem::current_path(cwd);
    EXPECT_TRUE(dir.Names().empty());
    EXPECT_EQ(logged, "");
}

// ---- durability ----------------------------------------------------------------------------------------

enum class ChildEnd { Exit, Kill };

// Runs its test once for each way the child can end.
class SettingsStoreDurability : public SettingsStoreTest, public ::testing::WithParamInterface<ChildEnd> {};

TEST_P(SettingsStoreDurability, AWriteSurvivesTheProcessDyingRightAfterIt) {
    // The child works on the same folder as the parent and must leave through _exit or a signal.
    // Returning would run the rest of the test and the fixture's teardown a second time.
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        // No destructors, no atexit: whatever is not on disk when Set returns is lost.
        SettingsStore store(dir.str());
        // A code of its own separates a store that never opened its file from one that lost data.
        if (!store.persistent()) _exit(3);
        store.SetInt("Coins", 20500);
        store.SetFloat("MusicVolume", -10.0f);
        store.SetString("Name", "Ann");
        // Writes the first key again, so the parent also learns that the last value wins: 20600,
        // not 20500.
        store.SetInt("Coins", 20600);
        // SIGKILL cannot be caught, so no handler gets a chance to finish a write.
        if (GetParam() == ChildEnd::Kill) raise(SIGKILL);
        _exit(0);
    }
    int status = 0;
    // Waiting makes sure that the child is dead and its file locks are released before the parent
    // opens the store.
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    if (GetParam() == ChildEnd::Kill) {
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
    } else {
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    }
    SettingsStore reopened(dir.str());
    EXPECT_EQ(reopened.GetInt("Coins"), 20600);
    EXPECT_EQ(reopened.GetFloat("MusicVolume"), -10.0f);
    EXPECT_EQ(reopened.GetString("Name"), "Ann");
    // Only the parent's messages are seen here, as the child wrote to its own copy of the string.
    // Opening after a sudden end must not report damage or a lock.
    EXPECT_EQ(logged, "");
}

INSTANTIATE_TEST_SUITE_P(ChildEnds, SettingsStoreDurability,
                         ::testing::Values(ChildEnd::Exit, ChildEnd::Kill),
                         [](const auto& test) { return test.param == ChildEnd::Exit ? "Exit" : "Kill"; });

// A write that fails (here: the file may not grow) keeps the value for the session, logs, and is written
// by the next change once the disk takes writes again.
TEST_F(SettingsStoreTest, AFailedWriteIsKeptAndRetried) {
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        // Going over the file size limit raises SIGXFSZ, which ends the process by default. With
        // the signal ignored, the write returns an error that the store can handle.
        signal(SIGXFSZ, SIG_IGN);
        std::string childLog;
        Log::SetCapture(&childLog);
        SettingsStore store(dir.str());
        // Written before the limit applies, so the later failure hits a database that already
        // works.
        store.SetInt("a", 1);
        // Only the soft limit drops to 64 KiB. The hard limit stays unlimited, because otherwise
        // an ordinary process could not raise the soft one again below.
        rlimit small{64 * 1024, RLIM_INFINITY};
        if (setrlimit(RLIMIT_FSIZE, &small) != 0) _exit(10);
        // 1 MiB of text cannot fit under the 64 KiB limit.
        const std::string big(1 << 20, 'x');
        store.SetString("big", big);
        // The failed value must still be served for the session. The exit codes 10 to 13 tell the
        // parent which step went wrong.
        if (store.GetString("big") != big) _exit(11);
        if (childLog.find("could not save 'big'") == std::string::npos) _exit(12);
        store.SetInt("during", 2);  // still failing: logged once only
        // The second search starts one character after the first hit, so any match means that the
        // failure was logged twice.
        if (childLog.find("could not save", childLog.find("could not save") + 1) != std::string::npos)
            _exit(13);
        rlimit unlimited{RLIM_INFINITY, RLIM_INFINITY};
        setrlimit(RLIMIT_FSIZE, &unlimited);
        // This single call has to write the two waiting values along with its own, because _exit
        // runs no destructor that could do it later.
        store.SetInt("after", 3);
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status)) << status;
    ASSERT_EQ(WEXITSTATUS(status), 0);
    SettingsStore reopened(dir.str());
    EXPECT_EQ(reopened.GetInt("a"), 1);
    EXPECT_EQ(reopened.GetString("big").size(), 1u << 20);
    EXPECT_EQ(reopened.GetInt("during"), 2);
    EXPECT_EQ(reopened.GetInt("after"), 3);
}

// ---- damaged, locked and unwritable files --------------------------------------------------------------

bool EndsWith(const std::string& s, const std::string& end) {
    // The length is compared first, since the unsigned subtraction would wrap around for a string
    // shorter than the ending.
    return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

// Databases set aside under `prefix`, without their -wal/-shm/-journal companions.
std::vector<std::string> NamesStartingWith(const TempDir& dir, const std::string& prefix) {
    std::vector<std::string> out;
    // A search backwards from position 0 can match only at the start, which makes it a prefix
    // test.
    for (const std::string& n : dir.Names())
        if (n.rfind(prefix, 0) == 0 && !EndsWith(n, "-wal") && !EndsWith(n, "-shm") &&
            !EndsWith(n, "-journal"))
            out.push_back(n);
    std::sort(out.begin(), out.end());
    return out;
}

struct Damage {
    // Becomes part of the generated test name, so it may hold only letters and digits and must be
    // unique in the table.
    const char* name;
    void (*apply)(const TempDir& dir);
};

// Yields the same bytes on each run: a generator with a fixed seed whose unsigned arithmetic wraps
// at 2^32. The top byte is used because the low bits of such a generator repeat quickly. The first
// step gives x = 3554416254, and 3554416254 >> 24 = 211 is the first byte.
std::string Garbage(size_t n) {
    std::string s(n, '\0');
    uint32_t x = 12345;
    for (char& c : s) c = static_cast<char>((x = x * 1103515245u + 12345u) >> 24);
    return s;
}

const Damage kDamages[] = {
    {"GarbageBytes", [](const TempDir& d) { WriteFile(d.db(), Garbage(16384)); }},
    {"TextFile", [](const TempDir& d) { WriteFile(d.db(), "these are my settings\n"); }},
    {"CorruptPages",
     [](const TempDir& d) {
         {
             // The store sits in its own block, so it is closed and the file complete before the
             // bytes are read. 400 entries are enough to fill several pages.
             SettingsStore store(d.str());
             for (int i = 0; i < 400; ++i) store.SetString("key" + std::to_string(i), std::string(40, 'v'));
         }
         std::string bytes = ReadFile(d.db());
         // Makes sure that page 2 exists and that more pages follow it, so the replacement stays
         // inside the file and does not change its length.
         ASSERT_GT(bytes.size(), 3u * 4096);
         std::string junk = Garbage(4096);
         // Pages are 4096 bytes and count from 1, so page 2 starts at offset 4096. Page 1 with the
         // file header stays intact: the file still looks like a database, and the damage shows
         // only when its content is read.
         bytes.replace(4096, 4096, junk);  // all of page 2
         WriteFile(d.db(), bytes);
     }},
};

class SettingsStoreDamage : public SettingsStoreTest, public ::testing::WithParamInterface<Damage> {};

TEST_P(SettingsStoreDamage, TheFileIsSetAsideAndTheStoreStartsEmptyAndUsable) {
    GetParam().apply(dir);
    // Taken before the store opens, because opening moves the file away from this path.
    const std::string damagedBytes = ReadFile(dir.db());
    {
        SettingsStore store(dir.str());
        EXPECT_TRUE(store.persistent());
        EXPECT_TRUE(store.AllKeys().empty());
        EXPECT_NE(logged.find(dir.db().string()), std::string::npos) << logged;
        EXPECT_NE(logged.find("damaged"), std::string::npos) << logged;
        store.SetInt("Coins", 20000);
    }
    const std::vector<std::string> aside = NamesStartingWith(dir, "prefs.sqlite.damaged-");
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_NE(logged.find(aside[0]), std::string::npos) << logged;
    // The damaged file is kept byte for byte, so its content can still be examined or recovered.
    EXPECT_EQ(ReadFile(dir.path / aside[0]), damagedBytes);
    // Proves that the replacement is a real database on disk and not just a working store in
    // memory.
    SettingsStore reopened(dir.str());
    EXPECT_EQ(reopened.GetInt("Coins"), 20000);
}

INSTANTIATE_TEST_SUITE_P(Damages, SettingsStoreDamage, ::testing::ValuesIn(kDamages),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(SettingsStoreTest, AFileLockedByAnotherProgramIsSetAside) {
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(dir.db().c_str(), &other), SQLITE_OK);
    // CREATE TABLE commits by itself. The exclusive transaction then keeps other connections out,
    // and its uncommitted insert leaves a journal file next to the database.
    ASSERT_EQ(sqlite3_exec(other, "CREATE TABLE mine(x); BEGIN EXCLUSIVE; INSERT INTO mine VALUES(1);",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    {
        SettingsStore store(dir.str());
        EXPECT_TRUE(store.persistent());
        EXPECT_NE(logged.find("locked"), std::string::npos) << logged;
        store.SetInt("Coins", 1);
    }
    const std::vector<std::string> aside = NamesStartingWith(dir, "prefs.sqlite.locked-");
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_TRUE(std::filesystem::exists(dir.path / (aside[0] + "-journal")));  // moved along with it
    // SQLite finds a journal by the database's name. One left here would be taken for the new
    // database's own and could be rolled back into it.
    EXPECT_FALSE(std::filesystem::exists(dir.path / "prefs.sqlite-journal"));
    // Neither the other program's open transaction nor its journal may end up in the new file.
    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    SettingsStore reopened(dir.str());
    EXPECT_EQ(reopened.GetInt("Coins"), 1);
    EXPECT_EQ(reopened.AllKeys().size(), 1u);
}

struct Unwritable {
    const char* name;
    // A plain function pointer, so the lambdas in the table cannot capture anything and get the
    // test's folder as an argument.
    std::string (*prepare)(const TempDir& dir);  // returns the data folder to open
};

// In the first case a regular file stands where a parent folder is needed, in the second a folder
// has taken the database's name. Neither depends on permission bits, which root would bypass.
const Unwritable kUnwritables[] = {
    {"FolderUnderAFile",
     [](const TempDir& d) {
         WriteFile(d.path / "file", "x");
         return (d.path / "file" / "data").string();
     }},
    {"DatabaseNameIsAFolder",
     [](const TempDir& d) {
         std::filesystem::create_directory(d.db());
         return d.str();
     }},
};

class SettingsStoreUnwritable : public SettingsStoreTest, public ::testing::WithParamInterface<Unwritable> {};

TEST_P(SettingsStoreUnwritable, TheStoreRunsInMemoryAndSaysWhy) {
    const std::string folder = GetParam().prepare(dir);
    // Listed after the preparation, so that only changes made by the store can show up as a
    // difference.
    const auto before = dir.Names();
    SettingsStore store(folder);
    EXPECT_FALSE(store.persistent());
    EXPECT_EQ(store.path(), "");
    // The message has to name the folder, as path() is empty for a store in memory and cannot tell
    // where the problem lies.
    EXPECT_NE(logged.find(folder), std::string::npos) << logged;
    EXPECT_NE(logged.find("in memory"), std::string::npos) << logged;
    store.SetInt("Coins", 3);
    EXPECT_EQ(store.GetInt("Coins"), 3);
    EXPECT_EQ(dir.Names(), before);  // nothing renamed or created
}

INSTANTIATE_TEST_SUITE_P(Unwritables, SettingsStoreUnwritable, ::testing::ValuesIn(kUnwritables),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
