// The vehicle scenes as shipped: on "VehicleTestTrack" the player drives the reference car with the
// driving controls while the traffic cars go round the loop; in "GamePlay" the spawner fills the city's
// lanes to its cap and the traffic keeps moving. Both read through the report's "vehicles" field.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/packages/traffic/Kelp_TrafficSpawner.h"
#include "engine/packages/vehicle_physics/Torvo_CarController.h"
#include "engine/packages/vehicle_physics/Torvo_SceneManager.h"
#include "game/vehicles/VehicleReport.h"
#include "tests/game/GameTest.h"

using namespace engine;

namespace {

class VehicleScenes : public game_testing::GameTest {
protected:
    void Seconds(float s) { Step(static_cast<int>(s * 60.0f + 0.5f)); }
};

TEST_F(VehicleScenes, OnTheTestTrackThePlayerDrivesTheReferenceCarAmongTheTraffic) {
    ASSERT_TRUE(SceneManager::LoadScene("VehicleTestTrack")) << log;
    Step(2);
    Torvo_SceneManager* manager = Torvo_SceneManager::Existing();
    ASSERT_NE(manager, nullptr);
    Torvo_CarController* car = manager->activePlayerVehicle.get();
    ASSERT_NE(car, nullptr) << "the track's scene manager names no player car";
    EXPECT_EQ(car->gameObject()->name, "PlayerCar");
    const Vector3 start = car->transform()->position();

    Input::SetAxis("Vertical", 1.0f);
    Seconds(6.0f);
    EXPECT_GT(car->speed, 60.0f);
    EXPECT_GT(car->currentGear, 0);
    Input::SetAxis("Vertical", -1.0f);
    Seconds(3.0f);
    EXPECT_LT(car->speed, 15.0f);
    Input::SetAxis("Vertical", 0.0f);
    EXPECT_GT(Vector3::Distance(start, car->transform()->position()), 40.0f);

    Seconds(20.0f);
    const nlohmann::json r = game::VehicleReport::Build();
    EXPECT_EQ(r["traffic"], 4);
    EXPECT_TRUE(r["trafficCap"].is_null());
    EXPECT_EQ(r["stuck"], 0);
    EXPECT_GT(r["trafficMeanSpeedKmh"].get<float>(), 15.0f);
    EXPECT_EQ(Log::errorCount(), 0) << log;
    EXPECT_EQ(Log::warningCount(), 0) << log;
}

TEST_F(VehicleScenes, InTheCityTheSpawnerKeepsTrafficAtItsCapAndMoving) {
    ASSERT_TRUE(SceneManager::LoadScene("GamePlay")) << log;
    Step(2);
    ASSERT_NE(Kelp_TrafficSpawner::Instance(), nullptr) << "the gameplay scene has no traffic spawner";
    Seconds(40.0f);
    // A car that drives out of range is retired and a new one waits for a clear spawn point (the city's
    // passers-by and parked cars can hold one for a moment), so the count may dip by one between refills.
    int most = 0, fewest = 1 << 20;
    for (int i = 0; i < 10; ++i) {
        Seconds(0.5f);
        const int traffic = game::VehicleReport::Build()["traffic"].get<int>();
        most = std::max(most, traffic);
        fewest = std::min(fewest, traffic);
    }
    const nlohmann::json r = game::VehicleReport::Build();
    ASSERT_TRUE(r["trafficCap"].is_number());
    const int cap = r["trafficCap"].get<int>();
    EXPECT_EQ(most, cap) << "the spawner refills to its cap";
    EXPECT_GE(fewest, cap - 1);
    EXPECT_GT(cap, 0);
    EXPECT_EQ(r["stuck"], 0);
    EXPECT_GT(r["trafficMeanSpeedKmh"].get<float>(), 15.0f);
}

}  // namespace
