// The program, headless, in the gameplay scene with scripted input (tests/fixtures/game/web-climb-roof.json):
// the player throws the web at the office block north of the park, is pulled to it, climbs to its roof,
// steps over the top, walks off the far edge and glides down; the report shows the roof reached.
#include "tests/game/e2e/GameRun.h"

using namespace game_testing;

namespace {

TEST_F(GameRun, WebClimbToRoofTheReportShowsTheRoofReachedAndThePlayerBackDownUnhurt) {
    const Json r =
        Run("webclimb", 42, std::string(OPENCITY_SOURCE_DIR) + "/tests/fixtures/game/web-climb-roof.json",
            "--scene GamePlay");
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
    EXPECT_EQ(r.value("errors", -1), 0) << log;
}

}  // namespace
