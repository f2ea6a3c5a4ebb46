// The program, headless, in the gameplay scene with scripted input: the player walks from the start across
// the park's lawn onto the jump platform placed north-east of it (tests/fixtures/game/ramp-jump.json), is
// thrown high into the air in slow motion, lands, and the saved coins ("prefs"."Coins" in the report) have
// risen by the platform's cash. The platform pays once: the player lands back on it.
#include "tests/game/e2e/GameRun.h"

using namespace game_testing;

namespace {

TEST_F(GameRun, RampJumpThePlayerIsThrownHighAndPaidTheRampsCash) {
    const std::string fixture = std::string(OPENCITY_SOURCE_DIR) + "/tests/fixtures/game/ramp-jump.json";
    const Json r = Run("rampjump", 40, fixture, "--scene GamePlay");
    ASSERT_TRUE(r.is_object());
    EXPECT_EQ(r["prefs"].value("Coins", -1), 20000 + 250) << r["prefs"].dump(1);
    const Json& player = r["player"];
    ASSERT_TRUE(player["position"].is_array()) << player.dump(1);
    EXPECT_NEAR(player["position"][0].get<double>(), 18.0, 1.0) << "on the platform it jumped from";
    EXPECT_NEAR(player["position"][2].get<double>(), 74.0, 1.0);
    EXPECT_LT(player["position"][1].get<double>(), 0.5) << "back on the ground";
    EXPECT_EQ(player["health"].value("current", -1), 100) << player.dump(1);
    EXPECT_EQ(r.value("timeScale", -1.0), 1.0) << "the slow motion is over";
    EXPECT_EQ(r.value("errors", -1), 0) << log;
}

}  // namespace
