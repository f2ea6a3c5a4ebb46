// The program, headless, in the gameplay scene with scripted input: the player takes the saloon at the kerb
// and drives it over 400 m across the city, one turn and then a long straight at a moderate speed clear of
// the kerbs, and stands it in a block until three minutes have passed
// (tests/fixtures/game/drive-across.json). The pedestrians and traffic cars left far behind are retired out
// of view and the spawners put others around the player, so the populations never fall more than one below
// their caps. The script's events sit between frames and physics steps, so small shifts of its timing, or a
// simulation moved a little, drive the same way.
#include <cmath>

#include "tests/game/e2e/GameRun.h"

using namespace game_testing;

namespace {

TEST_F(GameRun, DriveAcrossFarPedestriansAndCarsAreRetiredWhileThePopulationStaysAtItsCaps) {
    const Json r =
        Run("driveacross", 195, std::string(OPENCITY_SOURCE_DIR) + "/tests/fixtures/game/drive-across.json",
            "--scene GamePlay");
    ASSERT_TRUE(r.is_object());
    const Json& ai = r["ai"];
    const Json& vehicles = r["vehicles"];
    ASSERT_TRUE(ai.is_object() && vehicles.is_object()) << r.dump(1);
    const Json& car = r["player"]["vehicle"];
    ASSERT_TRUE(car.is_object()) << "still at the wheel: " << r["player"].dump(1);
    ASSERT_TRUE(car["position"].is_array()) << car.dump();
    const double dx = car["position"][0].get<double>() - 6.8, dz = car["position"][2].get<double>() - 38.0;
    EXPECT_GT(std::sqrt(dx * dx + dz * dz), 300.0)
        << "driven across, away from the kerb it stood at: " << car.dump();

    EXPECT_GT(ai.value("despawnedPedestrians", 0), 0) << ai.dump();
    EXPECT_GT(vehicles.value("despawnedTraffic", 0), 0) << vehicles.dump();
    const int pedestrianCap = ai.value("pedestrianCap", 0);
    const int trafficCap = vehicles.value("trafficCap", 0);
    ASSERT_GT(pedestrianCap, 0) << ai.dump();
    ASSERT_GT(trafficCap, 0) << vehicles.dump();
    EXPECT_GE(ai.value("minPedestrians", -1), pedestrianCap - 1) << ai.dump();
    EXPECT_GE(vehicles.value("minTraffic", -1), trafficCap - 1) << vehicles.dump();
    EXPECT_EQ(r.value("errors", -1), 0) << log;
}

}  // namespace
