// The program, headless, in the gameplay scene: passers-by walk the pedestrian routes around the start
// (none sinks below the ground), and a gangster provoked by the player's punches
// (tests/fixtures/game/provoke-gangster.json) shoots back until the player's health falls.
#include "tests/game/e2e/GameRun.h"

using namespace game_testing;

namespace {

TEST_F(GameRun, GamePlayPassersByWalkThePedestrianRoutes) {
    const Json r = Run("walkers", 60, "", "--scene GamePlay");
    ASSERT_TRUE(r.is_object());
    ASSERT_TRUE(r.contains("ai")) << r.dump(1);
    const Json& ai = r["ai"];
    EXPECT_GE(ai.value("pedestrians", 0), 6) << ai.dump();
    EXPECT_EQ(ai.value("gangsters", 0), 1) << ai.dump();
    EXPECT_GT(ai.value("meanWalkSpeed", 0.0), 0.5) << ai.dump();
    EXPECT_EQ(ai.value("belowGround", -1), 0) << ai.dump();
    EXPECT_EQ(ai.value("enemies", -1), 0) << "calm characters are not on the enemy lists";
    EXPECT_EQ(r.value("errors", -1), 0) << log;
}

TEST_F(GameRun, GamePlayAGangsterProvokedByAPunchShootsBack) {
    const Json r =
        Run("provoke", 20, std::string(OPENCITY_SOURCE_DIR) + "/tests/fixtures/game/provoke-gangster.json",
            "--scene GamePlay");
    ASSERT_TRUE(r.is_object());
    ASSERT_TRUE(r["player"].is_object()) << r.dump(1);
    const Json& health = r["player"]["health"];
    EXPECT_LT(health.value("current", 100), health.value("max", 0)) << "the gangster's shots landed";
    EXPECT_FALSE(health.value("dead", true));
    EXPECT_EQ(r["ai"].value("enemies", 0), 1) << "the awakened gangster joined the enemy lists";
    EXPECT_EQ(r.value("errors", -1), 0) << log;
}

}  // namespace
