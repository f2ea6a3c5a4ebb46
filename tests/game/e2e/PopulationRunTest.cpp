// The program, headless, in the gameplay scene: pedestrians and traffic stand at their caps around the
// player; killing raises the wanted stars (tests/fixtures/game/wanted.json), police cars and police men
// come and chase, and the stars fall once the player has hidden up in the air.
#include "tests/game/e2e/GameRun.h"

using namespace game_testing;

namespace {

TEST_F(GameRun, GamePlayPedestriansAndTrafficStandAtTheirCaps) {
    const Json r = Run("population", 90, "", "--scene GamePlay");
    ASSERT_TRUE(r.is_object());
    const Json& ai = r["ai"];
    const Json& vehicles = r["vehicles"];
    ASSERT_TRUE(ai.is_object() && vehicles.is_object()) << r.dump(1);
    EXPECT_GT(ai.value("pedestrianCap", 0), 0) << ai.dump();
    EXPECT_EQ(ai.value("pedestrians", -1), ai.value("pedestrianCap", -2)) << ai.dump();
    EXPECT_GT(ai.value("minPedestrians", 0), 0) << ai.dump();
    EXPECT_EQ(vehicles.value("traffic", -1), vehicles.value("trafficCap", -2)) << vehicles.dump();
    EXPECT_EQ(ai.value("maxWantedStars", -1), 0) << "nobody was hurt";
    EXPECT_EQ(vehicles.value("police", -1), 0);
    EXPECT_EQ(r.value("errors", -1), 0) << log;
}

TEST_F(GameRun, GamePlayKillsBringThePoliceAndTheStarsFallOnceThePlayerHides) {
    const Json r = Run("wanted", 175, std::string(OPENCITY_SOURCE_DIR) + "/tests/fixtures/game/wanted.json",
                       "--scene GamePlay");
    ASSERT_TRUE(r.is_object());
    const Json& ai = r["ai"];
    ASSERT_TRUE(ai.is_object()) << r.dump(1);
    EXPECT_GE(ai.value("kills", 0), 2) << ai.dump();
    EXPECT_GE(ai.value("maxWantedStars", 0), 2) << ai.dump();
    EXPECT_GT(ai.value("maxPoliceChasing", 0), 0) << ai.dump();
    EXPECT_GT(r["vehicles"].value("police", 0), 0) << "police cars came";
    EXPECT_LT(ai.value("wantedStars", 9), ai.value("maxWantedStars", 0)) << "the stars fell";
    EXPECT_FALSE(r["player"]["health"].value("dead", true));
    EXPECT_EQ(r.value("errors", -1), 0) << log;
}

}  // namespace
