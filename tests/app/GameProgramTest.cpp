// The `game` program run as a player or a test harness runs it: a child process with options, checked by
// its exit status, what it prints and the report it writes.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/storage/SettingsStore.h"
#include "tests/support/Skip.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

// A file that cannot be opened gives an empty string, not an error. Binary mode keeps the bytes
// exact for the test that compares two reports.
std::string ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The command goes through a shell, where nothing is special inside single quotes except the quote
// itself. That one is written by closing, escaping and reopening, so it's becomes 'it'\''s'.
std::string Quote(const std::string& s) {
    std::string out = "'";
    for (char c : s) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

// A status of -1 means that the child did not exit normally, which no test here takes for an
// expected exit code.
struct Outcome {
    int status = -1;
    std::string out, err;
};

// Each test gets its own temporary folder, which holds its inputs, reports, captured output and
// default data folders. Game builds one shell command, waits for it to finish and returns what the
// child left behind.
class GameProgram : public ::testing::Test {
protected:
    fs::path dir;

    void SetUp() override {
#ifndef OPENCITY_GAME_BINARY
        OPENCITY_SKIP("the game binary's path is not known to this build");
#endif
        std::string tmpl = (fs::temp_directory_path() / "opencity-app-XXXXXX").string();
        // mkdtemp replaces the X characters in the buffer it is given, so it needs a writable
        // string and not a literal.
        dir = mkdtemp(tmpl.data());
    }
    void TearDown() override {
        std::error_code ec;
        // dir is still empty when SetUp ended before making a folder. The error code overload
        // keeps a failed removal from throwing during clean-up.
        if (!dir.empty()) fs::remove_all(dir, ec);
    }

    std::string Path(const std::string& name) const { return (dir / name).string(); }
    std::string Write(const std::string& name, const std::string& text) const {
        // The unnamed stream is destroyed at the end of this statement, which closes the file, so
        // its text is written out before a child process reads it.
        std::ofstream(dir / name) << text;
        return Path(name);
    }
    static std::string FixtureAssets() { return std::string(OPENCITY_TEST_FIXTURES) + "/app/assets"; }

    /// Runs the game headless with a data folder of its own (unless the arguments name one).
    Outcome Game(std::vector<std::string> args, const std::string& assets = "") {
        // Without the display variables the child finds no desktop to connect to, even when the
        // tests run inside one. The order matters to env: first its options, then assignments such
        // as OPENCITY_ASSETS, then the program.
        std::string cmd = "env -u DISPLAY -u WAYLAND_DISPLAY";
        if (!assets.empty()) cmd += " OPENCITY_ASSETS=" + Quote(assets);
#ifdef OPENCITY_GAME_BINARY
        cmd += " " + Quote(OPENCITY_GAME_BINARY);
#endif
        bool hasDataDir = false;
        for (const auto& a : args) hasDataDir = hasDataDir || a == "--data-dir";
        if (!hasDataDir) {
            args.push_back("--data-dir");
            // The number goes up with each run that gets a default folder, so two runs in one test
            // use data1 and data2 and neither sees the other's saves.
            args.push_back(Path("data" + std::to_string(++runs_)));
        }
        for (const auto& a : args) cmd += " " + Quote(a);
        // Every run writes to the same two files, so their text is copied into the Outcome before
        // the next run can overwrite it.
        cmd += " >" + Quote(Path("out.txt")) + " 2>" + Quote(Path("err.txt"));
        Outcome r;
        int raw = std::system(cmd.c_str());
        // std::system returns a wait status, not the exit code itself, and WEXITSTATUS has a
        // meaning only when WIFEXITED is true.
        r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        r.out = ReadFile(dir / "out.txt");
        r.err = ReadFile(dir / "err.txt");
        return r;
    }
    // A missing or malformed report makes the parse throw, which fails the test that asked for it.
    Json Report(const std::string& name = "r.json") const { return Json::parse(ReadFile(dir / name)); }

private:
    int runs_ = 0;
};

TEST_F(GameProgram, AHeadlessRunWritesTheEndStateReport) {
    Outcome r = Game({"--headless", "--scene", "Demo", "--seconds", "1", "--report", Path("r.json"),
                      "--data-dir", Path("fresh/data")});
    ASSERT_EQ(r.status, 0) << r.err;
    Json rep = Report();
    std::vector<std::string> keys;
    for (auto it = rep.begin(); it != rep.end(); ++it) keys.push_back(it.key());
    for (const char* k : {"scene", "frames", "time", "unscaledTime", "timeScale", "objects", "prefs", "ui",
                          "player", "errors", "warnings", "persistentStore"})
        EXPECT_TRUE(rep.contains(k)) << k;
    EXPECT_EQ(rep["scene"], "Demo");
    // One second is 60 frames because no --dt is given, which fixes the default step at 1/60 s.
    EXPECT_EQ(rep["frames"], 60);
    EXPECT_NEAR(rep["time"].get<double>(), 1.0, 1e-4);
    EXPECT_NEAR(rep["unscaledTime"].get<double>(), 1.0, 1e-4);
    EXPECT_EQ(rep["timeScale"], 1.0);
    EXPECT_GE(rep["objects"].get<int>(), 1);
    EXPECT_TRUE(rep["prefs"].is_object());
    EXPECT_TRUE(rep["ui"].is_array());
    ASSERT_TRUE(rep["player"].is_object());
    EXPECT_EQ(rep["player"]["position"].size(), 3u);
    EXPECT_TRUE(rep["player"].contains("state"));
    EXPECT_TRUE(rep["player"].contains("health"));
    EXPECT_EQ(rep["errors"], 0) << r.out << r.err;
    EXPECT_EQ(rep["persistentStore"], true);
    EXPECT_TRUE(fs::is_directory(dir / "fresh" / "data"));  // created, parents too
}

TEST_F(GameProgram, RunLengthComesFromFramesSecondsOrTheScript) {
    struct Case {
        std::vector<std::string> args;
        int frames;
        double time;
    };
    // Quitting at 0.5 s is frame 30 at the default step, so the two cases with this script expect
    // 30 frames whether or not a longer length is given.
    std::string quit = Write("quit.json", R"([{"at": 0.5, "quit": true}])");
    // The expected times follow from frames times step: 7 frames at 1/60 s are about 0.117 s, and
    // 10 frames at 0.1 s are 1 s.
    const std::vector<Case> cases = {
        {{"--frames", "7"}, 7, 7.0 / 60.0},
        {{"--seconds", "1", "--dt", "0.1"}, 10, 1.0},
        {{"--seconds", "5", "--input", quit}, 30, 0.5},
        {{"--input", quit}, 30, 0.5},  // no length: until the game quits
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args[0] + " " + c.args[1]);
        std::vector<std::string> args = {"--headless", "--report", Path("r.json")};
        args.insert(args.end(), c.args.begin(), c.args.end());
        Outcome r = Game(args);
        // Each case reuses r.json, so a failed run must stop the test here; otherwise the report
        // of the case before could be read as this one's.
        ASSERT_EQ(r.status, 0) << r.err;
        Json rep = Report();
        EXPECT_EQ(rep["frames"], c.frames);
        EXPECT_NEAR(rep["unscaledTime"].get<double>(), c.time, 1e-4);
    }
}

TEST_F(GameProgram, TheFirstSceneIsStartupWhenTheGameHasOne) {
    Outcome r = Game({"--headless", "--frames", "2", "--report", Path("r.json")}, FixtureAssets());
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(Report()["scene"], "Startup");
    EXPECT_TRUE(Report()["player"].is_null());  // nobody tagged "Player" there

    // The second run does without the fixture assets and asks for the demo by its option, showing
    // that the start scene is not fixed to Startup.
    r = Game({"--headless", "--demo", "--frames", "2", "--report", Path("r.json")});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(Report()["scene"], "Demo");
}

TEST_F(GameProgram, AnUnknownSceneStopsTheStartNamingItAndTheScenesThere) {
    Outcome r = Game({"--headless", "--frames", "1", "--scene", "Nowhere", "--report", Path("r.json")},
                     FixtureAssets());
    EXPECT_EQ(r.status, 1);
    // The message lists the scenes of the fixture folder, so adding a scene there changes the text
    // expected here.
    EXPECT_NE(r.err.find("no scene named \"Nowhere\" (scenes: Broken, Startup)"), std::string::npos) << r.err;
    EXPECT_FALSE(fs::exists(dir / "r.json"));
}

TEST_F(GameProgram, ASceneThatDoesNotLoadStopsTheStart) {
    // Broken is a scene the game can list, as the test above shows, so this start gets past the
    // name check and fails on loading.
    Outcome r = Game({"--headless", "--frames", "1", "--scene", "Broken"}, FixtureAssets());
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("the scene \"Broken\" did not load"), std::string::npos) << r.err;
}

TEST_F(GameProgram, BadInputFilesAreRejectedBeforeTheRunStarts) {
    struct Case {
        const char* text;
        const char* message;
    };
    // The path in a message points to the bad entry, counted from zero: /1/at is the "at" of the
    // second action. 1e999 is well-formed as text but too large for a double, so the parser
    // refuses it and it shares the message for broken JSON.
    const std::vector<Case> cases = {
        {R"([{"at": 1, "press": "Jump"}, {"at": "later", "press": "Jump"}])",
         "in.json: /1/at: expected seconds >= 0"},
        {R"([{"at": 1, "key": "Spacebar"}])", "in.json: /0/key: \"Spacebar\" is not a key name"},
        {R"({"at": 1})", "in.json: expected an array of timed actions"},
        {R"([{"at": 1, "press": "Jump")", "in.json: not valid JSON"},
        {R"([{"at": 1e999, "press": "Jump"}])", "in.json: not valid JSON"},
        {R"([{"at": 1, "press": "Jmup"}])", "in.json: /0/press: no input named \"Jmup\" in the bindings"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string file = Write("in.json", c.text);
        Outcome r = Game({"--headless", "--seconds", "1", "--input", file, "--report", Path("bad-r.json")});
        EXPECT_EQ(r.status, 1);
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
        // No case may write this report, so its absence after each one shows that the run did not
        // get as far as its end.
        EXPECT_FALSE(fs::exists(dir / "bad-r.json"));
    }
    Outcome r = Game({"--headless", "--seconds", "1", "--input", Path("missing.json")});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("missing.json: no such file"), std::string::npos) << r.err;
    // A folder can be found at the given path but not read as a file, so it has a message of its
    // own, different from that of a missing file.
    fs::create_directories(dir / "folder.json");
    r = Game({"--headless", "--seconds", "1", "--input", Path("folder.json")});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("folder.json: is a folder, not a file"), std::string::npos) << r.err;
}

TEST_F(GameProgram, BrokenAssetFoldersStopTheStartNamingTheFile) {
    // The first folder has a scene but no ProjectSettings.json. The second is a full copy of the
    // fixtures plus a directory named like a scene file, so only opening that scene can fail.
    const fs::path noSettings = dir / "no-settings", folderScene = dir / "folder-scene";
    fs::create_directories(noSettings / "scenes");
    fs::copy(FixtureAssets() + "/scenes/Startup.json", noSettings / "scenes");
    fs::copy(FixtureAssets(), folderScene, fs::copy_options::recursive);
    fs::create_directories(folderScene / "scenes" / "Folder.json");
    struct Case {
        fs::path assets;
        std::vector<std::string> args;
        std::string message;
    };
    const std::vector<Case> cases = {
        {noSettings, {}, (noSettings / "ProjectSettings.json").string() + ": no such file"},
        {dir / "nowhere", {}, (dir / "nowhere").string() + ": the asset folder is missing"},
        {folderScene, {"--scene", "Folder"}, "Folder.json: is a folder, not a file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        std::vector<std::string> args = {"--headless", "--frames", "1"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        Outcome r = Game(args, c.assets.string());
        EXPECT_EQ(r.status, 1);
        // The two streams are searched together, so the test does not depend on which one carries
        // the message.
        EXPECT_NE((r.out + r.err).find(c.message), std::string::npos) << r.out << r.err;
    }
}

TEST_F(GameProgram, ASavedTextThatIsNotUtf8StillGivesAReport) {
    {
        // The inner block ends the store's life before the child process opens the same data
        // folder.
        engine::SettingsStore store(Path("data"));
        // Neither byte is valid UTF-8 here: \xe9 would have to be followed by continuation bytes
        // but meets a space, and \xff does not occur in UTF-8 at all. JSON text has to be UTF-8,
        // so the report cannot carry them as they are.
        store.SetString("nickname", std::string("caf\xe9 \xff"));
    }
    Outcome r = Game({"--headless", "--frames", "1", "--scene", "Demo", "--report", Path("r.json"),
                      "--data-dir", Path("data")});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(Report()["prefs"]["nickname"], "caf\xef\xbf\xbd \xef\xbf\xbd");  // each bad byte as U+FFFD
}

TEST_F(GameProgram, ADataFolderThatCannotBeMadeStopsTheStart) {
    // The parent of the requested folder is a regular file, so no directory can be created beneath
    // it, whatever the user's permissions.
    Write("plain-file", "x");
    Outcome r = Game({"--headless", "--frames", "1", "--data-dir", Path("plain-file/data")});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("the data folder " + Path("plain-file/data") + " cannot be created"),
              std::string::npos)
        << r.err;
}

TEST_F(GameProgram, TheSameSeedInputAndStartingDataGiveTheSameReport) {
    std::string script = std::string(OPENCITY_TEST_FIXTURES) + "/app/play.json";
    // No --data-dir is given, so Game starts each run on a new data folder of its own, and both
    // begin from the same state.
    std::vector<std::string> args = {"--headless", "--seconds", "3", "--seed", "42", "--input", script};
    auto a = args, b = args;
    a.insert(a.end(), {"--report", Path("a.json")});
    b.insert(b.end(), {"--report", Path("b.json")});
    ASSERT_EQ(Game(a).status, 0);
    ASSERT_EQ(Game(b).status, 0);
    // The comparison is of bytes, not of parsed values. Anything that differs between runs, such
    // as the data folder's path or the time of day, would break it if it were added to the report.
    EXPECT_EQ(ReadFile(dir / "a.json"), ReadFile(dir / "b.json"));
    // 1.5 s at 60 frames a second is 90 frames; the full 3 s would have been 180.
    EXPECT_EQ(Report("a.json")["frames"], 90);  // the script quits at 1.5 s
}

TEST_F(GameProgram, HelpListsEveryOption) {
    Outcome r = Game({"--help"});
    EXPECT_EQ(r.status, 0);
    // This list is kept by hand, so a new option is checked only once it has been added here.
    for (const char* o : {"--headless", "--seconds", "--frames", "--dt", "--data-dir", "--scene", "--input",
                          "--report", "--seed", "--memory-mb", "--log-level", "--dev", "--offline",
                          "--screenshot", "--screenshot-at", "--demo", "--help"})
        EXPECT_NE(r.out.find(o), std::string::npos) << o;
    EXPECT_NE(r.out.find("OPENCITY_ASSETS=DIR"), std::string::npos)
        << "how to play from another asset folder";
}

TEST_F(GameProgram, ABadCommandLineIsRefused) {
    // These are refused for different reasons: two run lengths at once, a level that is not known,
    // a step of zero, and an option that does not exist. Only the status and a non-empty error
    // text are required.
    for (std::vector<std::string> args : std::vector<std::vector<std::string>>{
             {"--frames", "2", "--seconds", "1"}, {"--log-level", "loud"}, {"--dt", "0"}, {"--bogus"}}) {
        SCOPED_TRACE(args[0]);
        Outcome r = Game(args);
        EXPECT_EQ(r.status, 1);
        EXPECT_FALSE(r.err.empty());
    }
    // A number that is not one, or is out of its range, says so in words the way it was typed; numbers
    // that would run forever or end at once without a word are among them.
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    // In the last case each number is within its own range, but 900000 s at 0.0001 s a frame is
    // 9,000,000,000 frames, above the 2147483647 that --frames accepts. It is the combination that
    // has to be refused.
    const std::vector<Case> numbers = {
        {{"--seconds", "abc"}, "--seconds: expected a number of seconds from 0 to 1000000, got \"abc\""},
        {{"--frames", "2.5"}, "expected a whole number of frames from 0 to 2147483647, got \"2.5\""},
        {{"--dt", "-1"}, "expected a number of seconds from 0.0001 to 1, got \"-1\""},
        {{"--seconds", "nan"}, "--seconds: expected a number of seconds from 0 to 1000000, got \"nan\""},
        {{"--seconds", "inf"}, "--seconds: expected a number of seconds from 0 to 1000000, got \"inf\""},
        {{"--seconds", "1e10"}, "--seconds: expected a number of seconds from 0 to 1000000, got \"1e10\""},
        {{"--dt", "1e-30"}, "--dt: expected a number of seconds from 0.0001 to 1, got \"1e-30\""},
        {{"--dt", "nan"}, "--dt: expected a number of seconds from 0.0001 to 1, got \"nan\""},
        {{"--screenshot-at", "nan"},
         "--screenshot-at: expected a number of seconds from 0 to 1000000, got \"nan\""},
        {{"--seconds", "900000", "--dt", "0.0001"}, "--seconds 900000 at --dt 0.0001 needs more than"},
    };
    for (const Case& c : numbers) {
        SCOPED_TRACE(c.message);
        std::vector<std::string> args = {"--headless"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        Outcome r = Game(args);
        EXPECT_EQ(r.status, 1);
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
        // The limit keeps the answer to a line or two, so an error followed by the whole option
        // list would fail.
        EXPECT_LT(r.err.size(), 200u) << "short enough to read";
    }
}

}  // namespace
