// The program, headless, in the gameplay scene with scripted input: the player steps back along the kerb
// to the saloon just south of the start whose driver waits at the wheel, takes it by the left door, and
// drives off south while the driver, pulled out, climbs out on the left and runs away on foot
// (tests/fixtures/game/pull-driver.json). Read through the report's "player.vehicle" and "drivers".
#include "tests/game/e2e/GameRun.h"

using namespace game_testing;

namespace {

TEST_F(GameRun, PullDriverTheDriverClimbsOutOnTheLeftAndRunsWhileThePlayerDrivesOff) {
    const Json r =
        Run("pulldriver", 18, std::string(OPENCITY_SOURCE_DIR) + "/tests/fixtures/game/pull-driver.json",
            "--scene GamePlay");
    ASSERT_TRUE(r.is_object());
    const Json& vehicle = r["player"]["vehicle"];
    ASSERT_TRUE(vehicle.is_object()) << r["player"].dump(1);
    EXPECT_EQ(vehicle.value("name", ""), "WaitingSaloon");
    EXPECT_EQ(vehicle.value("kind", ""), "car");
    ASSERT_TRUE(vehicle["position"].is_array());
    const double carZ = vehicle["position"][2].get<double>();
    EXPECT_LT(carZ, -15.0) << vehicle.dump(1);  // it stood at z 15, facing south
    ASSERT_TRUE(r["drivers"].is_array()) << r.dump(1);
    const Json* pulled = nullptr;
    for (const Json& d : r["drivers"])
        if (d.value("side", Json()).is_string()) pulled = &d;
    ASSERT_TRUE(pulled) << r["drivers"].dump(1);
    const Json& d = *pulled;
    EXPECT_EQ(d.value("side", ""), "left") << d.dump(1);
    EXPECT_EQ(d.value("phase", ""), "out") << d.dump(1);
    EXPECT_FALSE(d.value("inVehicle", true)) << d.dump(1);
    EXPECT_GE(d.value("detachedAt", 0.0), 0.4) << d.dump(1);
    EXPECT_LT(d.value("detachedAt", 1.0), 0.5) << d.dump(1);
    EXPECT_TRUE(d.value("sensesWoken", false)) << d.dump(1);
    EXPECT_EQ(d.value("behaviour", ""), "Wandering") << d.dump(1);
    ASSERT_TRUE(d["position"].is_array());
    EXPECT_GT(d["position"][2].get<double>() - carZ, 30.0) << d.dump(1);  // left behind, on foot
    EXPECT_EQ(r.value("errors", -1), 0) << log;
}

}  // namespace
