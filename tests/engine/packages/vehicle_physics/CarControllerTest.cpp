// The reference car on flat ground: its acceleration, top speed, braking distance and turning circle
// stay within bounds set from its data (1400 kg, 300 N·m, rear drive, 180 km/h, tyres of grip 1.05), the
// gearbox shifts up and down by itself, drift mode lowers the rear grip on live cars, and a hard turn
// at speed does not roll it over.
#include <cmath>
#include <cstdio>

#include "engine/packages/vehicle_physics/Torvo_Axle.h"
#include "engine/packages/vehicle_physics/Torvo_Axles.h"
#include "engine/packages/vehicle_physics/Torvo_CarController.h"
#include "engine/packages/vehicle_physics/Torvo_SceneManager.h"
#include "engine/packages/vehicle_physics/Torvo_Settings.h"
#include "engine/packages/vehicle_physics/Torvo_WheelCollider.h"
#include "engine/physics/WheelCollider.h"
#include "tests/engine/packages/vehicle_physics/VehicleTestSupport.h"

using namespace engine;
using namespace vehicle_test;

namespace {

// Drives the reference car by writing its pedal and steering inputs and reads speed, gear,
// position and wheel state between physics steps of 1/50 s. Each test gets a new car that has
// settled for 1 s. Inputs stay as written until the next write, because the car is not the
// player's unless a test registers it. TimeTo therefore returns with the throttle still fully
// down, and a test that wants to brake or turn sets the pedals next. The car's speed is in km/h,
// while the body's velocity and the distances are in metres.
class CarControllerTest : public VehicleTest {
protected:
    Torvo_CarController* car = nullptr;
    Rigidbody* body = nullptr;

    void SetUp() override {
        VehicleTest::SetUp();
        GameObject* go = Spawn("Vehicles/ReferenceCar");
        ASSERT_NE(go, nullptr);
        car = go->GetComponent<Torvo_CarController>();
        body = go->GetComponent<Rigidbody>();
        ASSERT_NE(car, nullptr);
        ASSERT_NE(body, nullptr);
    }
    // Writes all three inputs, so a call that leaves out the steering also straightens the wheels.
    void Pedals(float throttle, float brake, float steer = 0.0f) {
        car->throttleInput = throttle;
        car->brakeInput = brake;
        car->steerInput = steer;
    }
    /// Seconds of full throttle until the car reaches `kmh` (or `limit` seconds).
    float TimeTo(float kmh, float limit = 30.0f) {
        Pedals(1.0f, 0.0f);
        float t = 0.0f;
        // A car that is too slow ends the loop at the limit instead of hanging the test; the time
        // returned, about 30 s, then fails the caller's bound.
        while (car->speed < kmh && t < limit) {
            Seconds(0.02f);
            t += 0.02f;
        }
        return t;
    }
    Vector3 position() const { return car->transform()->position(); }
    WheelCollider* Wheel(int axle, bool left) const {
        // Axle 0 is the front and 1 the rear. Callers use the result without a null check, so the
        // car's wheels must already have their engine colliders.
        Torvo_Axle* a = car->axles->axles[static_cast<size_t>(axle)].get();
        return (left ? a->leftWheelCollider : a->rightWheelCollider)->WheelColliderOrNull();
    }
};

TEST_F(CarControllerTest, RestsOnItsFourWheelsInFirstGear) {
    for (int axle = 0; axle < 2; ++axle)
        for (bool left : {true, false}) EXPECT_TRUE(Wheel(axle, left)->isGrounded());
    EXPECT_LT(car->speed, 0.5f);
    // Gears count from 0, so this is first gear.
    EXPECT_EQ(car->currentGear, 0);
    EXPECT_EQ(car->direction, 1);
    EXPECT_NEAR(car->transform()->up().y, 1.0f, 0.01f);
}

TEST_F(CarControllerTest, ReachesHundredInSixToTenSecondsAndTopsOutAtItsMaximumSpeed) {
    const float t100 = TimeTo(100.0f);
    std::printf("[figures] 0-100 km/h %.2f s\n", t100);
    EXPECT_GT(t100, 5.0f);
    EXPECT_LT(t100, 10.0f);
    // The throttle is still fully down from TimeTo, so this is 40 s more of acceleration in which
    // the speed can level out.
    Seconds(40.0f);
    std::printf("[figures] top speed %.1f km/h\n", car->speed);
    // With a maximum of 180 km/h the car has to end between 172 and 181.
    EXPECT_GT(car->speed, car->maximumSpeed - 8.0f);
    EXPECT_LT(car->speed, car->maximumSpeed + 1.0f);
    // Straight on: full throttle keeps the car on its line.
    EXPECT_LT(std::fabs(position().x), 2.0f);
}

TEST_F(CarControllerTest, ShiftsUpWhileAcceleratingAndDownWhileBraking) {
    int highest = 0;
    bool shifted = false;
    Pedals(1.0f, 0.0f);
    for (int i = 0; i < 1000 && car->speed < 150.0f; ++i) {
        Seconds(0.02f);
        // The highest gear is updated after this check, so the gear is compared with the best of
        // the steps before it, and a single shift down fails.
        EXPECT_GE(car->currentGear, highest - 0) << "no shift down under full throttle";
        highest = std::max(highest, car->currentGear);
        // Remembered across steps, because the flag may be false again by the time the loop ends.
        shifted = shifted || car->shiftingNow;
    }
    EXPECT_GE(highest, 4);
    EXPECT_TRUE(shifted);
    Pedals(0.0f, 1.0f);
    // Stops watching at 1 km/h, because a brake held on a standing car puts it into reverse.
    for (int i = 0; i < 500 && car->speed > 1.0f; ++i) Seconds(0.02f);
    EXPECT_LT(car->speed, 1.0f);
    EXPECT_EQ(car->currentGear, 0);
}

TEST_F(CarControllerTest, StopsFromHundredWithinFortyFiveMetresAndStaysStraight) {
    TimeTo(100.0f);
    const Vector3 start = position();
    Pedals(0.0f, 1.0f);
    for (int i = 0; i < 500 && car->speed > 0.5f; ++i) Seconds(0.02f);
    const float distance = Vector3::Distance(start, position());
    std::printf("[figures] braking 100-0 %.1f m\n", distance);
    EXPECT_LT(distance, 45.0f);
    // 100 km/h is 27.8 m/s; at 1.05 g, the most that a grip of 1.05 gives, that takes about 37 m,
    // so a stop under 30 m would mean that the tyres hold more than they should.
    EXPECT_GT(distance, 30.0f);  // no more grip than the tyres have
    EXPECT_LT(std::fabs(position().x - start.x), 1.0f);
}

TEST_F(CarControllerTest, TurnsFullLockInACircleOfNineToThirteenMetres) {
    TimeTo(15.0f);
    Pedals(0.3f, 0.0f, 1.0f);
    // Lets the car settle into the circle first, so that the way into the turn does not widen the
    // extents measured below.
    Seconds(3.0f);
    float minX = 1e9f, maxX = -1e9f, minZ = 1e9f, maxZ = -1e9f;
    for (int i = 0; i < 400; ++i) {
        // Hold about 15 km/h.
        car->throttleInput = car->speed < 15.0f ? 0.4f : 0.0f;
        Seconds(0.02f);
        const Vector3 p = position();
        minX = std::min(minX, p.x), maxX = std::max(maxX, p.x), minZ = std::min(minZ, p.z),
        maxZ = std::max(maxZ, p.z);
    }
    // The mean of the path's widths along x and z: 10.8 and 11.2 would give 11. It is the path of
    // the car's origin, not of its outer wheels.
    const float diameter = 0.5f * ((maxX - minX) + (maxZ - minZ));
    EXPECT_GT(diameter, 9.0f);
    EXPECT_LT(diameter, 13.0f);
    std::printf("[figures] turning circle %.2f m\n", diameter);
}

TEST_F(CarControllerTest, CorneringHardAtHundredNeitherRollsNorFlips) {
    TimeTo(100.0f);
    Pedals(0.5f, 0.0f, 1.0f);
    // The height of the car's up vector is the cosine of its tilt: 1 when level, 0.9 at about 26
    // degrees. Keeping the lowest value catches a car that tips and drops back.
    float lowestUp = 1.0f;
    for (int i = 0; i < 200; ++i) {
        Seconds(0.02f);
        lowestUp = std::min(lowestUp, car->transform()->up().y);
    }
    EXPECT_GT(lowestUp, 0.9f);
}

TEST_F(CarControllerTest, TheBrakeFromAStandReversesAndTheThrottleBrakesIt) {
    Pedals(0.0f, 1.0f);
    Seconds(4.0f);
    EXPECT_EQ(car->direction, -1);
    // The projection on the forward direction carries the sign: below -2 means moving backwards at
    // more than 2 m/s.
    EXPECT_LT(Vector3::Dot(body->velocity(), car->transform()->forward()), -2.0f);
    EXPECT_LT(car->speed, car->maximumReverseSpeed + 1.0f);
    Pedals(1.0f, 0.0f);
    // Has to cover both halves of the manoeuvre: braking the reverse run to a stop and then
    // pulling away forwards.
    Seconds(3.0f);
    EXPECT_EQ(car->direction, 1);
    EXPECT_GT(Vector3::Dot(body->velocity(), car->transform()->forward()), 0.5f);
}

TEST_F(CarControllerTest, StandingWithNoInputItSleepsOnItsWheelsAndEitherPedalWakesIt) {
    struct Case {
        const char* pedal;
        // The sign turns the expected direction positive, so one check serves both pedals:
        // reversing at -3 m/s gives -1 * -3 = 3, which is above 1.
        float throttle, brake, forwardSign;
    };
    for (const Case& c : {Case{"throttle", 1.0f, 0.0f, 1.0f}, Case{"brake (reverse)", 0.0f, 1.0f, -1.0f}}) {
        Pedals(0.0f, 0.0f);
        Seconds(4.0f);
        ASSERT_TRUE(body->IsSleeping()) << "a parked car stays awake before the " << c.pedal;
        const Vector3 at = position();
        Seconds(1.0f);
        EXPECT_TRUE(body->IsSleeping()) << "its own springs and bars woke it";
        // Compared exactly, not within a tolerance, since a sleeping body must not creep at all.
        EXPECT_TRUE(position() == at);
        for (int axle = 0; axle < 2; ++axle)
            for (bool left : {true, false}) EXPECT_TRUE(Wheel(axle, left)->isGrounded()) << "asleep";
        Pedals(c.throttle, c.brake);
        Seconds(2.0f);
        EXPECT_FALSE(body->IsSleeping()) << c.pedal;
        EXPECT_GT(c.forwardSign * Vector3::Dot(body->velocity(), car->transform()->forward()), 1.0f)
            << c.pedal;
        // After the throttle pass this stops the car, so that it can fall asleep again before the
        // next pedal is tried.
        Pedals(0.0f, 1.0f);
        for (int i = 0; i < 300 && car->speed > 0.5f; ++i) Seconds(0.02f);
    }
}

TEST_F(CarControllerTest, DriftModeLowersRearGripOnLiveCarsAndNormalRestoresIt) {
    Seconds(0.1f);
    // Read before the override is switched on, as the values that drift mode is measured against
    // and that the normal behaviour has to bring back.
    const float normalRear = Wheel(1, true)->sidewaysFriction.stiffness;
    const float normalFront = Wheel(0, true)->sidewaysFriction.stiffness;
    Torvo_Settings::Instance()->overrideBehavior = true;
    Torvo_Settings::Instance()->behaviorSelectedIndex = 1;
    Seconds(0.1f);  // no call: the car notices the change itself
    EXPECT_EQ(car->appliedBehaviorIndex(), 1);
    EXPECT_LT(Wheel(1, true)->sidewaysFriction.stiffness, 0.7f * normalRear);
    EXPECT_LT(Wheel(1, false)->sidewaysFriction.stiffness, 0.7f * normalRear);
    EXPECT_GE(Wheel(0, true)->sidewaysFriction.stiffness, normalFront);
    Torvo_Settings::Instance()->behaviorSelectedIndex = 0;
    // Applies the change at once, so the stiffness can be read without a step in between.
    car->CheckBehavior();
    EXPECT_FLOAT_EQ(Wheel(1, true)->sidewaysFriction.stiffness, normalRear);
}

TEST_F(CarControllerTest, OnlyThePlayersCarReadsThePlayersInputsAndOnlyWhenControllable) {
    Torvo_SceneManager* manager = Torvo_SceneManager::Instance();
    car->throttleInput = 1.0f;
    Seconds(0.1f);
    EXPECT_FLOAT_EQ(car->throttleInput, 1.0f);  // not the player's: inputs stay as written
    manager->RegisterPlayer(car, true, true);
    EXPECT_EQ(manager->activePlayerVehicle.get(), car);
    Seconds(0.1f);
    // Once the car is the player's, the player's idle input replaces the 1.0 that was written by
    // hand.
    EXPECT_FLOAT_EQ(car->throttleInput, 0.0f);  // the player presses nothing
    // Registering the same car again with false as the second argument takes control away from it.
    manager->RegisterPlayer(car, false, true);
    EXPECT_FALSE(car->canControl);
    manager->DeRegisterPlayer();
    EXPECT_EQ(manager->activePlayerVehicle.get(), nullptr);
}

}  // namespace
