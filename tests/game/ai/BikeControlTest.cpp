// The reference bike on flat ground: it stays up at speed and leans into turns, lifts its front on full
// throttle from low speed, shifts up with speed, and falls over once crashed (and stands up again).
#include <cmath>

#include "engine/physics/WheelCollider.h"
#include "game/ai/vehicles/BikeControl.h"
#include "tests/engine/packages/vehicle_physics/VehicleTestSupport.h"

using namespace engine;
using namespace vehicle_test;

namespace {

class BikeControlTest : public VehicleTest {
protected:
    game::BikeControl* bike = nullptr;

    void SetUp() override {
        VehicleTest::SetUp();
        GameObject* go = Spawn("Vehicles/ReferenceBike");
        ASSERT_NE(go, nullptr);
        bike = go->GetComponent<game::BikeControl>();
        ASSERT_NE(bike, nullptr);
    }
    float upY() const { return bike->transform()->up().y; }
    /// Roll of the body, degrees, top to the right positive.
    float roll() const {
        const Vector3 right = Vector3::Cross(Vector3::up(), bike->transform()->forward()).normalized();
        return std::asin(Vector3::Dot(bike->transform()->up(), right)) * Mathf::Rad2Deg;
    }
};

TEST_F(BikeControlTest, StandsOnBothWheelsAndGivesItsFourWheelSlots) {
    Seconds(2.0f);
    EXPECT_TRUE(bike->grounded);
    EXPECT_GT(upY(), 0.98f);
    const auto slots = bike->GetWheelColliders();
    EXPECT_EQ(slots[0], bike->frontWheel.get());
    EXPECT_EQ(slots[1], bike->rearWheel.get());
    EXPECT_EQ(slots[2], nullptr);
    EXPECT_EQ(slots[3], nullptr);
}

TEST_F(BikeControlTest, StaysUpAtSpeedShiftsUpAndLeansIntoTurns) {
    bike->accel = 0.7f;
    float lowest = 1.0f;
    for (int i = 0; i < 400; ++i) {
        Seconds(0.02f);
        lowest = std::min(lowest, upY());
    }
    EXPECT_GT(bike->speed, 60.0f);
    EXPECT_GE(bike->currentGear, 2);
    EXPECT_GT(bike->motorRPM, 999.0f);
    EXPECT_GT(lowest, 0.95f);
    // A right turn at speed leans the bike to the right, and it stays up.
    bike->accel = 0.3f;
    bike->steer = 0.4f;
    for (int i = 0; i < 250; ++i) {
        Seconds(0.02f);
        lowest = std::min(lowest, upY());
    }
    EXPECT_GT(bike->lean, 10.0f);
    EXPECT_LT(std::fabs(roll()), 8.0f) << "the frame stays upright under its rider";
    EXPECT_GT(lowest, 0.95f);
    EXPECT_TRUE(bike->grounded);
    bike->steer = -0.4f;
    Seconds(4.0f);
    EXPECT_LT(bike->lean, -10.0f);
    EXPECT_TRUE(bike->grounded);
}

TEST_F(BikeControlTest, FullThrottleFromLowSpeedLiftsTheFront) {
    bike->accel = 0.3f;
    Seconds(1.0f);
    bike->accel = 1.0f;
    float most = 0.0f;
    for (int i = 0; i < 60; ++i) {
        Seconds(0.02f);
        most = std::max(most, bike->wheelie);
    }
    EXPECT_GT(most, 10.0f);
    EXPECT_LE(most, bike->maxWheelie);
    EXPECT_GT(upY(), 0.5f);
}

TEST_F(BikeControlTest, FallsOverWhenCrashedAndStandsUpWhenRecovered) {
    bike->accel = 0.6f;
    Seconds(5.0f);
    bike->steer = 0.3f;
    Seconds(0.5f);
    bike->Crashed();
    EXPECT_TRUE(bike->crash);
    Seconds(8.0f);
    EXPECT_LT(upY(), 0.5f) << "a crashed bike lies on its side";
    EXPECT_LT(bike->speed, 5.0f);
    bike->RecoverFromCrash();
    EXPECT_FALSE(bike->crash);
    Seconds(2.0f);
    EXPECT_GT(upY(), 0.95f);
}

}  // namespace
