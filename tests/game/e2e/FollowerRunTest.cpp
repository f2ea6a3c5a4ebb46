// The program, headless, in the gameplay scene on a fresh save with scripted input
// (tests/fixtures/game/follower.json): the companion waiting beside the player's start in the first story
// level follows the player up the street to the saloon at the kerb, climbs in once the player drives,
// rides along up the street and gets out when the player does. Read through the report's "ai.follower".
#include "tests/game/e2e/GameRun.h"

using namespace game_testing;

namespace {

TEST_F(GameRun, FollowerTheCompanionRidesAlongInThePlayersCarAndGetsOutWithThePlayer) {
    const Json r =
        Run("follower", 30, std::string(OPENCITY_SOURCE_DIR) + "/tests/fixtures/game/follower.json",
            "--scene GamePlay");
    ASSERT_TRUE(r.is_object());
    const Json& follower = r["ai"]["follower"];
    ASSERT_TRUE(follower.is_object()) << "the first story level places the companion: " << r["ai"].dump(1);
    EXPECT_EQ(follower.value("boardings", -1), 1) << follower.dump();
    EXPECT_EQ(follower.value("ejections", -1), 1) << follower.dump();
    EXPECT_FALSE(follower.value("aboard", true)) << "out of the car with the player";
    EXPECT_GE(follower.value("metresRidden", 0.0), 20.0) << "carried up the street: " << follower.dump();
    EXPECT_EQ(r["player"]["rides"].value("count", -1), 1) << r["player"].dump(1);
    EXPECT_EQ(r.value("errors", -1), 0) << log;
}

}  // namespace
