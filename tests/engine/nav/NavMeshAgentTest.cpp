// Agents on the crowd: walking around obstacles, keeping clear of each other, stopping, warping,
// turning, and what happens when they are disabled, moved from outside or have no mesh yet.
#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "tests/engine/nav/NavTestWorld.h"

namespace nav_test {
namespace {

// Leaves out y, so the height at which an agent stands does not count as distance.
float FlatDistance(Vector3 a, Vector3 b) { return Vector2(a.x - b.x, a.z - b.z).magnitude(); }

class Agents : public NavTest {
protected:
    void SetUp() override {
        NavTest::SetUp();
        ASSERT_NE(UseMesh(GroundWithWall()), nullptr);
    }
    /// Steps until the agent is within `within` metres of `goal` (flat), at most `seconds`.
    bool WalkTo(NavMeshAgent* a, Vector3 goal, float seconds, float within = 0.1f) {
        // Sixty steps make one second, so 10 seconds allow 600 steps.
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            Step();
            // Being near is not enough: the path must be gone too, which tells arriving from
            // passing by. An agent with a stoppingDistance keeps its path and would use up the
            // whole time here.
            if (FlatDistance(a->transform()->position(), goal) < within && !a->hasPath()) return true;
        }
        return false;
    }
};

TEST_F(Agents, WalksAroundTheWallToItsGoal) {
    NavMeshAgent* a = MakeAgent("Walker", {0, 0, -6});
    const Vector3 goal(0, 0, 6);
    ASSERT_TRUE(a->SetDestination(goal));
    // SetDestination only records the request, so the path is still pending while destination()
    // already reads as the goal.
    EXPECT_TRUE(a->pathPending()) << "planned on the next step";
    EXPECT_EQ(a->destination(), goal);
    float widest = 0;
    bool arrived = false;
    for (int i = 0; i < 60 * 12 && !arrived; ++i) {
        Step();
        const Vector3 p = a->transform()->position();
        // The wall covers x from -5 to 5 and z from -1 to 1. Checking each frame catches an agent
        // that cuts through it and still reaches the goal.
        ASSERT_FALSE(std::fabs(p.x) < 5.0f && std::fabs(p.z) < 1.0f) << "inside the wall at frame " << i;
        widest = std::max(widest, std::fabs(p.x));
        // One second in, the agent is at full speed and still short of the first corner, so the
        // readings of a walk in progress can be checked.
        if (i == 60) {
            EXPECT_FALSE(a->pathPending());
            EXPECT_TRUE(a->hasPath());
            EXPECT_EQ(a->pathStatus(), NavMeshPathStatus::PathComplete);
            // Start and goal are 12 m apart in a straight line through the wall.
            EXPECT_GT(a->remainingDistance(), 12.0f) << "the way around is longer than the straight line";
            EXPECT_NEAR(a->velocity().magnitude(), a->speed, 0.5f);
            EXPECT_NE(a->steeringTarget(), goal) << "first a corner of the wall";
        }
        arrived = !a->hasPath() && FlatDistance(p, goal) < 0.1f;
    }
    EXPECT_TRUE(arrived) << "ended at " << a->transform()->position().x << ", "
                         << a->transform()->position().z;
    EXPECT_GT(widest, 5.0f) << "went around an end of the wall";
    EXPECT_EQ(a->remainingDistance(), 0.0f);
    // Half a second more shows that the agent stays at the goal and does not drift or circle round
    // it.
    Step(30);
    EXPECT_LT(a->velocity().magnitude(), 0.05f) << "at rest once arrived";
    EXPECT_LT(FlatDistance(a->transform()->position(), goal), 0.1f);
}

TEST_F(Agents, AgentsWalkingHeadOnKeepTheirDistance) {
    struct Case {
        const char* what;
        ObstacleAvoidanceType avoidance;
        // The limit of 0.75 lets the two discs overlap by 5 cm at the tightest moment.
        float minGap;  ///< least centre distance allowed, metres (the radii add up to 0.8)
    };
    const Case cases[] = {
        {"with avoidance", ObstacleAvoidanceType::HighQualityObstacleAvoidance, 0.75f},
        {"low-quality avoidance", ObstacleAvoidanceType::LowQualityObstacleAvoidance, 0.75f},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The lanes lie at z = -15 and then -9, both clear of the wall around z = 0.
        const float z = -15.0f + 6.0f * n++;  // each pair on its own lane across the open ground
        NavMeshAgent* a = MakeAgent("A", {-10, 0, z});
        NavMeshAgent* b = MakeAgent("B", {10, 0, z});
        a->obstacleAvoidanceType = b->obstacleAvoidanceType = c.avoidance;
        ASSERT_TRUE(a->SetDestination({10, 0, z}));
        ASSERT_TRUE(b->SetDestination({-10, 0, z}));
        float closest = 1e9f;
        // Runs the full 12 seconds with no early exit, so closest covers the whole meeting. The 20
        // m take about 6 seconds at 3.5 m/s, which leaves time for stepping aside.
        for (int i = 0; i < 60 * 12; ++i) {
            Step();
            closest = std::min(closest, FlatDistance(a->transform()->position(), b->transform()->position()));
        }
        EXPECT_GE(closest, c.minGap) << "closest " << closest;
        EXPECT_LT(FlatDistance(a->transform()->position(), {10, 0, z}), 0.3f) << "A got past B";
        EXPECT_LT(FlatDistance(b->transform()->position(), {-10, 0, z}), 0.3f) << "B got past A";
        // Takes this pair out before the next case, so that its agents cannot get in the way of
        // the new ones.
        Object::DestroyImmediate(a->gameObject());
        Object::DestroyImmediate(b->gameObject());
    }
}

TEST_F(Agents, WarpMovesAtOnceAndDropsThePath) {
    NavMeshAgent* a = MakeAgent("Walker", {-10, 0, -10});
    ASSERT_TRUE(a->SetDestination({10, 0, 10}));
    Step(30);
    ASSERT_TRUE(a->hasPath());
    // The target is half a metre above the ground, so landing at y = 0 shows that Warp uses the
    // nearest point on the mesh and not the raw position.
    ASSERT_TRUE(a->Warp({12, 0.5f, -12}));
    EXPECT_LT(Vector3::Distance(a->transform()->position(), {12, 0, -12}), 0.05f)
        << "snapped onto the ground";
    EXPECT_FALSE(a->hasPath());
    EXPECT_EQ(a->velocity(), Vector3());
    // With no path left, the destination reads as the agent's own place and not the old goal.
    EXPECT_EQ(a->destination(), a->nextPosition());
    Step(60);
    EXPECT_LT(Vector3::Distance(a->transform()->position(), {12, 0, -12}), 0.05f) << "no path, no walking";

    const Vector3 before = a->transform()->position();
    EXPECT_FALSE(a->Warp({0, 0, 500})) << "nothing on the mesh near there";
    // Compared exactly: a refused warp must not nudge the agent, and it stays on the mesh.
    EXPECT_EQ(a->transform()->position(), before);
    EXPECT_TRUE(a->isOnNavMesh());
}

TEST_F(Agents, ResetPathBringsTheAgentToAStop) {
    NavMeshAgent* a = MakeAgent("Walker", {-10, 0, -10});
    ASSERT_TRUE(a->SetDestination({10, 0, -10}));
    Step(60);
    // Makes sure the agent is close to full speed, or the stop below would show nothing.
    ASSERT_GT(a->velocity().magnitude(), 3.0f);
    a->ResetPath();
    EXPECT_FALSE(a->hasPath());
    EXPECT_EQ(a->remainingDistance(), 0.0f);
    Step(60);  // 3.5 m/s at 8 m/s² stops within half a second
    EXPECT_LT(a->velocity().magnitude(), 0.01f);
    const Vector3 stopped = a->transform()->position();
    // The agent covers at most 3.5 m in its first second and about 0.8 m more while braking, so it
    // rests near x = -6, far from the goal at 10.
    EXPECT_LT(stopped.x, 0.0f) << "stopped well short of the old destination";
    Step(60);
    EXPECT_LT(Vector3::Distance(a->transform()->position(), stopped), 1e-3f);
}

TEST_F(Agents, DisabledAgentsDoNotMove) {
    NavMeshAgent* a = MakeAgent("Walker", {-10, 0, -10});
    ASSERT_TRUE(a->SetDestination({10, 0, -10}));
    Step(30);
    a->SetEnabled(false);
    // Taken after disabling and compared exactly after two seconds, so even a single step of
    // leftover movement would fail.
    const Vector3 frozen = a->transform()->position();
    Step(120);
    EXPECT_EQ(a->transform()->position(), frozen);
    EXPECT_FALSE(a->isOnNavMesh());
    EXPECT_FALSE(a->hasPath());
    EXPECT_EQ(a->velocity(), Vector3());
    // A disabled agent refuses the request and logs why, rather than keeping it for later.
    EXPECT_FALSE(a->SetDestination({10, 0, -10}));
    EXPECT_TRUE(Logged("SetDestination can only be called on an active agent"));

    a->SetEnabled(true);
    Step();
    EXPECT_TRUE(a->isOnNavMesh());
    EXPECT_LT(Vector3::Distance(a->transform()->position(), frozen), 0.05f) << "rejoins where it stood";
    EXPECT_FALSE(a->hasPath()) << "disabling dropped the path";
    // Enabling brings back the place on the mesh but not the path, so the destination has to be
    // set again.
    ASSERT_TRUE(a->SetDestination({10, 0, -10}));
    EXPECT_TRUE(WalkTo(a, {10, 0, -10}, 10));

    // An agent destroyed mid-walk leaves the crowd quietly.
    ASSERT_TRUE(a->SetDestination({-10, 0, -10}));
    // Five steps are enough to get it walking, so it is destroyed with a live path.
    Step(5);
    Object::Destroy(a->gameObject());
    Step(30);
    // Leaving out the first letter matches both "Error" and "error". The search covers the log as
    // it stands, so the refusal logged further up must not contain the word either.
    EXPECT_EQ(log.find("rror"), std::string::npos) << log;
}

TEST_F(Agents, NothingMovesWhileTheGameIsPaused) {
    NavMeshAgent* a = MakeAgent("Walker", {-10, 0, -10});
    ASSERT_TRUE(a->SetDestination({10, 0, -10}));
    Step(30);
    // The same name is passed to Resume below. Steps still run in between, but the agent must not
    // move in them, not even by rounding.
    Time::Pause("menu");
    const Vector3 held = a->transform()->position();
    Step(60);
    EXPECT_EQ(a->transform()->position(), held);
    Time::Resume("menu");
    Step(10);
    // Moving on without a new SetDestination shows that the pause kept the path.
    EXPECT_GT(a->transform()->position().x, held.x);
}

TEST_F(Agents, StoppingDistanceAndIsStoppedHoldThePath) {
    NavMeshAgent* a = MakeAgent("Walker", {-10, 0, -10});
    a->stoppingDistance = 2.0f;
    ASSERT_TRUE(a->SetDestination({10, 0, -10}));
    Step(60 * 10);
    // With a stoppingDistance of 2 the agent rests at x = 10 - 2 = 8 and never drops its path, so
    // hasPath() turning false cannot serve as the sign of arrival here.
    EXPECT_TRUE(a->hasPath()) << "held short of the destination, path kept";
    EXPECT_NEAR(a->remainingDistance(), 2.0f, 0.15f);
    EXPECT_NEAR(a->transform()->position().x, 8.0f, 0.2f);
    EXPECT_LT(a->velocity().magnitude(), 0.05f);

    NavMeshAgent* b = MakeAgent("Stopper", {-10, 0, 10});
    ASSERT_TRUE(b->SetDestination({10, 0, 10}));
    Step(60);
    b->SetIsStopped(true);
    EXPECT_TRUE(b->isStopped());
    // Gives the agent a second to brake before its position is taken as the reference.
    Step(60);
    const Vector3 held = b->transform()->position();
    Step(60);
    EXPECT_LT(Vector3::Distance(b->transform()->position(), held), 1e-3f);
    EXPECT_TRUE(b->hasPath());
    // The agent walked for one second of a 20 m route, so most of it must still be ahead; a path
    // that was dropped would read 0.
    EXPECT_GT(b->remainingDistance(), 5.0f);
    b->SetIsStopped(false);
    // Clearing the flag is enough to go on, with no new destination.
    EXPECT_TRUE(WalkTo(b, {10, 0, 10}, 10));
}

TEST_F(Agents, AutoBrakingSlowsIntoTheGoalAndItsAbsenceOvershoots) {
    struct Case {
        bool autoBraking;
        float speedNearGoalMin, speedNearGoalMax;  ///< m/s when first within 0.3 m of the goal
    };
    // Full speed is 3.5 m/s: a braking agent must be well below it near the goal, and one that
    // does not brake must still be close to it.
    const Case cases[] = {{true, 0.0f, 2.5f}, {false, 3.0f, 3.6f}};
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.autoBraking ? "braking" : "not braking");
        const float z = -15.0f + 6.0f * n++;
        NavMeshAgent* a = MakeAgent("Walker", {-10, 0, z});
        a->autoBraking = c.autoBraking;
        const Vector3 goal(10, 0, z);
        ASSERT_TRUE(a->SetDestination(goal));
        // Stands for "not there yet". An agent that never comes near keeps -1 and fails the lower
        // bound, even where that bound is 0.
        float speedNearGoal = -1;
        float farthest = -1e9f;
        for (int i = 0; i < 60 * 10; ++i) {
            Step();
            const Vector3 p = a->transform()->position();
            // Taken only once, on first entering the 0.3 m circle. A step at 3.5 m/s covers about
            // 0.06 m, so the circle cannot be jumped over.
            if (speedNearGoal < 0 && FlatDistance(p, goal) < 0.3f) speedNearGoal = a->velocity().magnitude();
            farthest = std::max(farthest, p.x);
        }
        EXPECT_GE(speedNearGoal, c.speedNearGoalMin);
        EXPECT_LE(speedNearGoal, c.speedNearGoalMax);
        EXPECT_FALSE(a->hasPath());
        // Without braking the path ends at about full speed, and slowing from 3.5 m/s at 8 m/s²
        // takes 3.5² / 16 = 0.77 m, which carries the agent past 10.3. With braking only 5 cm of
        // overrun is allowed.
        if (c.autoBraking)
            EXPECT_LT(farthest, 10.05f);
        else
            EXPECT_GT(farthest, 10.3f) << "runs on past the goal while slowing";
    }
}

TEST_F(Agents, TurnsTowardItsMovementAtAngularSpeed) {
    NavMeshAgent* a = MakeAgent("Turner", {0, 0, -10});
    a->angularSpeed = 90.0f;
    ASSERT_TRUE(a->SetDestination({-15, 0, -10}));  // due -x; the agent faces +z
    const Vector3 facing0 = a->transform()->forward();
    Step(2);
    const float turned = Vector3::Angle(facing0, a->transform()->forward());
    EXPECT_GT(turned, 0.5f);
    // Two steps at 90 degrees a second allow 90 * 2 / 60 = 3 degrees; the 0.01 is for rounding.
    EXPECT_LE(turned, 90.0f * 2.0f / 60.0f + 0.01f) << "no faster than angularSpeed";
    // The quarter turn takes 60 steps at this rate, so 90 more leave room to finish it.
    Step(90);
    EXPECT_LT(Vector3::Angle(a->transform()->forward(), Vector3::left()), 3.0f);

    NavMeshAgent* b = MakeAgent("Slider", {0, 0, 10});
    b->updateRotation = false;
    ASSERT_TRUE(b->SetDestination({-15, 0, 10}));
    Step(60);
    // The agent walks sideways for a second, and its rotation must be exactly the one it started
    // with.
    EXPECT_EQ(b->transform()->rotation(), Quaternion::identity());
}

TEST_F(Agents, WithoutUpdatePositionOnlyTheSimulationMoves) {
    NavMeshAgent* a = MakeAgent("Puppet", {-10, 0, -10});
    a->updatePosition = false;
    ASSERT_TRUE(a->SetDestination({10, 0, -10}));
    Step(60);
    // The transform must not change at all, while nextPosition() reports where the simulated agent
    // has got to. Whoever turns updatePosition off has to move the object from that.
    EXPECT_EQ(a->transform()->position(), Vector3(-10, 0, -10));
    EXPECT_GT(a->nextPosition().x, -8.0f);
    EXPECT_GT(a->desiredVelocity().x, 3.0f);
}

TEST_F(Agents, SetVelocityShovesAnIdleAgentThatThenComesToRest) {
    NavMeshAgent* a = MakeAgent("Idler", {-10, 0, -10});
    Step();
    a->SetVelocity({4, 0, 0});
    // The new velocity reads back at once, before a step has run.
    EXPECT_EQ(a->velocity(), Vector3(4, 0, 0));
    Step();
    // One step at 4 m/s covers 4 / 60 = 0.067 m, just above the 0.05 asked for.
    EXPECT_GT(a->transform()->position().x, -10.0f + 0.05f);
    Step(60);
    EXPECT_LT(a->velocity().magnitude(), 0.01f) << "no path: it slows to a stop at its acceleration";
    // The stopping distance is v² / 2a: 16 / 16 = 1 m, so the agent rests near x = -9. The
    // tolerance is for braking in whole steps.
    EXPECT_NEAR(a->transform()->position().x, -10.0f + 4.0f * 4.0f / (2 * 8.0f), 0.15f);
}

TEST_F(Agents, MovingTheTransformWarpsTheAgentAndKeepsItsDestination) {
    NavMeshAgent* a = MakeAgent("Walker", {-10, 0, -10});
    const Vector3 goal(10, 0, -10);
    ASSERT_TRUE(a->SetDestination(goal));
    Step(30);
    // Written past the agent, straight to the transform. The next step must take the new place as
    // the agent's own and not pull the object back to the old one.
    a->transform()->SetPosition({-10, 0, 10});
    Step();
    EXPECT_LT(FlatDistance(a->nextPosition(), {-10, 0, 10}), 0.2f);
    EXPECT_EQ(a->destination(), goal);
    // The straight line from (-10, 10) to (10, -10) runs through the wall, so getting there takes
    // a path planned from the new place.
    EXPECT_TRUE(WalkTo(a, goal, 15)) << "it goes on to the same destination from there";
}

TEST_F(Agents, SetDestinationFailsFarFromTheMesh) {
    NavMeshAgent* a = MakeAgent("Walker", {-10, 0, -10});
    EXPECT_FALSE(a->SetDestination({0, 0, 500}));
    EXPECT_FALSE(a->hasPath());
    ASSERT_TRUE(a->SetDestination({0, 0, 5}));
    // The refusal must leave the earlier request whole: its destination stays, and the path for it
    // is still planned in the steps below.
    EXPECT_FALSE(a->SetDestination({0, 0, 500})) << "a failed request keeps the old path";
    EXPECT_EQ(a->destination(), Vector3(0, 0, 5));
    Step(5);
    EXPECT_TRUE(a->hasPath());
}

TEST_F(Agents, ManyAgentsShareTheCrowd) {
    // More agents than the crowd first holds: it grows and everyone keeps walking.
    std::vector<NavMeshAgent*> agents;
    for (int i = 0; i < 60; ++i) {
        // Ten to a row, 1.5 m apart: agent 23 is column 3 of row 2, at x = -13.5 and z = -15.
        NavMeshAgent* a = MakeAgent("Walker", {-18.0f + (i % 10) * 1.5f, 0, -18.0f + (i / 10) * 1.5f});
        agents.push_back(a);
        // Stepping between additions means that later agents join while earlier ones are walking,
        // so growth has to keep the paths already there.
        Step();
        ASSERT_TRUE(a->SetDestination({10, 0, 12})) << i;
    }
    Step(60);
    for (NavMeshAgent* a : agents) {
        EXPECT_TRUE(a->isOnNavMesh());
        EXPECT_TRUE(a->hasPath());
        // The bound is low because agents in a pack slow each other down; it only rules out those
        // left standing.
        EXPECT_GT(a->velocity().magnitude(), 0.1f);
    }
}

// Unlike Agents, it adds no mesh in SetUp, so each test decides when one arrives.
class WaitingAgents : public NavTest {};

TEST_F(WaitingAgents, AnAgentJoinsOnceAMeshArrives) {
    NavMeshAgent* a = MakeAgent("Early", {3, 0.5f, -8});
    Step();
    EXPECT_FALSE(a->isOnNavMesh());
    // With no mesh there is nothing to plan on, so the request is refused and not kept for later;
    // it is made again below.
    EXPECT_FALSE(a->SetDestination({3, 0, 8}));
    ASSERT_NE(UseMesh(GroundWithWall()), nullptr);
    EXPECT_TRUE(a->isOnNavMesh());
    EXPECT_LT(Vector3::Distance(a->transform()->position(), {3, 0, -8}), 0.05f) << "put down on the ground";
    ASSERT_TRUE(a->SetDestination({3, 0, 8}));

    // Replacing the mesh puts the agent on the new one, still heading for its destination.
    Step(20);
    // A third of a second into the walk, with the destination set on the old mesh. The agent must
    // be carried over without a new SetDestination.
    ASSERT_NE(UseMesh(GroundWithWall()), nullptr);
    EXPECT_TRUE(a->isOnNavMesh());
    EXPECT_EQ(a->destination(), Vector3(3, 0, 8));
    Step(60 * 8);
    EXPECT_LT(FlatDistance(a->transform()->position(), {3, 0, 8}), 0.15f);
}

TEST_F(WaitingAgents, AnUnreachableDestinationLeadsAsNearAsTheMeshGoes) {
    auto scene = GroundWithWall();
    // Lies on the mesh, so SetDestination accepts a point on it, but no ground joins it to the
    // rest.
    scene.push_back(NavMeshBuildSource::Quad({100, 0, 0}, {10, 0, 10}));  // an island
    ASSERT_NE(UseMesh(scene), nullptr);
    NavMeshAgent* a = MakeAgent("Walker", {0, 0, -6});
    Step();
    ASSERT_TRUE(a->SetDestination({100, 0, 0}));
    Step(60 * 10);
    // A partial path ends at the nearest reachable place. The agent rests there with its path
    // kept, so hasPath() alone does not say that it is still moving.
    EXPECT_EQ(a->pathStatus(), NavMeshPathStatus::PathPartial);
    EXPECT_TRUE(a->hasPath()) << "it keeps trying";
    EXPECT_NEAR(a->transform()->position().x, 19.6f, 0.3f) << "at the edge nearest the island";
    EXPECT_NEAR(a->transform()->position().z, 0.0f, 0.5f);
    EXPECT_LT(a->velocity().magnitude(), 0.05f);
}

TEST_F(WaitingAgents, VehiclesDriveOnTheirOwnMeshAndKeepToTheRoad) {
    const int road = NavMesh::GetAreaFromName("Road");
    // The road is a strip 8 m wide laid over the larger ground, so it covers z from -4 to 4 and
    // the rest keeps the default area.
    const std::vector<NavMeshBuildSource> street = {NavMeshBuildSource::Quad({0, 0, 0}, {40, 0, 40}),
                                                    NavMeshBuildSource::Quad({0, 0, 0}, {40, 0, 8}, road)};
    // Each agent type walks on its own mesh, so the same street is baked once for each.
    ASSERT_NE(UseMesh(street, kHumanoidAgentType), nullptr);
    ASSERT_NE(UseMesh(street, kVehicleAgentType), nullptr);
    NavMeshAgent* car = MakeAgent("Car", {-15, 0, 0});
    car->agentTypeID = kVehicleAgentType;
    car->radius = 1.2f;
    car->speed = 8.0f;
    // The mask has one bit for each area, so this allows the road and nothing else.
    car->areaMask = 1 << road;
    Step();
    ASSERT_TRUE(car->isOnNavMesh());
    EXPECT_FALSE(car->SetDestination({0, 0, 15})) << "the pavement is not in its mask";
    ASSERT_TRUE(car->SetDestination({15, 0, 2}));
    float widest = 0;
    for (int i = 0; i < 60 * 6; ++i) {
        Step();
        widest = std::max(widest, std::fabs(car->transform()->position().z));
    }
    EXPECT_LT(FlatDistance(car->transform()->position(), {15, 0, 2}), 0.2f);
    // Half the road's width, checked on every step and not just at the end.
    EXPECT_LE(widest, 4.0f) << "stayed on the road";
}

}  // namespace
}  // namespace nav_test
