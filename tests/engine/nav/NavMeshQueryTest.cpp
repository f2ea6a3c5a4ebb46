// Sampling, paths and traces on baked meshes: on and off the mesh, around obstacles, across tiles,
// to islands, through areas an agent may not cross, and for the two agent types.
#include <cmath>
#include <string>

#include "tests/engine/nav/NavTestWorld.h"

namespace nav_test {
namespace {

/// True when some point of the path lies inside the rectangle (x0..x1, z0..z1) seen from above.
bool PathCrosses(const NavMeshPath& p, float x0, float x1, float z0, float z1) {
    // A path with fewer than two corners has no leg to walk and gives false. A leg is sampled at
    // 101 evenly spaced points including both corners, so on a 20 m leg the samples lie 0.2 m
    // apart.
    for (size_t i = 1; i < p.corners.size(); ++i)
        for (int k = 0; k <= 100; ++k) {
            const Vector3 q = Vector3::Lerp(p.corners[i - 1], p.corners[i], k / 100.0f);
            // The comparisons are strict: a path that runs exactly along the border of the
            // rectangle does not count as crossing it.
            if (q.x > x0 && q.x < x1 && q.z > z0 && q.z < z1) return true;
        }
    return false;
}

class Queries : public NavTest {
protected:
    // Bakes for the humanoid agent type, UseMesh's default, so the tests of this fixture start
    // with no vehicle mesh.
    void SetUp() override {
        // The base set-up comes first because baking reads the agent settings from the engine.
        NavTest::SetUp();
        auto sources = GroundWithWall();
        // The quad is centred on x = 100 and spans 95..105, while the ground ends at x = 20, which
        // leaves a 75 m gap.
        sources.push_back(NavMeshBuildSource::Quad({100, 0, 0}, {10, 0, 10}));  // an island nobody reaches
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs its queries
        // against a missing mesh.
        ASSERT_NE(UseMesh(sources), nullptr);
    }
};

TEST_F(Queries, SamplePositionOnAndOffTheMesh) {
    struct Case {
        const char* what;
        Vector3 source;
        float maxDistance;
        bool found;
        Vector3 expected;
    };
    // The mesh keeps the agent's 0.4 m radius away from obstacles and edges. The wall face at z =
    // -1 therefore gives -1.4, and the ground's edge at z = 20 gives 19.6. Inside the wall, the
    // nearest ground is 1.4 m away sideways and the wall's top 1.5 m up, both beyond the 0.5 m
    // reach.
    const Case cases[] = {
        {"on the ground", {8, 0, 8}, 1.0f, true, {8, 0, 8}},
        {"above the ground", {8, 0.8f, 8}, 1.0f, true, {8, 0, 8}},
        {"inside the wall, nothing within reach", {0, 0.5f, 0}, 0.5f, false, {}},
        {"beside the wall, pushed out by the agent's radius", {0, 0, -1.1f}, 1.0f, true, {0, 0, -1.4f}},
        {"past the edge, within reach", {0, 0, 25}, 10.0f, true, {0, 0, 19.6f}},
        {"far off the mesh", {0, 0, 500}, 5.0f, false, {}},
        {"on the island", {100, 0, 0}, 1.0f, true, {100, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NavMeshHit hit;
        EXPECT_EQ(NavMesh::SamplePosition(c.source, hit, c.maxDistance, NavMesh::AllAreas), c.found);
        EXPECT_EQ(hit.hit, c.found);
        if (!c.found) {
            // A miss leaves an infinite position, so a caller that ignores the result cannot
            // mistake it for a real point.
            EXPECT_TRUE(std::isinf(hit.position.x));
            continue;
        }
        EXPECT_NEAR(hit.position.x, c.expected.x, 0.25f);
        EXPECT_NEAR(hit.position.y, c.expected.y, 0.15f);
        EXPECT_NEAR(hit.position.z, c.expected.z, 0.25f);
        // The distance is measured in 3D from the source to the point really found, height
        // included: the sample 0.8 m above the ground reports about 0.8.
        EXPECT_NEAR(hit.distance, Vector3::Distance(c.source, hit.position), 1e-3f);
        // The mask holds the bit of the area that was hit, not the area's index.
        EXPECT_EQ(hit.mask, 1 << NavMesh::kWalkableArea);
    }
}

TEST_F(Queries, CalculatePathCases) {
    struct Case {
        const char* what;
        Vector3 from, to;
        bool found;
        NavMeshPathStatus status;
    };
    // The return value and the status answer different questions: a partial path is still returned
    // as true, and false goes with PathInvalid and no corners.
    const Case cases[] = {
        {"around the wall", {0, 0, -6}, {0, 0, 6}, true, NavMeshPathStatus::PathComplete},
        {"in the open", {-15, 0, -15}, {-15, 0, 15}, true, NavMeshPathStatus::PathComplete},
        {"to an unreachable island", {0, 0, -6}, {100, 0, 0}, true, NavMeshPathStatus::PathPartial},
        {"to a point far off the mesh", {0, 0, -6}, {0, 0, 500}, false, NavMeshPathStatus::PathInvalid},
        {"from a point far above the mesh", {0, 30, -6}, {0, 0, 6}, false, NavMeshPathStatus::PathInvalid},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NavMeshPath path;
        path.corners = {Vector3(1, 2, 3)};  // stale content must go
        EXPECT_EQ(NavMesh::CalculatePath(c.from, c.to, NavMesh::AllAreas, path), c.found);
        EXPECT_EQ(path.status, c.status);
        if (!c.found) {
            EXPECT_TRUE(path.corners.empty());
            continue;
        }
        // Must be an ASSERT, since front() and back() below are undefined on an empty vector.
        ASSERT_GE(path.corners.size(), 2u);
        EXPECT_LT(Vector3::Distance(path.corners.front(), c.from), 0.3f);
        // The rectangle is the wall itself, without the agent's radius, so the 0.4 m clearance
        // also absorbs small inaccuracies in the corners.
        EXPECT_FALSE(PathCrosses(path, -5, 5, -1, 1)) << "the path goes through the wall";
        if (c.status == NavMeshPathStatus::PathComplete) {
            EXPECT_LT(Vector3::Distance(path.corners.back(), c.to), 0.3f);
        } else {
            EXPECT_LE(path.corners.back().x, 20.0f) << "a partial path ends on the ground it started on";
        }
    }
    NavMeshPath around, open;
    NavMesh::CalculatePath({0, 0, -6}, {0, 0, 6}, NavMesh::AllAreas, around);
    NavMesh::CalculatePath({-15, 0, -15}, {-15, 0, 15}, NavMesh::AllAreas, open);
    EXPECT_GT(around.corners.size(), 2u) << "going around the wall bends the path";
    // The straight line is 12 m. Rounding the wall's end at about x = 5.4, z = -1.4..1.4 takes
    // roughly 7.1 + 2.8 + 7.1 = 17 m, well above the 14 m asked for here.
    EXPECT_GT(around.Length(), 12.0f + 2.0f);
    // At x = -15 the wall, which ends at x = -5, is not in the way, so the path holds just its
    // start and its end.
    EXPECT_EQ(open.corners.size(), 2u);
    EXPECT_NEAR(open.Length(), 30.0f, 0.2f);
}

TEST_F(Queries, RaycastStopsAtTheWallAndReachesOpenTargets) {
    NavMeshHit hit;
    // Raycast returns true when the trace is blocked, the reverse of SamplePosition, where true
    // means success.
    EXPECT_TRUE(NavMesh::Raycast({0, 0, -6}, {0, 0, 6}, hit, NavMesh::AllAreas));
    EXPECT_TRUE(hit.hit);
    EXPECT_NEAR(hit.position.z, -1.4f, 0.25f);
    // From z = -6 to the mesh border at z = -1.4 is 4.6 m; the trace ends at the border, not at
    // the wall's face.
    EXPECT_NEAR(hit.distance, 4.6f, 0.3f);
    // The normal points back toward the side the trace came from, here -Z.
    EXPECT_NEAR(hit.normal.z, -1.0f, 0.05f);

    // An unblocked trace still fills in the hit: the position is the target and the distance the
    // full length of the trace.
    EXPECT_FALSE(NavMesh::Raycast({-15, 0, -15}, {-15, 0, 15}, hit, NavMesh::AllAreas));
    EXPECT_FALSE(hit.hit);
    EXPECT_LT(Vector3::Distance(hit.position, {-15, 0, 15}), 0.2f);
    EXPECT_NEAR(hit.distance, 30.0f, 0.2f);

    EXPECT_TRUE(NavMesh::Raycast({0, 0, 500}, {0, 0, 6}, hit, NavMesh::AllAreas))
        << "a source off the mesh is blocked";
    // When the source is off the mesh there is nothing to trace along, so the position reported is
    // the source, unchanged.
    EXPECT_EQ(hit.position, Vector3(0, 0, 500));
}

TEST_F(Queries, QueriesWithoutAMeshOrForUnknownAgentTypesFail) {
    NavMeshHit hit;
    NavMeshPath path;
    // A filter pairs an agent type with an area mask; -1 has all bits set and so admits every
    // area.
    EXPECT_FALSE(NavMesh::SamplePosition({0, 0, -6}, hit, 2, NavMeshQueryFilter{kVehicleAgentType, -1}))
        << "no vehicle mesh was baked";
    EXPECT_FALSE(NavMesh::CalculatePath({0, 0, -6}, {0, 0, 6}, NavMeshQueryFilter{7, -1}, path));
    EXPECT_TRUE(Logged("agent type 7"));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathInvalid);
}

// ---------------------------------------------------------------------------------------------
// Areas
// ---------------------------------------------------------------------------------------------
class Areas : public NavTest {};

TEST_F(Areas, AreaNamesAndCosts) {
    EXPECT_EQ(NavMesh::GetAreaFromName("Walkable"), 0);
    EXPECT_EQ(NavMesh::GetAreaFromName("Not Walkable"), 1);
    EXPECT_EQ(NavMesh::GetAreaFromName("Road"), 2);
    // The lookup is case-sensitive, and an unknown name gives -1. Such a result must not be used
    // as a shift count for a mask.
    EXPECT_EQ(NavMesh::GetAreaFromName("road"), -1);
    EXPECT_EQ(NavMesh::GetAreaCost(2), 1.0f);
    NavMesh::SetAreaCost(2, 0.5f);
    EXPECT_EQ(NavMesh::GetAreaCost(2), 1.0f) << "costs below 1 would break the path search";
    EXPECT_TRUE(Logged("raised to 1"));
}

TEST_F(Areas, RoadsAreTheirOwnAreaAndMasksKeepAgentsOffThem) {
    // A road 4 m wide across the ground at z = 0, except for a walkable gap at x > 10.
    const int road = NavMesh::GetAreaFromName("Road");
    // The ground spans x = -20..20 and the road x = -20..10, z = -2..2 at the same height. Where
    // the two overlap, the road's area is the one that samples report.
    ASSERT_NE(UseMesh({NavMeshBuildSource::Quad({0, 0, 0}, {40, 0, 40}),
                       NavMeshBuildSource::Quad({-5, 0, 0}, {30, 0, 4}, road)}),
              nullptr);
    NavMeshHit hit;
    ASSERT_TRUE(NavMesh::SamplePosition({-5, 0, 0}, hit, 0.5f, NavMesh::AllAreas));
    EXPECT_EQ(hit.mask, 1 << road);
    ASSERT_TRUE(NavMesh::SamplePosition({-5, 0, 6}, hit, 0.5f, NavMesh::AllAreas));
    EXPECT_EQ(hit.mask, 1 << NavMesh::kWalkableArea);
    // The nearest walkable ground is 2 m away at the road's edge, beyond the 0.5 m reach, so the
    // mask alone decides the result.
    EXPECT_FALSE(NavMesh::SamplePosition({-5, 0, 0}, hit, 0.5f, 1 << NavMesh::kWalkableArea))
        << "the road is not in the mask";

    const Vector3 from(-15, 0, -10), to(-15, 0, 10);
    NavMeshPath cheap, footOnly, dear;
    ASSERT_TRUE(NavMesh::CalculatePath(from, to, NavMesh::AllAreas, cheap));
    EXPECT_EQ(cheap.status, NavMeshPathStatus::PathComplete);
    EXPECT_NEAR(cheap.Length(), 20.0f, 0.5f) << "straight across the road";

    ASSERT_TRUE(NavMesh::CalculatePath(from, to, 1 << NavMesh::kWalkableArea, footOnly));
    EXPECT_EQ(footOnly.status, NavMeshPathStatus::PathComplete);
    // Passing the road's end at x = 10 means 25 m out and 25 m back; with the way across it comes
    // to about 56 m, against 20 m straight.
    EXPECT_GT(footOnly.Length(), 50.0f) << "around the end of the road";
    EXPECT_FALSE(PathCrosses(footOnly, -20, 10, -2, 2));

    // The new cost applies to the next query without another bake. Going straight now costs about
    // 16 + 4 * 50 = 216, against roughly 56 for the detour over ordinary ground.
    NavMesh::SetAreaCost(road, 50.0f);
    ASSERT_TRUE(NavMesh::CalculatePath(from, to, NavMesh::AllAreas, dear));
    EXPECT_GT(dear.Length(), 50.0f) << "a costly road is walked around when the detour is cheaper";
}

TEST_F(Areas, NotWalkableSurfacesAndSteepSlopesAreHoles) {
    const int blocked = NavMesh::GetAreaFromName("Not Walkable");
    const Quaternion gentle = Quaternion::Euler(20, 0, 0), steep = Quaternion::Euler(60, 0, 0);
    // The heights put the lower end of each 6 m ramp at about ground level: 3 * sin(20) is about
    // 1.0 and 3 * sin(60) about 2.6.
    const Vector3 gentleAt(-10, 1.0f, 10), steepAt(10, 2.6f, 10);
    ASSERT_NE(UseMesh({NavMeshBuildSource::Quad({0, 0, 0}, {40, 0, 40}),
                       NavMeshBuildSource::Quad({10, 0, -10}, {6, 0, 6}, blocked),
                       NavMeshBuildSource::Box(gentleAt, {4, 0.2f, 6}, gentle),
                       NavMeshBuildSource::Box(steepAt, {4, 0.2f, 6}, steep)}),
              nullptr);
    NavMeshHit hit;
    // The blocked quad reaches 3 m from its centre, so a 1 m search cannot find the ground around
    // it.
    EXPECT_FALSE(NavMesh::SamplePosition({10, 0, -10}, hit, 1.0f, NavMesh::AllAreas))
        << "\"Not Walkable\" wins over the ground it lies on";
    EXPECT_TRUE(
        NavMesh::SamplePosition(gentleAt + gentle * Vector3(0, 0.1f, 0), hit, 0.3f, NavMesh::AllAreas))
        << "a 20 degree ramp is walkable";
    // The rotated 0.1 m offset leads from the box's centre to the middle of its top face. That
    // point is over 2 m above the ground, so the 0.3 m reach cannot find the floor instead of the
    // ramp.
    EXPECT_FALSE(NavMesh::SamplePosition(steepAt + steep * Vector3(0, 0.1f, 0), hit, 0.3f, NavMesh::AllAreas))
        << "a 60 degree ramp is not";
    NavMeshPath path;
    // The straight line at x = 10 runs through the blocked square, so a complete path has to bend
    // around it.
    ASSERT_TRUE(NavMesh::CalculatePath({10, 0, -15}, {10, 0, -5}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete);
    EXPECT_FALSE(PathCrosses(path, 7, 13, -13, -7));
}

// ---------------------------------------------------------------------------------------------
// Agent types
// ---------------------------------------------------------------------------------------------
TEST_F(Areas, AGapHumansFitThroughStopsVehicles) {
    // A wall across the whole ground with a 2 m gap at x = 0: wide enough for a 0.4 m radius, not 1.2 m.
    const std::vector<NavMeshBuildSource> scene = {NavMeshBuildSource::Quad({0, 0, 0}, {40, 0, 40}),
                                                   NavMeshBuildSource::Box({-10.5f, 1, 0}, {19, 2, 1}),
                                                   NavMeshBuildSource::Box({10.5f, 1, 0}, {19, 2, 1})};
    ASSERT_NE(UseMesh(scene, kHumanoidAgentType), nullptr);
    // The same scene is baked a second time and both meshes stay in use; the agent type in the
    // filter picks the one that is searched. The radius takes 0.8 m off the 2 m gap for humans,
    // which leaves 1.2 m, but 2.4 m for vehicles, which closes it.
    ASSERT_NE(UseMesh(scene, kVehicleAgentType), nullptr);
    NavMeshPath walk, drive;
    ASSERT_TRUE(
        NavMesh::CalculatePath({0, 0, -6}, {0, 0, 6}, NavMeshQueryFilter{kHumanoidAgentType, -1}, walk));
    EXPECT_EQ(walk.status, NavMeshPathStatus::PathComplete);
    EXPECT_NEAR(walk.Length(), 12.0f, 0.3f);
    ASSERT_TRUE(
        NavMesh::CalculatePath({0, 0, -6}, {0, 0, 6}, NavMeshQueryFilter{kVehicleAgentType, -1}, drive));
    EXPECT_EQ(drive.status, NavMeshPathStatus::PathPartial);
    // The partial path has to end on the side it started from, at negative z.
    EXPECT_LT(drive.corners.back().z, 0.0f);
}

}  // namespace
}  // namespace nav_test
