// The program, headless, in the gameplay scene with scripted input: the player takes the saloon parked at
// the kerb beside the start, drives it up the street and gets out (tests/fixtures/game/drive-car.json);
// and takes a traffic car held by the player standing in its lane, from its right door, its driver thrown
// out on the left (tests/fixtures/game/take-traffic-car.json). Both read through the report's
// "player.vehicle" and "player.rides".
#include "tests/game/e2e/GameRun.h"

using namespace game_testing;

namespace {

std::string Fixture(const std::string& name) {
    return std::string(OPENCITY_SOURCE_DIR) + "/tests/fixtures/game/" + name;
}

TEST_F(GameRun, DriveCarTheParkedCarIsDrivenAHundredMetresAndLeftOnFoot) {
    const Json r = Run("drivecar", 60, Fixture("drive-car.json"), "--scene GamePlay");
    ASSERT_TRUE(r.is_object());
    const Json& player = r["player"];
    EXPECT_TRUE(player["vehicle"].is_null()) << player.dump(1);
    EXPECT_EQ(player["rides"].value("count", -1), 1) << player.dump(1);
    EXPECT_GE(player["rides"].value("lastDistance", 0.0), 100.0) << player.dump(1);
    EXPECT_EQ(player.value("state", "").rfind("TPCombatMode", 0), 0u) << player.dump(1);
    EXPECT_EQ(r.value("errors", -1), 0) << log;
}

TEST_F(GameRun, TakeTrafficCarTheTrafficCarIsBoardedFromTheRightAndDrivenByThePlayer) {
    const Json r = Run("taketraffic", 20, Fixture("take-traffic-car.json"), "--scene GamePlay");
    ASSERT_TRUE(r.is_object());
    const Json& vehicle = r["player"]["vehicle"];
    ASSERT_TRUE(vehicle.is_object()) << r["player"].dump(1);
    EXPECT_EQ(vehicle.value("name", ""), "StreetSedan");
    EXPECT_EQ(vehicle.value("kind", ""), "car");
    EXPECT_EQ(r["player"]["rides"].value("count", -1), 0);
    EXPECT_EQ(r.value("errors", -1), 0) << log;
}

}  // namespace
