// A four-wheel car of 1500 kg on flat ground: it rests still, accelerates to the top speed its
// torque and drag set, brakes to a stop, and drives the circle its steer angle implies.
#include <cmath>

#include "engine/core/LayerMask.h"
#include "engine/physics/WheelCollider.h"
#include "tests/engine/physics/PhysicsTestSupport.h"

using namespace engine;
using namespace physics_test;

namespace {

constexpr float kMass = 1500.0f;
constexpr float kRadius = 0.35f;
constexpr float kWheelbase = 2.6f;

class WheelTest : public PhysicsTest {
protected:
    struct Car {
        GameObject* root = nullptr;
        Rigidbody* body = nullptr;
        WheelCollider* wheels[4] = {};  // front left, front right, rear left, rear right

        void Drive(float torque) {
            for (WheelCollider* w : wheels) w->motorTorque = torque;
        }
        void Brake(float torque) {
            for (WheelCollider* w : wheels) w->brakeTorque = torque;
        }
        void Steer(float degrees) {
            wheels[0]->steerAngle = degrees;
            wheels[1]->steerAngle = degrees;
        }
        float forwardSpeed() const { return Vector3::Dot(body->velocity(), root->transform()->forward()); }
    };

    Car MakeCar(float drag, Vector3 at = {0, 0.4f, 0}) {
        Ground()->transform()->SetLocalScale({25, 1, 25});  // 1 km square
        Car car;
        car.root = Make("Car", at, kVehicle);
        car.body = AddBody(car.root, kMass);
        car.body->drag = drag;
        car.body->angularDrag = 0.05f;
        AddBox(car.root, {1.8f, 0.6f, 4.2f}, {0, 0.75f, 0});
        const Vector3 spots[4] = {{-0.8f, 0.35f, kWheelbase / 2},
                                  {0.8f, 0.35f, kWheelbase / 2},
                                  {-0.8f, 0.35f, -kWheelbase / 2},
                                  {0.8f, 0.35f, -kWheelbase / 2}};
        const char* names[4] = {"WheelFL", "WheelFR", "WheelRL", "WheelRR"};
        for (int i = 0; i < 4; ++i) {
            GameObject* w = Make(names[i], {}, kVehicle);
            w->transform()->SetParent(car.root->transform(), false);
            w->transform()->SetLocalPosition(spots[i]);
            car.wheels[i] = w->AddComponent<WheelCollider>();
            car.wheels[i]->radius = kRadius;
            car.wheels[i]->suspensionDistance = 0.3f;
        }
        car.body->SetCenterOfMass({0, 0.3f, 0});
        return car;
    }
};

TEST_F(WheelTest, AParkedCarRestsAtItsSpringTargetWithoutCreepOrJitter) {
    Car car = MakeCar(0.05f);
    Seconds(3.0f);
    float total = 0.0f;
    for (WheelCollider* w : car.wheels) {
        EXPECT_TRUE(w->isGrounded());
        total += w->sprungMass();
        WheelHit hit;
        ASSERT_TRUE(w->GetGroundHit(hit));
        EXPECT_NEAR(hit.normal.y, 1.0f, 1e-3f);
        EXPECT_EQ(hit.collider->gameObject()->name, "Ground");
        EXPECT_NEAR(hit.force, w->sprungMass() * 9.81f, 0.01f * w->sprungMass() * 9.81f);
    }
    EXPECT_NEAR(total, kMass, 1.0f);
    // Wheels hang 0.15 m (half the travel) below mounts 0.35 m above the origin: the origin at 0.15.
    const Vector3 start = car.root->transform()->position();
    EXPECT_NEAR(start.y, kRadius + 0.15f - 0.35f, 0.02f);
    Vector3 pos;
    Quaternion rot;
    car.wheels[0]->GetWorldPose(pos, rot);
    EXPECT_NEAR(pos.y, kRadius, 0.02f);

    float fastest = 0.0f, lowest = start.y, highest = start.y;
    for (int i = 0; i < 250; ++i) {
        Steps(1);
        fastest = std::max(fastest, car.body->velocity().magnitude());
        lowest = std::min(lowest, car.root->transform()->position().y);
        highest = std::max(highest, car.root->transform()->position().y);
    }
    const Vector3 end = car.root->transform()->position();
    EXPECT_LT(Vector3::Distance(Vector3(start.x, 0, start.z), Vector3(end.x, 0, end.z)), 0.002f);
    EXPECT_LT(highest - lowest, 0.002f);
    EXPECT_LT(fastest, 0.01f);
    EXPECT_LT(Quaternion::Angle(car.root->transform()->rotation(), Quaternion::identity()), 0.2f);
}

TEST_F(WheelTest, ACarAcceleratesToTheTopSpeedItsTorqueAndDragSetThenBrakesToAStop) {
    const float drag = 0.25f, torque = 400.0f;
    Car car = MakeCar(drag);
    Seconds(1.0f);
    car.Drive(torque);
    Seconds(1.0f);
    const float afterOne = car.forwardSpeed();
    // 4 x 400 N·m at 0.35 m is 4571 N on 1500 kg: about 3 m/s² at first.
    EXPECT_GT(afterOne, 2.0f);
    EXPECT_LT(afterOne, 3.5f);
    float previous = afterOne;
    for (int s = 0; s < 30; ++s) {
        Seconds(1.0f);
        EXPECT_GE(car.forwardSpeed(), previous - 0.01f);
        previous = car.forwardSpeed();
    }
    // Drive minus rolling resistance balances drag: v = F / (m · drag).
    const float drive = 4.0f * torque / kRadius - WheelCollider::kRollingResistance * kMass * 9.81f;
    const float top = drive / (kMass * drag);
    EXPECT_NEAR(car.forwardSpeed(), top, 0.04f * top);
    // The driven wheels turn a little faster than the ground passes: the slip that makes the force,
    // inside the curve's grip.
    WheelHit hit;
    ASSERT_TRUE(car.wheels[2]->GetGroundHit(hit));
    EXPECT_GT(hit.forwardSlip, 0.0f);
    EXPECT_LT(hit.forwardSlip, car.wheels[2]->forwardFriction.extremumSlip);
    EXPECT_NEAR(car.wheels[2]->rpm(), top * (1.0f + hit.forwardSlip) / kRadius * 60.0f / (2.0f * Mathf::PI),
                0.01f * car.wheels[2]->rpm());
    // Straight ahead: no wander.
    EXPECT_LT(Mathf::Abs(car.root->transform()->position().x), 0.05f);

    car.Drive(0.0f);
    car.Brake(1500.0f);
    int stopSteps = 0;
    float slowest = car.forwardSpeed();
    while (car.forwardSpeed() > 0.02f && stopSteps < 500) {
        Steps(1);
        ++stopSteps;
        slowest = std::min(slowest, car.forwardSpeed());
    }
    EXPECT_LT(stopSteps, 250);  // under 5 s from ~12 m/s
    // Stopped: it rocks back on its springs once, but the wheels do not roll back.
    const Vector3 stoppedAt = car.root->transform()->position();
    const Vector3 ahead = car.root->transform()->forward();
    for (int i = 0; i < 150; ++i) {
        Steps(1);
        ASSERT_GT(Vector3::Dot(car.root->transform()->position() - stoppedAt, ahead), -0.01f)
            << "rolled back";
    }
    EXPECT_LT(Vector3::Distance(stoppedAt, car.root->transform()->position()), 0.02f);
    EXPECT_LT(car.body->velocity().magnitude(), 0.01f);
}

TEST_F(WheelTest, ASteeredCarDrivesTheCircleItsSteerAngleImplies) {
    struct Case {
        float steer;
        float torque;
    } cases[] = {{15.0f, 150.0f}, {-25.0f, 150.0f}};
    for (const Case& c : cases) {
        Car car = MakeCar(0.25f);
        Seconds(1.0f);
        car.Steer(c.steer);
        car.Drive(c.torque);
        Seconds(10.0f);
        // Steady turning: radius is speed over yaw rate.
        float speed = 0.0f, yaw = 0.0f;
        const int samples = 100;
        for (int i = 0; i < samples; ++i) {
            Steps(1);
            speed += car.body->velocity().magnitude();
            yaw += car.body->angularVelocity().y;
        }
        speed /= samples;
        yaw /= samples;
        ASSERT_GT(speed, 2.0f);
        // A bicycle model: the rear axle turns about a point wheelbase / tan(steer) to the side; the
        // centre of mass, half a wheelbase ahead of it, a little further.
        const float rear = kWheelbase / std::tan(Mathf::Abs(c.steer) * Mathf::Deg2Rad);
        const float expected = std::sqrt(rear * rear + kWheelbase * kWheelbase / 4.0f);
        EXPECT_NEAR(speed / Mathf::Abs(yaw), expected, 0.25f * expected) << c.steer;
        EXPECT_GT(yaw * c.steer, 0.0f) << "positive steer turns right (clockwise from above)";
        Object::DestroyImmediate(car.root);
        Object::DestroyImmediate(GameObject::Find("Ground"));
    }
}

TEST_F(WheelTest, WheelsInTheAirHangAtFullTravelAndSpinWithTheMotor) {
    Car car = MakeCar(0.0f, {0, 5, 0});
    car.body->useGravity = false;
    car.Drive(50.0f);
    Seconds(0.5f);
    for (WheelCollider* w : car.wheels) {
        EXPECT_FALSE(w->isGrounded());
        WheelHit hit;
        EXPECT_FALSE(w->GetGroundHit(hit));
        EXPECT_GT(w->rpm(), 10.0f);
        Vector3 pos;
        Quaternion rot;
        w->GetWorldPose(pos, rot);
        EXPECT_NEAR(pos.y, w->transform()->position().y - 0.3f, 1e-3f);
    }
    EXPECT_LT(car.body->velocity().magnitude(), 1e-3f);  // nothing to push against
}

}  // namespace

namespace {

TEST_F(WheelTest, AWheelThatRidesOnWaterStandsAndDrivesOnTheTopOfAWaterVolumeOnly) {
    // A pool 2 m deep over the ground: its top at y = 0.
    GameObject* pool = Make("Pool", {0, -1.0f, 0}, LayerMask::NameToLayer("Water"));
    BoxCollider* water = AddBox(pool, {40, 2, 40}, {});
    water->SetIsTrigger(true);
    for (bool rides : {true, false}) {
        Car car = MakeCar(0.05f, {0, 0.4f, 0});
        GameObject::Find("Ground")->transform()->SetPosition({0, -2.5f, 0});  // the pool's bed
        for (WheelCollider* w : car.wheels) w->rideOnWater = rides;
        Seconds(3.0f);
        WheelHit hit;
        ASSERT_TRUE(car.wheels[0]->GetGroundHit(hit)) << rides;
        if (rides) {
            EXPECT_EQ(hit.collider, water);
            EXPECT_NEAR(hit.point.y, 0.0f, 0.01f);
            EXPECT_NEAR(car.root->transform()->position().y, kRadius + 0.15f - 0.35f, 0.02f);
        } else {
            EXPECT_EQ(hit.collider->gameObject()->name, "Ground") << "an ordinary wheel sinks to the bed";
        }
        if (rides) {
            car.Drive(600.0f);
            Seconds(2.0f);
            EXPECT_GT(car.forwardSpeed(), 2.0f) << "it drives on the water";
        }
        Object::DestroyImmediate(car.root);
        Object::DestroyImmediate(GameObject::Find("Ground"));
    }
    // On dry land the same wheels stand but do not drive: a hull has no grip there.
    Object::DestroyImmediate(pool);
    Car beached = MakeCar(0.05f, {0, 0.4f, 0});
    for (WheelCollider* w : beached.wheels) w->rideOnWater = true;
    Seconds(1.0f);
    beached.Drive(600.0f);
    Seconds(2.0f);
    EXPECT_TRUE(beached.wheels[0]->isGrounded());
    EXPECT_LT(std::fabs(beached.forwardSpeed()), 0.2f);
}

}  // namespace
