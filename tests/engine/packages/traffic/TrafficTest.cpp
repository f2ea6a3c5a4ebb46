// Traffic cars on a one-way loop of lanes with one junction (the middle of the south side turns north
// across the loop and merges into the north side), and the spawner on a grid of lanes: cars follow the
// lanes both ways through the junction, stop behind a standing car and for a player in front and drive
// on afterwards, the boarding hold lasts 5 s, and the spawner keeps its cap without ever spawning in view.
#include <cmath>
#include <set>

#include "engine/core/LayerMask.h"
#include "engine/math/Random.h"
#include "engine/packages/traffic/Kelp_CarController.h"
#include "engine/packages/traffic/Kelp_TrafficSpawner.h"
#include "engine/packages/traffic/Kelp_Waypoint.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/Camera.h"
#include "tests/engine/packages/traffic/TrafficTestSupport.h"
#include "tests/engine/packages/vehicle_physics/VehicleTestSupport.h"

using namespace engine;
using namespace vehicle_test;

namespace {

// Drives traffic cars over waypoint lanes laid out in code and watches them over simulated time.
// BuildTrack makes the loop, the cross lane and the junction; TrafficCar then places a car on a
// lane facing along it, and Seconds lets the simulation run between checks. The loop, cross and
// junction members are shared with OffLane, which needs BuildTrack to have run. The spawner tests
// derive from this fixture but lay a grid instead, so there those three members stay empty.
class TrafficTest : public VehicleTest {
protected:
    std::vector<Kelp_Waypoint*> loop;  // anticlockwise seen from above, 10 m apart
    std::vector<Kelp_Waypoint*> cross;
    Kelp_Waypoint* junction = nullptr;

    Kelp_Waypoint* Waypoint(const std::string& name, Vector3 at) {
        auto* go = new GameObject(name);
        go->transform()->SetPosition(at);
        return go->AddComponent<Kelp_Waypoint>();
    }
    // Sets both the next waypoint and the connection list, so the two agree. The link is one way,
    // from the first waypoint to the second.
    static void Link(Kelp_Waypoint* from, Kelp_Waypoint* to) {
        from->nextWaypoint = to;
        from->connections.emplace_back(to);
    }
    /// A 200 x 120 m loop with cut corners, and the cross lane from the south side's middle to the north.
    void BuildTrack() {
        const std::vector<Vector3> pts = traffic_test::LoopOfLanes();
        for (size_t i = 0; i < pts.size(); ++i) loop.push_back(Waypoint("Loop_" + std::to_string(i), pts[i]));
        // The modulo joins the last waypoint to the first, which closes the loop.
        for (size_t i = 0; i < loop.size(); ++i) Link(loop[i], loop[(i + 1) % loop.size()]);
        junction = loop[8];  // (0, -60)
        // The ten waypoints run north from z = -48 to -48 + 11 * 9 = 51, which leaves a gap to the
        // sides of the loop at z = -60 and 60 for the turn in and the merge out.
        for (int k = 0; k < 10; ++k)
            cross.push_back(Waypoint("Cross_" + std::to_string(k), {0, 0.2f, -48.0f + 11.0f * k}));
        for (size_t k = 0; k + 1 < cross.size(); ++k) Link(cross[k], cross[k + 1]);
        // Finds the north side waypoint at x = -20. The z test is needed because the south side
        // passes the same x. Traffic there runs towards negative x, so a car leaving the cross
        // lane at x = 0 merges with the flow.
        Kelp_Waypoint* merge = *std::find_if(loop.begin(), loop.end(), [](Kelp_Waypoint* w) {
            const Vector3 p = w->transform()->position();
            return std::fabs(p.x + 20.0f) < 0.1f && p.z > 59.0f;
        });
        Link(cross.back(), merge);
        // The junction keeps its next waypoint on the loop and gets the cross lane as a second way
        // out, so a car arriving there has a choice.
        junction->interConnectionWaypoint = cross.front();
    }
    // Spawns the prefab and hands back its traffic controller. A failed spawn and a prefab without
    // that controller both give null and fail the expectation.
    Kelp_CarController* TrafficCar(const std::string& kind, Vector3 at, float yaw) {
        GameObject* go = Spawn(kind, at, yaw, false);
        auto* k = go ? go->GetComponent<Kelp_CarController>() : nullptr;
        EXPECT_NE(k, nullptr);
        return k;
    }
    /// Distance from `p` to the nearest lane segment (loop and cross lane).
    float OffLane(Vector3 p) const {
        float best = 1e9f;
        auto seg = [&](Vector3 a, Vector3 b) {
            const Vector3 ab = b - a;
            // Projects p onto the segment and clamps the result to its ends. For a lane from (0,
            // -60) to (10, -60) and a car at (4, -58), t is 40 / 100 = 0.4, the nearest point is
            // (4, -60) and the distance 2. Height is left out, so a car's ride height does not
            // count as leaving the lane.
            const float t = std::clamp(Vector3::Dot(p - a, ab) / ab.sqrMagnitude(), 0.0f, 1.0f);
            Vector3 q = a + ab * t;
            best = std::min(best, Vector3::Distance(Vector3{p.x, 0, p.z}, Vector3{q.x, 0, q.z}));
        };
        for (Kelp_Waypoint* w : loop)
            seg(w->transform()->position(), w->nextWaypoint->transform()->position());
        // The turn into the cross lane is not a next waypoint link, so the loops around this line
        // would miss it and a turning car would seem off its lane.
        seg(junction->transform()->position(), cross.front()->transform()->position());
        for (Kelp_Waypoint* w : cross)
            seg(w->transform()->position(), w->nextWaypoint->transform()->position());
        return best;
    }
};

TEST_F(TrafficTest, FollowsTheLoopKeepingToItsLaneAndTakesBothWaysThroughTheJunction) {
    // A fixed seed makes the random draws the same on each run, so the turns taken at the junction
    // can be relied on.
    Random::InitState(7);
    BuildTrack();
    Kelp_CarController* car = TrafficCar("Vehicles/TrafficSedan", {-60, 0.05f, -60}, 90.0f);
    std::set<std::string> passed;
    float worst = 0.0f, speedSum = 0.0f;
    int samples = 0;
    for (int i = 0; i < 300 * 5; ++i) {  // 300 s
        Seconds(0.2f);
        // Names go into a set, so repeated laps do no harm. Cross_5 can only be reached by turning
        // off, and Loop_12 only by going straight on, as the cross lane rejoins the loop beyond
        // it.
        if (car->previousWaypoint) passed.insert(car->previousWaypoint->gameObject()->name);
        worst = std::max(worst, OffLane(car->transform()->position()));
        speedSum += car->speed;
        ++samples;
    }
    EXPECT_TRUE(passed.count("Cross_5")) << "never turned at the junction";
    EXPECT_TRUE(passed.count("Loop_12")) << "never went straight on at the junction";
    EXPECT_TRUE(passed.count("Loop_30"));  // round the far side of the loop
    EXPECT_LT(worst, 3.0f) << "left its lane";
    // The mean covers the whole run, including the start from standstill and slowing for corners,
    // so it also fails if the car gets stuck for long.
    EXPECT_GT(speedSum / samples, 30.0f);
    EXPECT_LT(car->speed, car->maximumSpeed + 3.0f);
}

TEST_F(TrafficTest, StopsBehindAStandingCarAndDrivesOnWhenItGoes) {
    BuildTrack();
    Kelp_CarController* car = TrafficCar("Vehicles/TrafficSedan", {-80, 0.05f, -60}, 90.0f);
    Kelp_CarController* parked = TrafficCar("Vehicles/TrafficVan", {-20, 0.05f, -60}, 90.0f);
    // Only the controller is switched off; the van's body stays on the lane as an obstacle to be
    // detected.
    parked->SetEnabled(false);  // a car standing on the lane
    Seconds(15.0f);
    // Centre distance less the front half of one car and the rear half of the other gives the free
    // space between bumpers.
    const float gap = Vector3::Distance(car->transform()->position(), parked->transform()->position()) -
                      car->bounds.front - parked->bounds.rear;
    EXPECT_LT(car->speed, 1.0f);
    EXPECT_TRUE(car->stoppedForReason);
    EXPECT_GT(gap, 1.0f);
    EXPECT_LT(gap, 8.0f);
    // The van starts at x = -20 and a push would move it towards positive x, so more than half a
    // metre of shift fails.
    EXPECT_LT(parked->transform()->position().x, -19.5f) << "it was pushed";
    parked->gameObject()->SetActive(false);
    Seconds(6.0f);
    EXPECT_GT(car->speed, 20.0f);
    EXPECT_FALSE(car->stoppedForReason);
}

TEST_F(TrafficTest, StopsForThePlayerInFrontAndWaitsTenSecondsFromSeeingThemThenDrivesOn) {
    BuildTrack();
    Kelp_CarController* car = TrafficCar("Vehicles/TrafficHatchback", {-80, 0.05f, -60}, 90.0f);
    auto* player = new GameObject("Player");
    player->tag = "Player";
    player->layer = LayerMask::NameToLayer("Player");
    player->transform()->SetPosition({-30, 1.0f, -60});
    player->AddComponent<CapsuleCollider>()->radius = 0.4f;
    float seenAt = -1.0f;
    // Polls in steps of 0.02 s, for 10 s at most, so seenAt lies within one step of the moment the
    // hold began. The negative start value means not seen yet.
    for (int i = 0; i < 500 && seenAt < 0.0f; ++i) {
        Seconds(0.02f);
        if (car->IsHeld()) seenAt = Time::time();
    }
    ASSERT_GT(seenAt, 0.0f) << "never saw the player";
    Seconds(4.0f);
    EXPECT_LT(car->speed, 1.0f);
    EXPECT_TRUE(car->stoppedForReason);
    // The player stands at x = -30, so the car's origin has to stop at least 3 m short.
    EXPECT_LT(car->transform()->position().x, -33.0f) << "too close to the player";
    player->SetActive(false);  // the player steps away; the hold still runs
    // Runs to half a second before the hold ends. Seen at 5 s with a hold of 10 s, the clock now
    // reads 9 s and the wait is 5 + 10 - 0.5 - 9 = 5.5 s. Counting from seenAt shows that the
    // player's leaving does not shorten the hold.
    Seconds(seenAt + car->playerInFrontHold - 0.5f - Time::time());
    EXPECT_TRUE(car->IsHeld());
    EXPECT_LT(car->speed, 1.0f);
    Seconds(5.0f);
    EXPECT_FALSE(car->IsHeld());
    EXPECT_GT(car->speed, 15.0f);
}

TEST_F(TrafficTest, TheBoardingHoldStopsTheCarForFiveSeconds) {
    BuildTrack();
    Kelp_CarController* car = TrafficCar("Vehicles/TrafficSedan", {-80, 0.05f, -60}, 90.0f);
    Seconds(6.0f);
    ASSERT_GT(car->speed, 20.0f);
    car->PlayerReadyToPickVehicle();
    // Checked before time advances: the call itself must apply full brake and cut the throttle,
    // not wait for the next update.
    EXPECT_FLOAT_EQ(car->brakeInput, 1.0f);
    EXPECT_FLOAT_EQ(car->throttleInput, 0.0f);
    // The two waits bracket the 5 s limit: still held at 4.8 s, released by 5.2 s.
    Seconds(4.8f);
    EXPECT_TRUE(car->IsHeld());
    EXPECT_TRUE(car->stoppedForReason);
    EXPECT_LT(car->speed, 1.0f);
    Seconds(0.4f);
    EXPECT_FALSE(car->IsHeld());
    Seconds(3.0f);
    EXPECT_GT(car->speed, 10.0f);
}

// ---- the spawner ----

class TrafficSpawnerTest : public TrafficTest {
protected:
    Kelp_TrafficSpawner* spawner = nullptr;
    Camera* camera = nullptr;
    GameObject* player = nullptr;

    /// Straight lanes both ways every 40 m in x and z across 600 m, waypoints 10 m apart.
    void BuildGrid() {
        for (int line = -6; line <= 6; ++line)
            for (int dir : {1, -1}) {
                for (int axis = 0; axis < 2; ++axis) {
                    Kelp_Waypoint* prev = nullptr;
                    for (int k = -30; k <= 30; ++k) {
                        // Multiplying by dir reverses the order of creation, so a lane with dir -1
                        // runs from 300 down to -300 and its links point that way.
                        const float along = 10.0f * k * dir, across = 40.0f * line + 2.0f * dir;
                        const Vector3 p =
                            axis == 0 ? Vector3{along, 0.2f, across} : Vector3{across, 0.2f, along};
                        Kelp_Waypoint* w = Waypoint("WP", p);
                        if (prev) Link(prev, w);
                        prev = w;
                    }
                }
            }
    }
    void SetUp() override {
        TrafficTest::SetUp();
        BuildGrid();
        player = new GameObject("Player");
        player->tag = "Player";
        auto* camGo = new GameObject("Main Camera");
        camGo->tag = "MainCamera";
        camGo->transform()->SetPosition({0, 5, -5});
        camera = camGo->AddComponent<Camera>();
        auto* go = new GameObject("TrafficSpawner");
        // The object is inactive while the component is added, so the cap and the vehicle list are
        // set before the spawner starts working.
        go->SetActive(false);
        spawner = go->AddComponent<Kelp_TrafficSpawner>();
        spawner->maximumActiveVehicles = 6;
        spawner->trafficVehicles = {{"Vehicles/TrafficSedan"}, {"Vehicles/TrafficVan"}};
        go->SetActive(true);
        // Each spawn is judged at the moment it happens, since a car may properly drive into view
        // or out of the ring later. The ring limits get 1 m of tolerance.
        spawner->onVehicleSpawned.AddListener([this](GameObject* car) {
            const Vector3 p = car->transform()->position();
            if (Kelp_TrafficSpawner::IsInView(p, 2.0f)) ++spawnedInView;
            const float d = Vector3::Distance(p, player->transform()->position());
            if (d < spawner->minimumSpawnDistance - 1.0f || d > spawner->maximumSpawnDistance + 1.0f)
                ++spawnedOutOfRing;
            ++spawned;
        });
    }
    int active() const { return static_cast<int>(spawner->ActiveTrafficCars().size()); }
    int spawned = 0, spawnedInView = 0, spawnedOutOfRing = 0;
};

TEST_F(TrafficSpawnerTest, KeepsItsCapOfCarsOutOfTheCamerasViewAndRecyclesFarOnes) {
    Seconds(5.0f);
    EXPECT_EQ(active(), 6);
    for (int i = 0; i < 20; ++i) {
        Seconds(1.0f);
        EXPECT_EQ(active(), 6) << "after " << 5 + i << " s";
    }
    const size_t made = spawner->spawnedTrafficVehicles.size();
    EXPECT_EQ(made, 6u);
    // The player moves far away: the cars left behind go back to the pool and come out again around them.
    player->transform()->SetPosition({0, 0, 260});
    // The camera moves along with the player, keeping its place 5 m up and 5 m behind, so the view
    // check stays meaningful at the new spot.
    camera->transform()->SetPosition({0, 5, 255});
    Seconds(6.0f);
    EXPECT_EQ(active(), 6);
    for (Kelp_CarController* k : spawner->ActiveTrafficCars())
        EXPECT_LT(Vector3::Distance(k->transform()->position(), player->transform()->position()),
                  spawner->despawnDistance);
    // Six cars existed before the move; building a fresh set would make twelve, so at most two
    // extra are allowed.
    EXPECT_LE(spawner->spawnedTrafficVehicles.size(), 8u) << "pooled cars are reused";
    // The event also fires for cars taken back out of the pool, so the count passes 6 although few
    // cars are newly made.
    EXPECT_GT(spawned, 6);
    EXPECT_EQ(spawnedInView, 0);
    EXPECT_EQ(spawnedOutOfRing, 0);
    // A lower cap takes effect as cars leave; no new ones come while above it.
    spawner->maximumActiveVehicles = 0;
    Seconds(2.0f);
    // The count is taken 2 s after the cap drops to zero and must not change during the next 5 s.
    const int before = spawned;
    Seconds(5.0f);
    EXPECT_EQ(spawned, before);
}

}  // namespace
