// The traffic driver (AIVehicle): what each of its six rays does, the horn and the pause before it backs
// away from something close, queueing behind a car stopped for traffic, the wait for the player in front
// (6 s, then the player is ignored until 10 s have run down), the chase that lets the police men out, the
// waypoint advance and the car that runs out of road; the path follower and a bike driving its path; a city
// traffic car driving a loop of lanes on this driver; and the vehicle templates' damage parts.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/LayerMask.h"
#include "engine/core/Resources.h"
#include "engine/packages/traffic/Kelp_CarController.h"
#include "engine/packages/traffic/Kelp_Waypoint.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "game/ai/population/DistanceFromPlayerController.h"
#include "game/ai/vehicles/AIVehicle.h"
#include "game/ai/vehicles/AIVehicleAdvanceController.h"
#include "game/ai/vehicles/AIVehiclePathFollower.h"
#include "game/ai/vehicles/BikeControl.h"
#include "game/ai/vehicles/Node.h"
#include "game/combat/damage/HealthSystem.h"
#include "game/core/state/VehicleScriptsContainer.h"
#include "tests/engine/packages/traffic/TrafficTestSupport.h"
#include "tests/engine/packages/vehicle_physics/VehicleTestSupport.h"

using namespace engine;
using namespace game;

namespace {

constexpr float kTick = 0.05f;  // one paced traffic update

class AIVehicleTest : public vehicle_test::VehicleTest {
protected:
    struct Car {
        GameObject* go;
        AIVehicle* driver;
        AIVehicleAdvanceController* controller;
        Rigidbody* body;
    };
    /// A bare car at `at` facing `yaw`: a kinematic body and a short box (so the rear ray reaches past it),
    /// its controller in `status`, its driver aiming 100 m ahead. It is not updated by frames: the tests
    /// call the updates themselves.
    Car MakeCar(const std::string& name, Vector3 at, float yaw = 0.0f,
                VehicleStatus status = VehicleStatus::EmptyOff) {
        Car c{};
        c.go = new GameObject(name);
        c.go->SetActive(false);
        c.go->layer = LayerMask::NameToLayer("Torvo_Vehicle");
        c.go->transform()->SetPosition(at);
        c.go->transform()->SetRotation(Quaternion::Euler(0, yaw, 0));
        c.body = c.go->AddComponent<Rigidbody>();
        c.body->SetIsKinematic(true);
        auto* box = c.go->AddComponent<BoxCollider>();
        box->size = {1.6f, 1.2f, 1.0f};
        c.controller = c.go->AddComponent<AIVehicleAdvanceController>();
        c.controller->vehicleStatus = status;
        c.driver = c.go->AddComponent<AIVehicle>();
        c.driver->layerMask = LayerMask::GetMask({"Default", "Torvo_Vehicle", "Player"});
        c.go->SetActive(true);
        auto* aim = new GameObject(name + "Aim");
        aim->transform()->SetPosition(at + Quaternion::Euler(0, yaw, 0) * Vector3{0, 0, 100});
        c.driver->nextNode = aim->transform();
        return c;
    }
    /// A 0.3 m block of wall centred `d` along ray `ray` of a driver standing at the origin facing +Z.
    static GameObject* BlockOnRay(int ray, float d, const std::string& tag = "Untagged") {
        const float dirs[6][2] = {{-1, 7}, {0, 10}, {1, 7}, {-3, 6}, {0, -1}, {3, 6}};
        const Vector3 start{static_cast<float>(ray % 3 - 1), 1.0f, 0.0f};
        const Vector3 dir = Vector3{dirs[ray][0], 0, dirs[ray][1]}.normalized();
        auto* go = new GameObject("Block");
        go->tag = tag;
        go->transform()->SetPosition(start + dir * (d + 0.15f));
        go->transform()->SetRotation(Quaternion::LookRotation(dir));
        go->AddComponent<BoxCollider>()->size = {0.3f, 0.3f, 0.3f};
        return go;
    }
    void Updates(AIVehicle* d, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / kTick + 0.5f); ++i) d->AIVehiclePostUpdate(kTick);
    }
};

TEST_F(AIVehicleTest, EachRaySlowsStopsOrTurnsTheCarAwayFromWhatItHits) {
    struct Case {
        int ray;
        float distance;
        bool backsAway;  // RearGear with a pause in the ray's range
        float minPause, maxPause;
        int steer;  // sign of the rays' steering pull
        bool brakes;
    };
    const Case cases[] = {
        {0, 3.0f, false, 0, 0, +1, false},  // front left: turn right
        {0, 0.3f, true, 1.0f, 2.5f, +1, false},
        {1, 7.0f, false, 0, 0, +1, false},  // front centre, farther than 5: a fixed pull
        {1, 3.0f, true, 2.5f, 4.0f, +1, false},
        {2, 3.0f, false, 0, 0, -1, false},  // front right: turn left
        {2, 0.3f, true, 1.25f, 2.5f, -1, false},
        {3, 3.0f, false, 0, 0, +1, false},  // wide left
        {5, 3.0f, false, 0, 0, -1, false},  // wide right
        {4, 0.6f, false, 0, 0, 0, true},    // rear, while rolling: brake
    };
    for (const Case& k : cases) {
        SCOPED_TRACE("ray " + std::to_string(k.ray) + " at " + std::to_string(k.distance));
        Car car = MakeCar("Car", {0, 1, 0});
        car.body->SetIsKinematic(false);
        car.body->useGravity = false;
        GameObject* block = BlockOnRay(k.ray, k.distance);
        Seconds(0.02f);
        car.body->SetVelocity({0, 0, 20.0f / 3.6f});  // 20 km/h: the side rays also ease the throttle
        car.driver->AIVehiclePostUpdate(kTick);
        EXPECT_TRUE(car.driver->raycastHit);
        EXPECT_EQ(car.driver->RearGear, k.backsAway);
        EXPECT_EQ(car.driver->hornsSounded, k.backsAway ? 1 : 0);
        if (k.backsAway) {
            EXPECT_GE(car.driver->waitingTime, k.minPause);
            EXPECT_LE(car.driver->waitingTime, k.maxPause);
        }
        const int pull = car.driver->raycastSteer > 0.0f ? 1 : car.driver->raycastSteer < 0.0f ? -1 : 0;
        EXPECT_EQ(pull, k.steer);
        EXPECT_EQ(car.driver->AIBrake, k.brakes);
        if (k.ray != 1 && k.ray != 4) {
            EXPECT_LT(car.driver->currentFwdSpeed, car.driver->forwardSpeed);
        }
        Object::Destroy(block);
        Object::Destroy(car.go);
        Seconds(0.02f);
    }
}

TEST_F(AIVehicleTest, HonksOncePausesThenBacksAwaySteeringReversedUntilNothingIsHitForASecond) {
    Car car = MakeCar("Car", {0, 1, 0});
    GameObject* wall = BlockOnRay(0, 0.25f);
    Seconds(0.02f);
    car.driver->AIVehiclePostUpdate(kTick);
    ASSERT_TRUE(car.driver->RearGear);
    const float pause = car.driver->waitingTime;
    EXPECT_GE(pause, 1.0f);
    EXPECT_LE(pause, 2.5f);
    Updates(car.driver, pause - 0.1f);  // still pausing: no reverse yet, no second horn
    EXPECT_GT(car.driver->waitingTime, 0.0f);
    EXPECT_EQ(car.driver->stopTimer, 0.0f);
    EXPECT_EQ(car.driver->AIAccel, 0.0f);
    Updates(car.driver, 0.2f + 2.0f);  // the reverse builds up, braked meanwhile
    EXPECT_GT(car.driver->stopTimer, 0.0f);
    EXPECT_LT(car.driver->stopTimer, 3.0f);
    EXPECT_TRUE(car.driver->AIBrake);
    EXPECT_EQ(car.driver->AIAccel, 0.0f);
    Updates(car.driver, 1.2f);  // half throttle backwards, wheels turned the other way
    EXPECT_EQ(car.driver->stopTimer, 3.0f);
    EXPECT_FLOAT_EQ(car.driver->AIAccel,
                    -car.driver->forwardSpeed / (2.0f * car.driver->AIAccelSmoothnessValue));
    EXPECT_GT(car.driver->targetAngle, 0.0f);
    EXPECT_LT(car.driver->AISteer, 0.0f);
    EXPECT_EQ(car.driver->hornsSounded, 1);
    Object::Destroy(wall);
    Seconds(0.02f);
    Updates(car.driver, 0.9f);  // clear of it for less than a second: still backing
    EXPECT_TRUE(car.driver->RearGear);
    Updates(car.driver, 0.2f);
    EXPECT_FALSE(car.driver->RearGear);
    EXPECT_EQ(car.driver->stopTimer, 0.0f);
    car.driver->AIVehiclePostUpdate(kTick);
    EXPECT_GT(car.driver->AIAccel, 0.0f);
}

TEST_F(AIVehicleTest, QueuesBehindACarStoppedForTrafficGoingTheSameWay) {
    struct Case {
        const char* what;
        Vector3 at;
        float yaw;
        bool stoppedForTraffic;
        bool brakes;
    };
    const Case cases[] = {
        {"ahead, same heading", {0, 1, 7}, 0, true, true},
        {"ahead, 40 degrees off", {0, 1, 7}, 40, true, true},
        {"ahead, crossing at right angles", {0, 1, 7}, 90, true, false},
        {"ahead, braking but not for traffic", {0, 1, 7}, 0, false, false},
        {"behind, same heading", {0, 1, -1.3f}, 0, true, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Car follower = MakeCar("Follower", {0, 1, 0});
        Car other = MakeCar("Other", k.at, k.yaw);
        other.driver->trafficStop = k.stoppedForTraffic;
        other.driver->AIBrake = true;
        Seconds(0.02f);
        follower.driver->AIVehiclePostUpdate(kTick);
        EXPECT_TRUE(follower.driver->raycastHit);
        EXPECT_EQ(follower.driver->aiVehicleOnRayCastHit.get(), other.driver);
        EXPECT_EQ(follower.driver->AIBrake, k.brakes);
        // A queued car stops for traffic in turn, so the queue grows behind it.
        EXPECT_EQ(follower.driver->trafficStop, k.brakes);
        EXPECT_FALSE(follower.driver->RearGear);
        Object::Destroy(follower.go);
        Object::Destroy(other.go);
        Seconds(0.02f);
    }
}

TEST_F(AIVehicleTest, WaitsSixSecondsForThePlayerInFrontThenIgnoresThePlayerUntilTenHaveRunDown) {
    Car car = MakeCar("Car", {0, 1, 0});
    GameObject* player = BlockOnRay(1, 7.0f, "Player");
    Seconds(0.02f);
    Updates(car.driver, 5.9f);
    EXPECT_TRUE(car.driver->AIBrake);
    EXPECT_TRUE(car.driver->trafficStop);  // the cars behind queue
    EXPECT_EQ(car.driver->AIAccel, 0.0f);
    Updates(car.driver, 0.2f);
    EXPECT_TRUE(car.driver->brakeAreaRestrictions);
    EXPECT_FALSE(car.driver->AIBrake);
    EXPECT_GT(car.driver->AIAccel, 0.0f);
    Updates(car.driver, 9.6f);  // the player still there, ignored
    EXPECT_FALSE(car.driver->AIBrake);
    Updates(car.driver, 0.6f);  // the ten seconds have run down: it waits again
    EXPECT_FALSE(car.driver->brakeAreaRestrictions);
    EXPECT_TRUE(car.driver->AIBrake);
    Object::Destroy(player);
    Seconds(0.02f);
    Updates(car.driver, 0.1f);  // gone: it drives on
    EXPECT_FALSE(car.driver->AIBrake);
    EXPECT_FALSE(car.driver->trafficStop);
    EXPECT_GT(car.driver->AIAccel, 0.0f);
}

TEST_F(AIVehicleTest, ChasingPoliceCarDrivesAtItsTargetAndLetsItsMenOutAfterASecondWithinFiveMetres) {
    Car police = MakeCar("Police", {0, 1, 0});
    Seconds(0.02f);
    police.controller->vehicleStatus = VehicleStatus::Chasing;
    auto* target = new GameObject("Target");
    target->transform()->SetPosition({30, 1, 30});
    for (int i = 0; i < 10; ++i) police.driver->ChaseAIVehiclePostUpdate(target->transform(), kTick);
    EXPECT_GT(police.driver->AIAccel, 0.0f);
    EXPECT_GT(police.driver->AISteer, 0.0f);  // the target lies to the right
    EXPECT_EQ(police.driver->policeVehicleWaitTimeBraking, 0.0f);

    target->transform()->SetPosition({1, 1, 4});
    for (int i = 0; i < 19; ++i) police.driver->ChaseAIVehiclePostUpdate(target->transform(), kTick);
    EXPECT_TRUE(police.driver->AIBrake);
    EXPECT_EQ(police.controller->vehicleStatus, VehicleStatus::Chasing);
    // Leaving the 5 m starts the second again.
    target->transform()->SetPosition({1, 1, 8});
    police.driver->ChaseAIVehiclePostUpdate(target->transform(), kTick);
    EXPECT_EQ(police.driver->policeVehicleWaitTimeBraking, 0.0f);
    target->transform()->SetPosition({1, 1, 4});
    for (int i = 0; i < 19; ++i) police.driver->ChaseAIVehiclePostUpdate(target->transform(), kTick);
    EXPECT_EQ(police.controller->vehicleStatus, VehicleStatus::Chasing);
    for (int i = 0; i < 2; ++i) police.driver->ChaseAIVehiclePostUpdate(target->transform(), kTick);
    EXPECT_EQ(police.controller->vehicleStatus, VehicleStatus::EmptyOn);
    EXPECT_TRUE(police.driver->AIBrake);
    EXPECT_EQ(police.driver->AIAccel, 0.0f);
}

TEST_F(AIVehicleTest, TakesTheNextWaypointWithinReachAndLeavesTheRoadWhenItRunsOut) {
    auto waypoint = [](const char* name, Vector3 at, float radius) {
        auto* go = new GameObject(name);
        go->transform()->SetPosition(at);
        auto* w = go->AddComponent<Kelp_Waypoint>();
        w->radius = radius;
        return w;
    };
    Kelp_Waypoint* first = waypoint("First", {0, 1, 6}, 2.0f);
    Kelp_Waypoint* turn = waypoint("Turn", {0, 1, 40}, 2.0f);
    Kelp_Waypoint* straight = waypoint("Straight", {0, 1, 80}, 2.0f);
    first->nextWaypoint = straight;
    first->interConnectionWaypoint = turn;  // a turn is taken where there is one
    Car car = MakeCar("Car", {0, 1, 0});
    Seconds(0.02f);
    car.driver->nextNode = first->transform();
    car.driver->AIVehiclePostUpdate(kTick);
    EXPECT_EQ(car.driver->currentNode.get(), first->transform());
    EXPECT_EQ(car.driver->nextNode.get(), turn->transform());
    EXPECT_EQ(car.driver->maxWidthDistance, 2.0f);
    EXPECT_LE(std::fabs(car.driver->widthDistance), 2.0f);
    const float lane = car.driver->widthDistance;
    car.driver->AIVehiclePostUpdate(kTick);  // the same width: the same lane offset
    EXPECT_EQ(car.driver->widthDistance, lane);

    car.go->transform()->SetPosition({0, 1, 35});  // at the turn, which leads nowhere
    car.driver->AIVehiclePostUpdate(kTick);
    EXPECT_FALSE(car.go->activeSelf());
}

TEST_F(AIVehicleTest, SteeringFollowsTheTargetAngleAtOnceFromASteerSpeedOfThree) {
    for (float steerSpeed : {3.0f, 1.0f}) {
        Car car = MakeCar("Car", {0, 1, 0});
        car.driver->steerSpeed = steerSpeed;
        car.driver->nextNode->SetPosition({20, 1, 20});  // 45 degrees right
        car.driver->AIVehiclePostUpdate(kTick);
        EXPECT_NEAR(car.driver->targetAngle, 45.0f, 0.01f);
        car.driver->AIVehiclePostUpdate(kTick);
        if (steerSpeed >= 3.0f) {
            EXPECT_NEAR(car.driver->AISteer, 45.0f / 60.0f, 1e-4f);
        } else {
            EXPECT_LT(car.driver->AISteer, 0.5f * 45.0f / 60.0f);
        }
        Object::Destroy(car.go);
        Seconds(0.02f);
    }
}

TEST_F(AIVehicleTest, AutomaticBrakingHoldsThreeSecondsEvenWithTheDriverOff) {
    Car car = MakeCar("Car", {0, 1, 0});
    car.body->mass = 1500.0f;
    car.driver->StartAutoBraking();
    EXPECT_TRUE(car.driver->autoBraking);
    EXPECT_FLOAT_EQ(car.body->drag, 1.5f);
    car.driver->SetEnabled(false);
    Seconds(2.9f);
    EXPECT_TRUE(car.driver->autoBraking);
    Seconds(0.2f);
    EXPECT_FALSE(car.driver->autoBraking);
    EXPECT_FLOAT_EQ(car.body->drag, 0.01f);
}

TEST_F(AIVehicleTest, PathFollowerTakesItsNodesInOrderAndKeepsTheLastOnceThrough) {
    auto* path = new GameObject("Path");
    std::vector<Node*> made;
    for (int i = 0; i < 3; ++i) {
        auto* n = new GameObject("Node" + std::to_string(i));
        n->transform()->SetParent(path->transform(), false);
        n->transform()->SetLocalPosition({0, 0, 30.0f * (i + 1)});
        made.push_back(n->AddComponent<Node>());
    }
    made[0]->nextNode = made[1]->transform();
    made[1]->previousNode = made[0]->transform();
    made[1]->nextNode = made[2]->transform();
    made[1]->ResetConnectionNode();
    ASSERT_EQ(made[1]->connections.size(), 2u);
    EXPECT_EQ(made[1]->connections[0].get(), made[0]);
    EXPECT_EQ(made[1]->connections[1].get(), made[2]);

    auto* bike = new GameObject("Bike");
    bike->SetActive(false);
    auto* hub = bike->AddComponent<VehicleScriptsContainer>();
    auto* controller = bike->AddComponent<AIVehicleAdvanceController>();
    auto* watch = bike->AddComponent<DistanceFromPlayerController>();
    auto* follower = bike->AddComponent<AIVehiclePathFollower>();
    follower->SetEnabled(false);
    hub->aIVehicleAdvanceController = controller;
    hub->distanceFromPlayerController = watch;
    hub->twoWheeler.aiVehiclePathFollower = follower;
    bike->SetActive(true);
    follower->vehiclePathToFollow = path;
    EXPECT_EQ(follower->currentTarget(), nullptr);  // no nodes yet
    follower->CalculateNodes();
    ASSERT_EQ(follower->nodes.size(), 3u);
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(follower->nodes[i].get(), made[i]);

    follower->SetUpVehicleToFollowPath();
    EXPECT_TRUE(follower->enabled());
    EXPECT_FALSE(watch->enabled());
    EXPECT_EQ(controller->aIIdentity, AIIdentity::Gangster);
    EXPECT_EQ(controller->vehicleStatus, VehicleStatus::FollowingPath);

    EXPECT_EQ(follower->currentTarget(), made[0]->transform());
    Step(1);
    EXPECT_EQ(follower->currentNodeIndes, 0);  // 30 m off
    for (int i = 0; i < 3; ++i) {
        bike->transform()->SetPosition(made[static_cast<size_t>(i)]->transform()->position() -
                                       Vector3{0, 0, 5});
        Step(1);
        EXPECT_EQ(follower->currentNodeIndes, i + 1);
    }
    EXPECT_EQ(follower->currentTarget(), made[2]->transform());
}

TEST_F(AIVehicleTest, BikeOnItsPathDrivesAtTheCurrentNodeAndStopsWithoutOne) {
    auto* bike = new GameObject("Bike");
    bike->SetActive(false);
    bike->transform()->SetPosition({0, 1, 0});
    auto* body = bike->AddComponent<Rigidbody>();
    body->SetIsKinematic(true);
    auto* hub = bike->AddComponent<VehicleScriptsContainer>();
    hub->vehicleType = VehicleType::TwoWheeler;
    auto* controller = bike->AddComponent<AIVehicleAdvanceController>();
    controller->vehicleStatus = VehicleStatus::FollowingPath;
    auto* control = bike->AddComponent<BikeControl>();
    for (float z : {0.7f, -0.7f}) {
        auto* wheel = new GameObject("Wheel");
        wheel->transform()->SetParent(bike->transform(), false);
        wheel->transform()->SetLocalPosition({0, 0, z});
        (z > 0 ? control->frontWheel : control->rearWheel) = wheel->AddComponent<WheelCollider>();
    }
    auto* follower = bike->AddComponent<AIVehiclePathFollower>();
    hub->aIVehicleAdvanceController = controller;
    hub->twoWheeler.bikeControl = control;
    hub->twoWheeler.aiVehiclePathFollower = follower;
    bike->AddComponent<AIVehicle>();
    bike->SetActive(true);

    Step(3);  // no path: it stands
    EXPECT_TRUE(control->brake);
    EXPECT_EQ(control->accel, 0.0f);

    auto* path = new GameObject("Path");
    auto* node = new GameObject("Node");
    node->transform()->SetParent(path->transform(), false);
    node->transform()->SetPosition({-40, 1, 40});  // ahead and to the left
    node->AddComponent<Node>();
    follower->vehiclePathToFollow = path;
    follower->CalculateNodes();
    Step(10);
    EXPECT_FALSE(control->brake);
    EXPECT_GT(control->accel, 0.0f);
    EXPECT_LT(control->steer, 0.0f);
}

// A city traffic car on a loop of lanes (200 x 120 m, anticlockwise) drives on this driver: the
// traffic controller applies its throttle, steering and brake. It keeps going round without piling into
// anything or leaving the road.
TEST_F(AIVehicleTest, CityTrafficCarDrivesRoundALoopOfLanesOnThisDriver) {
    const std::vector<Vector3> pts = traffic_test::LoopOfLanes();
    std::vector<Kelp_Waypoint*> loop;
    for (const Vector3& p : pts) {
        auto* go = new GameObject("Loop_" + std::to_string(loop.size()));
        go->transform()->SetPosition(p);
        loop.push_back(go->AddComponent<Kelp_Waypoint>());
    }
    for (size_t i = 0; i < loop.size(); ++i) {
        loop[i]->nextWaypoint = loop[(i + 1) % loop.size()];
        loop[i]->radius = 1.0f;
    }
    GameObject* car = Spawn("Vehicles/CityTrafficSedan", {-60, 0, -60}, 90.0f, false);
    ASSERT_NE(car, nullptr);
    auto* driver = car->GetComponent<AIVehicle>();
    auto* kelp = car->GetComponent<Kelp_CarController>();
    ASSERT_NE(driver, nullptr);
    ASSERT_NE(kelp, nullptr);
    Seconds(1.0f);
    EXPECT_TRUE(kelp->driverInput.active);

    int reached = 0;
    Transform* last = driver->currentNode.get();
    float fastest = 0.0f, worstOffLane = 0.0f;
    for (int tenth = 0; tenth < 600; ++tenth) {
        Seconds(0.1f);
        ASSERT_TRUE(car->activeSelf()) << "at " << tenth / 10.0f << " s";
        fastest = std::max(fastest, kelp->speed);
        if (driver->currentNode.get() != last) ++reached, last = driver->currentNode.get();
        float off = 1e9f;
        const Vector3 p = car->transform()->position();
        for (size_t i = 0; i < loop.size(); ++i) {
            const Vector3 a = loop[i]->transform()->position();
            const Vector3 ab = loop[(i + 1) % loop.size()]->transform()->position() - a;
            const float t = std::clamp(Vector3::Dot(p - a, ab) / ab.sqrMagnitude(), 0.0f, 1.0f);
            const Vector3 q = a + ab * t;
            off = std::min(off, Vector3::Distance({p.x, 0, p.z}, {q.x, 0, q.z}));
        }
        worstOffLane = std::max(worstOffLane, off);
    }
    // A minute at town speeds: more than half of the 580 m lap, every waypoint in turn.
    EXPECT_GT(reached, static_cast<int>(loop.size()) / 2);
    EXPECT_GT(fastest, 25.0f);
    EXPECT_LT(fastest, kelp->maximumSpeed + 5.0f);
    EXPECT_LT(worstOffLane, 4.0f);
    EXPECT_EQ(driver->hornsSounded, 0);
}

// Whatever its driver asks, the traffic controller does not drive the car into what stands straight
// ahead: full throttle at a wall ends standing short of it, untouched.
TEST_F(AIVehicleTest, TrafficControllerStopsAnOutsideDriversCarShortOfAWall) {
    auto* wall = new GameObject("Wall");
    wall->transform()->SetPosition({0, 1.5f, 45});
    wall->AddComponent<BoxCollider>()->size = {12, 3, 1};
    GameObject* car = Spawn("Vehicles/CityTrafficSedan", {0, 0, 0}, 0.0f, false);
    ASSERT_NE(car, nullptr);
    auto* kelp = car->GetComponent<Kelp_CarController>();
    car->GetComponent<AIVehicle>()->SetEnabled(false);  // this test is the driver
    for (int i = 0; i < 50 * 12; ++i) {
        kelp->driverInput = {true, 1.0f, 0.0f, false};
        Step(1, 0.02f);
    }
    const float front = car->transform()->position().z + kelp->bounds.front;
    EXPECT_LT(kelp->speed, 1.0f);
    EXPECT_LT(front, 44.5f - 0.5f * kelp->minimumGap) << "stood short of the wall";
    EXPECT_GT(front, 44.5f - kelp->minimumGap - 3.0f) << "and drove up to it";
}

TEST_F(AIVehicleTest, CityVehicleTemplatesCarryTheirHealthSmokeAndWreck) {
    struct Case {
        const char* name;
        int wreck;
        bool driver;  // a traffic driver at the wheel
    };
    const Case cases[] = {
        {"Vehicles/CityTrafficSedan", 5, true}, {"Vehicles/CityTrafficHatchback", 5, true},
        {"Vehicles/CityTrafficVan", 5, true},   {"Vehicles/CityTrafficPickup", 5, true},
        {"Vehicles/CarPolice", 5, true},        {"Vehicles/CarHatchback", 5, false},
        {"Vehicles/CarSaloon", 5, false},       {"Vehicles/CarSUV", 5, false},
        {"Vehicles/CarSports", 5, false},       {"Vehicles/CarTaxi", 5, false},
        {"Vehicles/Motorbike", 6, false},       {"Vehicles/Cycle", 6, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        const auto* proto = Resources::Load<GameObject>(k.name);
        ASSERT_NE(proto, nullptr);
        const GameObject* go = proto;
        auto* hub = go->GetComponent<VehicleScriptsContainer>();
        ASSERT_NE(hub, nullptr);
        ASSERT_TRUE(hub->healthSystem);
        EXPECT_GT(hub->healthSystem->MaxHp, 0);
        EXPECT_EQ(hub->healthSystem->CurrentHp, hub->healthSystem->MaxHp);
        ASSERT_EQ(hub->smokeObjectList.size(), 3u);
        for (const Ref<GameObject>& smoke : hub->smokeObjectList) {
            ASSERT_TRUE(smoke);
            EXPECT_FALSE(smoke->activeSelf());
        }
        ASSERT_TRUE(hub->aIVehicleAdvanceController);
        EXPECT_EQ(hub->aIVehicleAdvanceController->destroyedVehicleEffectNumber, k.wreck);
        EXPECT_EQ(go->GetComponent<AIVehicle>() != nullptr, k.driver);
    }
}

}  // namespace
