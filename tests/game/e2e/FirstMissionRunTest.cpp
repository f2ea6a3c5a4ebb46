// The program, headless, in the gameplay scene on a fresh save with scripted input
// (tests/fixtures/game/first-mission.json): the first story mission starts by itself; the player walks
// to Rico in the park, whose cut scene plays until the player skips it; the dialogue types out; the player
// steps out onto the lawn, away from the footpath's passers-by (a blow aimed at one of them starts another
// fight), and beats the two Vipers there with punches and kicks, and presses a key bound to nothing through
// the loading screens (a bound one, such as Defend, would block between blows). The mission is complete,
// its reward is in the coins once and the saved story level has risen. The run holds under small shifts of
// the script's timing, so a change that moves the simulation a little does not decide the fight.
#include "tests/game/e2e/GameRun.h"

using namespace game_testing;

namespace {

TEST_F(GameRun, FirstMissionIsPlayedThroughToItsReward) {
    const Json r =
        Run("first-mission", 80, std::string(OPENCITY_SOURCE_DIR) + "/tests/fixtures/game/first-mission.json",
            "--scene GamePlay");
    ASSERT_TRUE(r.is_object());
    ASSERT_TRUE(r["level"].is_object()) << r.dump(1);
    const Json& level = r["level"];
    EXPECT_EQ(level.value("name", ""), "Level1(Clone)");
    EXPECT_EQ(level.value("state", ""), "complete") << level.dump();
    EXPECT_EQ(level.value("tasksDone", 0), 4);
    EXPECT_EQ(level.value("task", 0), 4);
    EXPECT_GE(r["ai"].value("kills", 0), 2) << "both Vipers went down";
    const Json& prefs = r["prefs"];
    EXPECT_EQ(prefs.value("Coins", 0), 20000 + 5000) << "the fresh wallet plus the mission's reward, once";
    EXPECT_EQ(prefs.value("CurrentLevel", 0), 1);
    EXPECT_EQ(prefs.value("LevelUnlocked", 0), 2);
    EXPECT_EQ(r.value("errors", -1), 0) << log;
}

}  // namespace
