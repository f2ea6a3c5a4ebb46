// The program, headless, in the gameplay scene with scripted input (tests/fixtures/game/web-climb-roof.json):
// the player throws the web at the office block north of the park, is pulled to it, climbs to its roof,
// steps over the top, walks off the far edge and glides down; the report shows the roof reached.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

namespace fs = std::filesystem;
using Json = nlohmann::json;

namespace {

std::string GameBinary() {
#ifdef OPENCITY_GAME_BINARY
    return OPENCITY_GAME_BINARY;
#else
    return (fs::canonical("/proc/self/exe").parent_path().parent_path() / "app" / "game").string();
#endif
}

std::string Quote(const std::string& s) { return "'" + s + "'"; }

TEST(WebClimbToRoofRun, TheReportShowsTheRoofReachedAndThePlayerBackDownUnhurt) {
    if (!fs::exists(GameBinary())) GTEST_SKIP() << "the game program is not built at " << GameBinary();
    const fs::path dir = fs::temp_directory_path() / ("opencity-webclimb-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path report = dir / "report.json";
    const std::string input = std::string(OPENCITY_SOURCE_DIR) + "/tests/fixtures/game/web-climb-roof.json";
    const std::string cmd = Quote(GameBinary()) + " --headless --scene GamePlay --seconds 42 --input " +
                            Quote(input) + " --data-dir " + Quote((dir / "data").string()) + " --report " +
                            Quote(report.string()) + " --log-level warning > " +
                            Quote((dir / "log.txt").string()) + " 2>&1";
    const int status = std::system(cmd.c_str());
    std::ifstream logFile(dir / "log.txt");
    const std::string output((std::istreambuf_iterator<char>(logFile)), std::istreambuf_iterator<char>());
    ASSERT_EQ(status, 0) << cmd << "\n" << output;
    std::ifstream in(report);
    ASSERT_TRUE(in) << "no report\n" << output;
    const Json r = Json::parse(in, nullptr, false);
    fs::remove_all(dir);
    ASSERT_TRUE(r.is_object());
    ASSERT_TRUE(r.contains("player")) << r.dump(1);
    const Json& player = r["player"];
    ASSERT_TRUE(player.contains("climbing")) << player.dump(1);
    const Json& climbing = player["climbing"];
    EXPECT_GE(climbing.value("roofsReached", 0), 1) << climbing.dump();
    ASSERT_TRUE(climbing["lastRoof"].is_array()) << climbing.dump();
    EXPECT_NEAR(climbing["lastRoof"][1].get<double>(), 55.15, 0.3) << "the office block's roof";
    EXPECT_FALSE(climbing.value("onWall", true));
    // Glided down from 55 m onto the street beyond the block, and walks on unhurt.
    ASSERT_TRUE(player["position"].is_array());
    EXPECT_LT(player["position"][1].get<double>(), 1.0);
    EXPECT_GT(player["position"][2].get<double>(), 113.0);
    EXPECT_EQ(player.value("state", ""), "TPCombatMode IDLE grounded");
    EXPECT_EQ(player["health"].value("current", 0), player["health"].value("max", -1));
    EXPECT_EQ(r.value("errors", -1), 0) << output;
}

}  // namespace
