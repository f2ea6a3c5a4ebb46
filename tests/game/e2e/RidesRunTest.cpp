// The program, headless, in the gameplay scene with scripted input: the player walks to the helicopter on
// the park's helipad, boards it, flies it to the roof of the office block north-west of the park (55 m),
// lands and gets out (tests/fixtures/game/fly-copter.json); and mounts the horse on the park's lawn and
// gallops 60 m north before getting off (tests/fixtures/game/ride-horse.json).
#include "tests/game/e2e/GameRun.h"

using namespace game_testing;

namespace {

constexpr double kRoof = 55.15;  // the office block's roof

std::string Fixture(const char* name) {
    return std::string(OPENCITY_SOURCE_DIR) + "/tests/fixtures/game/" + name;
}

TEST_F(GameRun, FlyCopterLandsOnTheRoofAndThePlayerGetsOutThere) {
    // Past the first story level, so its opening walk and cut scene do not take the controls on the way.
    SavePrefs({{"CurrentLevel", 1}, {"LevelUnlocked", 2}});
    // Cut while the helicopter stands landed on the roof with the pilot still in it.
    const Json landed = Run("copter-landed", 48, Fixture("fly-copter.json"), "--scene GamePlay");
    ASSERT_TRUE(landed.is_object());
    const Json& vehicle = landed["player"]["vehicle"];
    ASSERT_TRUE(vehicle.is_object()) << landed["player"].dump(1);
    EXPECT_EQ(vehicle.value("kind", ""), "helicopter");
    EXPECT_NEAR(vehicle["position"][1].get<double>(), kRoof, 0.3) << "landed on the roof";
    EXPECT_LT(vehicle.value("speedKmh", 99.0), 1.0) << "parked";
    EXPECT_EQ(landed["camera"].value("state", ""), "HelicopterCamera");

    const Json r = Run("copter", 54, Fixture("fly-copter.json"), "--scene GamePlay");
    ASSERT_TRUE(r.is_object());
    const Json& player = r["player"];
    EXPECT_TRUE(player["vehicle"].is_null()) << "out of the helicopter";
    EXPECT_EQ(player["rides"].value("count", 0), 1);
    EXPECT_GT(player["rides"].value("lastDistance", 0.0), 90.0) << "from the park to the block";
    ASSERT_TRUE(player["position"].is_array());
    EXPECT_NEAR(player["position"][1].get<double>(), kRoof, 0.3) << "on foot on the roof";
    EXPECT_EQ(player.value("state", ""), "TPCombatMode IDLE grounded");
    EXPECT_EQ(r.value("errors", -1), 0) << log;
}

TEST_F(GameRun, RideHorseGallopsFiftyMetresAndThePlayerGetsOff) {
    const Json r = Run("horse", 33, Fixture("ride-horse.json"), "--scene GamePlay");
    ASSERT_TRUE(r.is_object());
    const Json& player = r["player"];
    EXPECT_TRUE(player["vehicle"].is_null()) << player.dump(1);
    EXPECT_EQ(player["rides"].value("count", 0), 1);
    EXPECT_GE(player["rides"].value("lastDistance", 0.0), 50.0);
    EXPECT_EQ(player.value("state", ""), "TPCombatMode IDLE grounded");
    EXPECT_EQ(r.value("errors", -1), 0) << log;
}

}  // namespace
