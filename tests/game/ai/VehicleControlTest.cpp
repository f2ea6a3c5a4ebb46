// The tank's controller: both tracks drive it straight up to its forward limit, and steering alone turns
// it on the spot.
#include <cmath>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "game/ai/vehicles/VehicleControl.h"
#include "tests/engine/packages/vehicle_physics/VehicleTestSupport.h"

using namespace engine;
using namespace vehicle_test;

namespace {

// Builds a tank in code, with a heavy hull and three wheels on each side, and drives it through
// the controller's accel, brake and steer inputs. The test runs in phases on one tank: full
// throttle, braking to a stand, then steering alone, each starting from the state the last one
// left.
class VehicleControlTest : public VehicleTest {
protected:
    game::VehicleControl* tank = nullptr;
    void SetUp() override {
        VehicleTest::SetUp();
        auto* go = new GameObject("Tank");
        // Kept inactive until the torques and all six wheels are set, so the controller does not
        // start on a half-built tank.
        go->SetActive(false);
        go->transform()->SetPosition({0, 0.2f, 0});
        go->AddComponent<Rigidbody>()->mass = 12000.0f;
        auto* hull = go->AddComponent<BoxCollider>();
        hull->size = {3.2f, 1.2f, 6.5f};
        hull->center = {0, 1.3f, 0};
        tank = go->AddComponent<game::VehicleControl>();
        tank->carSetting.motorTorque = 60000.0f;
        tank->carSetting.turnTorque = 40000.0f;
        tank->carSetting.brakeTorque = 80000.0f;
        for (int side = 0; side < 2; ++side)
            for (int k = 0; k < 3; ++k) {
                auto* w = new GameObject("Wheel");
                w->transform()->SetParent(go->transform(), false);
                // Side 0 sits at x = -1.5 and side 1 at 1.5; k places the wheels at z = -2.2, 0
                // and 2.2.
                w->transform()->SetLocalPosition({side == 0 ? -1.5f : 1.5f, 0.8f, -2.2f + 2.2f * k});
                auto* wc = w->AddComponent<WheelCollider>();
                wc->radius = 0.5f;
                wc->suspensionDistance = 0.3f;
                wc->suspensionSpring = {200000.0f, 20000.0f, 0.5f};
                tank->wheels.push_back({wc, {}, side == 0});
            }
        go->SetActive(true);
        // Gives the tank time to settle on its suspension before a test drives it.
        Seconds(1.0f);
    }
};

TEST_F(VehicleControlTest, DrivesStraightUpToItsForwardLimitAndTurnsOnTheSpot) {
    EXPECT_EQ(tank->GetWheelColliders().size(), 6u);
    tank->accel = 1.0f;
    Seconds(15.0f);
    EXPECT_GT(tank->speed, tank->carSetting.LimitForwardSpeed - 8.0f);
    EXPECT_LT(tank->speed, tank->carSetting.LimitForwardSpeed + 2.0f);
    EXPECT_EQ(tank->currentGear, 1);
    EXPECT_LT(std::fabs(tank->transform()->position().x), 1.0f);
    tank->accel = 0.0f;
    // The tank must stand still first, and the brake is released again before steering.
    tank->brake = true;
    Seconds(4.0f);
    EXPECT_LT(tank->speed, 1.0f);
    tank->brake = false;
    // Taken after braking, so the distance covered while stopping does not count against the turn.
    const Vector3 at = tank->transform()->position();
    const float yaw = tank->transform()->eulerAngles().y;
    tank->steer = 1.0f;
    Seconds(3.0f);
    // DeltaAngle takes the short way round: from 350 to 15 degrees it gives 25, where plain
    // subtraction gives -335.
    EXPECT_GT(std::fabs(Mathf::DeltaAngle(yaw, tank->transform()->eulerAngles().y)), 20.0f);
    EXPECT_LT(Vector3::Distance(at, tank->transform()->position()), 2.0f);
}

}  // namespace
