// The whole program, headless: start-up consent gate -> main menu -> gameplay, then a second run with the
// same data folder, which must not ask again.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include <unistd.h>

namespace fs = std::filesystem;
using Json = nlohmann::json;

namespace {

std::string GameBinary() {
#ifdef OPENCITY_GAME_BINARY
    return OPENCITY_GAME_BINARY;
#else
    // <build>/tests/<test> -> <build>/app/game
    return (fs::canonical("/proc/self/exe").parent_path().parent_path() / "app" / "game").string();
#endif
}

std::string Quote(const std::string& s) { return "'" + s + "'"; }

class StartupToGamePlay : public ::testing::Test {
protected:
    fs::path dir;
    void SetUp() override {
        if (!fs::exists(GameBinary())) GTEST_SKIP() << "the game program is not built at " << GameBinary();
        dir = fs::temp_directory_path() / ("opencity-e2e-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override {
        if (!dir.empty()) fs::remove_all(dir);
    }
    /// Runs the program headless and returns its report ("" and a failure when it cannot run).
    Json Run(const std::string& name, float seconds, const std::string& input) {
        const fs::path report = dir / (name + ".json");
        std::string cmd = Quote(GameBinary()) + " --headless --seconds " + std::to_string(seconds) +
                          " --data-dir " + Quote((dir / "data").string()) + " --report " + Quote(report.string()) +
                          " --log-level warning";
        if (!input.empty()) cmd += " --input " + Quote(input);
        cmd += " > " + Quote((dir / (name + ".log")).string()) + " 2>&1";
        const int status = std::system(cmd.c_str());
        std::ifstream log(dir / (name + ".log"));
        std::string output((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
        EXPECT_EQ(status, 0) << cmd << "\n" << output;
        std::ifstream in(report);
        if (!in) {
            ADD_FAILURE() << "no report from: " << cmd << "\n" << output;
            return Json();
        }
        return Json::parse(in, nullptr, false);
    }
    static bool ListsButton(const Json& report, const std::string& path) {
        if (!report.contains("ui") || !report["ui"].is_array()) return false;
        for (const Json& b : report["ui"])
            if (b.is_object() && b.value("path", "") == path) return true;
        return false;
    }
};

TEST_F(StartupToGamePlay, ConsentYesThenPlayEndsInGamePlayAndIsNotAskedAgain) {
    const std::string input = std::string(OPENCITY_SOURCE_DIR) + "/tests/fixtures/game/consent-yes.json";

    // Before any answer the panel waits and time stands still.
    Json asking = Run("asking", 1.0f, "");
    ASSERT_TRUE(asking.is_object());
    EXPECT_EQ(asking.value("scene", ""), "Startup");
    EXPECT_TRUE(ListsButton(asking, "StartupCanvas/ConsentPanel/YesButton")) << asking.dump(2);
    fs::remove_all(dir / "data");

    Json first = Run("first", 20.0f, input);
    ASSERT_TRUE(first.is_object());
    EXPECT_EQ(first.value("scene", ""), "GamePlay") << first.dump(2);
    ASSERT_TRUE(first.contains("prefs"));
    EXPECT_EQ(first["prefs"].value("IsConsentSetted", -1), 1);
    EXPECT_EQ(first["prefs"].value("ConsentValue", -1), 1);

    // Same data folder: no panel, and the loader leaves for the menu by itself.
    Json second = Run("second", 1.0f, "");
    ASSERT_TRUE(second.is_object());
    EXPECT_FALSE(ListsButton(second, "StartupCanvas/ConsentPanel/YesButton")) << second.dump(2);
    EXPECT_FALSE(ListsButton(second, "StartupCanvas/ConsentPanel/NoButton"));
    Json later = Run("later", 7.0f, "");
    ASSERT_TRUE(later.is_object());
    EXPECT_EQ(later.value("scene", ""), "MainMenu");
    EXPECT_TRUE(ListsButton(later, "MenuCanvas/MainMenuPanel/PlayButton")) << later.dump(2);
}

}  // namespace
