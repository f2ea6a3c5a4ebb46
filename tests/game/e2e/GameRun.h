#pragma once
// Runs the game program headless as a player would start it, with its own data folder, and reads the
// end-state report.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/storage/SettingsStore.h"
#include "tests/support/Skip.h"

namespace game_testing {

namespace fs = std::filesystem;
using Json = nlohmann::json;

inline std::string GameBinary() {
#ifdef OPENCITY_GAME_BINARY
    return OPENCITY_GAME_BINARY;
#else
    // <build>/tests/<test> -> <build>/app/game
    return (fs::canonical("/proc/self/exe").parent_path().parent_path() / "app" / "game").string();
#endif
}

inline std::string Quote(const std::string& s) { return "'" + s + "'"; }

class GameRun : public ::testing::Test {
protected:
    fs::path dir;
    void SetUp() override {
        if (!fs::exists(GameBinary())) OPENCITY_SKIP("the game program is not built at " << GameBinary());
        dir = fs::temp_directory_path() / ("opencity-e2e-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override {
        if (!dir.empty()) fs::remove_all(dir);
    }
    /// Runs the program headless (`options` such as "--scene GamePlay" added) and returns its report (null
    /// and a failure when it cannot run). The log of the run is `log`.
    Json Run(const std::string& name, float seconds, const std::string& input,
             const std::string& options = {}) {
        const fs::path report = dir / (name + ".json");
        std::string cmd = Quote(GameBinary()) + " --headless --seconds " + std::to_string(seconds) +
                          " --data-dir " + Quote((dir / "data").string()) + " --report " +
                          Quote(report.string()) + " --log-level warning";
        if (!options.empty()) cmd += " " + options;
        if (!input.empty()) cmd += " --input " + Quote(input);
        cmd += " > " + Quote((dir / (name + ".log")).string()) + " 2>&1";
        const int status = std::system(cmd.c_str());
        std::ifstream logFile(dir / (name + ".log"));
        log.assign((std::istreambuf_iterator<char>(logFile)), std::istreambuf_iterator<char>());
        EXPECT_EQ(status, 0) << cmd << "\n" << log;
        std::ifstream in(report);
        if (!in) {
            ADD_FAILURE() << "no report from: " << cmd << "\n" << log;
            return Json();
        }
        return Json::parse(in, nullptr, false);
    }
    /// Writes saved values into the run's data folder before a Run, as an earlier session would have.
    void SavePrefs(std::initializer_list<std::pair<std::string, int>> values) {
        fs::create_directories(dir / "data");
        engine::SettingsStore store((dir / "data").string());
        for (const auto& [key, value] : values) store.SetInt(key, value);
        store.Save();
    }
    static bool ListsButton(const Json& report, const std::string& path) {
        if (!report.contains("ui") || !report["ui"].is_array()) return false;
        for (const Json& b : report["ui"])
            if (b.is_object() && b.value("path", "") == path) return true;
        return false;
    }
    std::string log;
};

}  // namespace game_testing
