// The program, headless, in the gameplay scene with scripted input: the player crosses the street to the
// motorbike parked at the far kerb, rides it north more than 100 m and gets off
// (tests/fixtures/game/ride-bike.json); rides it onto the pavement into a crate, is thrown off as a ragdoll
// and stands up (crash-bike.json); and runs north to the river, swims to the jet ski, climbs on from the
// water and rides it east (ride-jetski.json, the report cut mid-ride).
#include "tests/game/e2e/GameRun.h"

using namespace game_testing;

namespace {

std::string Fixture(const char* name) {
    return std::string(OPENCITY_SOURCE_DIR) + "/tests/fixtures/game/" + name;
}

TEST_F(GameRun, RideBikeThePlayerRidesTheMotorbikeOver100MetresAndGetsOff) {
    const Json r = Run("ridebike", 23, Fixture("ride-bike.json"), "--scene GamePlay");
    ASSERT_TRUE(r.is_object());
    const Json& player = r["player"];
    EXPECT_TRUE(player["vehicle"].is_null()) << player.dump(1);
    EXPECT_EQ(player["rides"].value("count", 0), 1) << player.dump(1);
    EXPECT_GE(player["rides"].value("lastDistance", 0.0), 100.0) << player.dump(1);
    EXPECT_EQ(player.value("thrownOff", -1), 0);
    EXPECT_EQ(player.value("state", ""), "TPCombatMode IDLE grounded");
    EXPECT_EQ(r.value("errors", -1), 0) << log;
}

TEST_F(GameRun, CrashBikeThePlayerIsThrownOffAsARagdollAndStandsUp) {
    const Json r = Run("crashbike", 26, Fixture("crash-bike.json"), "--scene GamePlay");
    ASSERT_TRUE(r.is_object());
    const Json& player = r["player"];
    EXPECT_EQ(player.value("thrownOff", 0), 1) << player.dump(1);
    EXPECT_TRUE(player["vehicle"].is_null());
    EXPECT_EQ(player["rides"].value("count", 0), 1);
    EXPECT_EQ(player.value("state", ""), "TPCombatMode IDLE grounded") << "on foot again, in control";
    EXPECT_EQ(r.value("errors", -1), 0) << log;
}

TEST_F(GameRun, RideJetSkiThePlayerRidesTheJetSkiOnTheRiver) {
    const Json r = Run("ridejetski", 52, Fixture("ride-jetski.json"), "--scene GamePlay");
    ASSERT_TRUE(r.is_object());
    const Json& vehicle = r["player"]["vehicle"];
    ASSERT_TRUE(vehicle.is_object()) << r["player"].dump(1);
    EXPECT_EQ(vehicle.value("kind", ""), "jetski");
    EXPECT_GT(vehicle.value("speedKmh", 0.0), 30.0);
    // On the river (between its banks, z 250 to 350) at the water's surface.
    ASSERT_TRUE(vehicle["position"].is_array());
    EXPECT_NEAR(vehicle["position"][1].get<double>(), -1.5, 0.3);
    EXPECT_GT(vehicle["position"][2].get<double>(), 250.0);
    EXPECT_LT(vehicle["position"][2].get<double>(), 350.0);
    EXPECT_GT(vehicle["position"][0].get<double>(), 30.0) << "ridden east along the river";
    EXPECT_EQ(r["player"].value("state", "").rfind("Driving", 0), 0u) << r["player"].dump(1);
    EXPECT_EQ(r.value("errors", -1), 0) << log;
}

}  // namespace
