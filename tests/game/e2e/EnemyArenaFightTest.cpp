// The program, headless, in the enemy arena with scripted input (tests/fixtures/game/arena-fight.json): the
// player fights the first wave with punches and kicks, walks through its area once it is cleared, which
// releases the second wave, and fights it down too. Enemies take turns: never more attack at once than the
// cap. The enemies' own animator has every parameter their code sets, so the run logs no warning.
#include "tests/game/e2e/GameRun.h"

using namespace game_testing;

namespace {

TEST_F(GameRun, EnemyArenaTheFirstWaveFallsTheSecondIsReleasedAndEnemiesTakeTurns) {
    const Json r =
        Run("arena", 40, std::string(OPENCITY_SOURCE_DIR) + "/tests/fixtures/game/arena-fight.json",
            "--scene EnemyArena");
    ASSERT_TRUE(r.is_object());
    ASSERT_TRUE(r.contains("ai")) << r.dump(1);
    const Json& ai = r["ai"];
    EXPECT_EQ(ai.value("attackerCap", 0), 2) << ai.dump();
    EXPECT_GE(ai.value("maxAttackers", 0), 1) << ai.dump();
    EXPECT_LE(ai.value("maxAttackers", 99), ai.value("attackerCap", 0)) << ai.dump();
    EXPECT_LE(ai.value("attackers", 99), ai.value("attackerCap", 0)) << ai.dump();
    EXPECT_EQ(ai.value("wavesReleased", 0), 2) << ai.dump();
    EXPECT_EQ(ai.value("kills", 0), 5) << "both waves fall: two brawlers, then two more and the bat thug";
    EXPECT_TRUE(ai["wave"].is_null()) << "no wave is left " << ai.dump();
    ASSERT_TRUE(r["player"].is_object());
    const Json& health = r["player"]["health"];
    EXPECT_LT(health.value("current", 100), health.value("max", 0)) << "the enemies' blows landed";
    EXPECT_FALSE(health.value("dead", true));
    EXPECT_EQ(r.value("errors", -1), 0) << log;
    EXPECT_EQ(r.value("warnings", -1), 0) << "every animator parameter the enemies set exists\n" << log;
}

}  // namespace
