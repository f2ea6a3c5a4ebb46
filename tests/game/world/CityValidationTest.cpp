// The generated city as the game will find it: route links that resolve inside the city, a traffic graph
// with no part a car cannot leave, pedestrian nodes on the navigation mesh, buildings off the roads, the
// spawn point on a sidewalk, water that meets its banks, and the named points later code looks for.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <set>
#include <unordered_map>

#include "engine/core/LayerMask.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshData.h"
#include "engine/packages/traffic/Kelp_Waypoint.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "game/ai/characters/PedestrianNode.h"
#include "game/ai/characters/WayPointGroup.h"
#include "tests/game/world/CityWorld.h"

using namespace engine;
using game::PedestrianNode;
using game::WayPointGroup;

namespace {

// Checks the loaded city as data: the tests collect components under its named groups and compare
// their links, bounds, layers and positions, using ray casts and navigation queries where geometry
// matters. The city, its log and its error count come from the base fixture, and the tests read
// them without moving anything. Small helpers answer the recurring questions of what lies below a
// point, whether it belongs to a group and how far apart things are on the ground plane. Group
// names and layer numbers are part of what is checked, so renaming a group or moving nodes to
// another layer fails here.
constexpr int kTrafficNodeLayer = 20, kPedestrianNodeLayer = 21;
// Both are distances on the ground plane from the play zone's centre. The spawn point must lie
// inside the first, and route nodes must stay short of the second by a margin.
constexpr float kWarningDistance = 700.0f, kDeadZoneDistance = 900.0f;

/// The collider straight below `p` (solid colliders only), or null.
Collider* GroundBelow(Vector3 p, float from = 0.5f, float length = 1.0f, RaycastHit* out = nullptr) {
    // The ray starts `from` above the point and runs `length` down, so the defaults cover half a
    // metre above to half a metre below. Triggers are ignored, which keeps water volumes and
    // entrance zones from counting as ground.
    RaycastHit hit;
    if (!Physics::Raycast(p + Vector3(0, from, 0), Vector3(0, -1, 0), hit, length, Physics::AllLayers,
                          QueryTriggerInteraction::Ignore))
        return nullptr;
    // Written on a hit alone; after a null result the caller's struct is unchanged.
    if (out) *out = hit;
    return hit.collider;
}

// A null on either side gives false, so a missing group shows up as a failed expectation and not
// as a crash.
bool IsUnder(const Component* c, const Transform* root) {
    return c && root && c->transform()->IsChildOf(root);
}

// Height is left out, so a node on a raised bridge is measured as if it lay on the plane.
float FlatDistance(Vector3 a, Vector3 b) { return std::hypot(a.x - b.x, a.z - b.z); }

// Compares footprints on x and z and ignores height, so something hanging over a road still counts
// as on it. An overlap no deeper than `shrink` is let through: with 0.01, boxes spanning 0 to 10
// and 9.995 to 20 do not overlap, since 10.005 is not below 10.
bool OverlapsFlat(const Bounds& a, const Bounds& b, float shrink) {
    return a.min().x + shrink < b.max().x && b.min().x + shrink < a.max().x &&
           a.min().z + shrink < b.max().z && b.min().z + shrink < a.max().z;
}

class CityValidation : public world_testing::CityWorld {};

TEST_F(CityValidation, LoadsWholeWithoutErrors) {
    ASSERT_NE(city_, nullptr) << *log_;
    EXPECT_EQ(errors_, 0) << *log_;
    for (const char* g :
         {"Navigation", "Render", "Roads", "Blocks", "River", "Bridges", "Buildings", "Water", "Traffic",
          "Pedestrians", "Shops", "ParkingSpots", "Properties", "MissionStartPoints"})
        EXPECT_NE(Group(g), nullptr) << "the city has no " << g;
    // A city can load with all its groups and still have no mesh registered for an agent type, so
    // both types are asked for separately.
    EXPECT_NE(NavMesh::GetNavMeshData(kHumanoidAgentType), nullptr)
        << "the humanoid navigation mesh is not in use";
    EXPECT_NE(NavMesh::GetNavMeshData(kVehicleAgentType), nullptr)
        << "the vehicle navigation mesh is not in use";
}

TEST_F(CityValidation, EveryWaypointLinksToWaypointsOfTheCity) {
    const auto waypoints = Under<Kelp_Waypoint>(Group("Traffic"));
    ASSERT_FALSE(waypoints.empty());
    // Stored as base-class pointers so the same set can answer for the two typed links and for the
    // entries of `connections`.
    const std::set<const MapNode*> live(waypoints.begin(), waypoints.end());
    for (Kelp_Waypoint* w : waypoints) {
        SCOPED_TRACE(w->gameObject()->path());
        EXPECT_EQ(w->gameObject()->layer, kTrafficNodeLayer);
        auto* sphere = w->GetComponent<SphereCollider>();
        ASSERT_NE(sphere, nullptr);
        EXPECT_TRUE(sphere->isTrigger());
        ASSERT_TRUE(w->nextWaypoint) << "a dead end";
        // The first link is required by the check above; the second is optional and skipped when
        // null.
        for (Kelp_Waypoint* to : {w->nextWaypoint.get(), w->interConnectionWaypoint.get()}) {
            if (!to) continue;
            EXPECT_TRUE(live.count(to))
                << "links to " << to->gameObject()->path() << ", not a waypoint of the city";
            const float d = Vector3::Distance(w->transform()->position(), to->transform()->position());
            // The lower bound rejects a waypoint linked to itself or to one at nearly the same
            // spot, which would give a car no direction to drive in.
            EXPECT_GT(d, 1.0f);
            EXPECT_LT(d, 40.0f) << "a link across the city to " << to->gameObject()->path();
            // The map routes along every move a car can make.
            EXPECT_NE(std::find(w->connections.begin(), w->connections.end(), Ref<MapNode>(to)),
                      w->connections.end())
                << to->gameObject()->path() << " is not among the connections";
        }
        // The reverse of the check above: `connections` may hold more than the two links, but no
        // entry may be null or point outside the city's traffic group.
        for (const Ref<MapNode>& c : w->connections) EXPECT_TRUE(c && live.count(c.get()));
        EXPECT_GT(w->radius, 0.0f);
    }
}

// Proves that any waypoint can reach any other with two searches instead of one per pair. If the
// first waypoint reaches all the others, and all of them reach it, a route from A to B always
// exists by way of the first.
TEST_F(CityValidation, EveryLaneReachesEveryOtherAlongTheTrafficGraph) {
    const auto waypoints = Under<Kelp_Waypoint>(Group("Traffic"));
    ASSERT_FALSE(waypoints.empty());
    std::unordered_map<const Kelp_Waypoint*, std::vector<const Kelp_Waypoint*>> fwd, back;
    for (Kelp_Waypoint* w : waypoints)
        for (Kelp_Waypoint* to : {w->nextWaypoint.get(), w->interConnectionWaypoint.get()})
            if (to) {
                fwd[w].push_back(to);
                // The same link stored reversed, so that a search from the start finds the
                // waypoints that lead to it.
                back[to].push_back(w);
            }
    // Breadth-first search from the first waypoint, returning one that was not visited, or null
    // when all were. The graph is taken by non-const reference because indexing the map adds an
    // empty list for a waypoint without edges.
    auto unreached = [&](auto& graph) -> const Kelp_Waypoint* {
        std::set<const Kelp_Waypoint*> seen{waypoints[0]};
        std::deque<const Kelp_Waypoint*> q{waypoints[0]};
        while (!q.empty()) {
            const Kelp_Waypoint* v = q.front();
            q.pop_front();
            // A waypoint is queued only when its insertion into the set is new, so the loops in
            // the road network do not keep the search running.
            for (const Kelp_Waypoint* to : graph[v])
                if (seen.insert(to).second) q.push_back(to);
        }
        for (const Kelp_Waypoint* w : waypoints)
            if (!seen.count(w)) return w;
        return nullptr;
    };
    const Kelp_Waypoint* a = unreached(fwd);
    EXPECT_EQ(a, nullptr) << (a ? a->gameObject()->path() : "") << " cannot be reached from "
                          << waypoints[0]->gameObject()->path();
    // A waypoint missed in the reversed graph is one from which a car could not get back to the
    // start, which is why the message names the pair the other way round.
    const Kelp_Waypoint* b = unreached(back);
    EXPECT_EQ(b, nullptr) << waypoints[0]->gameObject()->path() << " cannot be reached from "
                          << (b ? b->gameObject()->path() : "");
}

TEST_F(CityValidation, LanesKeepToTheRightOfTheirRoad) {
    // Along a lane (not through a junction) a car is 2 m to the right of the road's centre line.
    int lanes = 0;
    for (Kelp_Waypoint* w : Under<Kelp_Waypoint>(Group("Traffic"))) {
        Kelp_Waypoint* next = w->nextWaypoint.get();
        // Keeps pairs that share a parent other than the junctions, as turning paths do not run
        // parallel to a centre line.
        if (!next || w->transform()->parent() != next->transform()->parent() ||
            w->transform()->parent()->gameObject()->name == "Junctions")
            continue;
        const Vector3 p = w->transform()->position(), d = (next->transform()->position() - p).normalized();
        const bool alongX = std::fabs(d.x) > std::fabs(d.z);
        const float across = alongX ? p.z : p.x;
        // Road centre lines lie 120 m apart, counted from -600, and this snaps to the nearest. A
        // lane at x = 122 gives 722 / 120, about 6.02, which rounds to 6 and yields a centre of
        // 120.
        const float centre = std::round((across + 600.0f) / 120.0f) * 120.0f - 600.0f;
        const Vector3 right(d.z, 0, -d.x);  // right of the heading, seen from above
        // Multiplying by the right-hand vector makes the sign independent of the heading. Going +z
        // at x = 122 gives 2 * 1, and going -z at x = 118 gives -2 * -1, so both lanes come out at
        // 2.
        const float offset = alongX ? (p.z - centre) * right.z : (p.x - centre) * right.x;
        EXPECT_NEAR(offset, 2.0f, 0.05f) << w->gameObject()->path() << " heading " << d.x << ", " << d.z;
        ++lanes;
    }
    // Without a minimum, the test would pass unnoticed if the filter above skipped all pairs.
    EXPECT_GT(lanes, 1000);
}

TEST_F(CityValidation, EveryPedestrianNodeLiesOnTheNavMeshOverGround) {
    const auto nodes = Under<PedestrianNode>(Group("Pedestrians"));
    ASSERT_FALSE(nodes.empty());
    for (PedestrianNode* n : nodes) {
        SCOPED_TRACE(n->gameObject()->path());
        const Vector3 p = n->transform()->position();
        NavMeshHit hit;
        // An assertion, because the hit position read next means nothing when sampling fails.
        ASSERT_TRUE(NavMesh::SamplePosition(p, hit, 0.6f, NavMesh::AllAreas))
            << "off the navigation mesh at " << p.x << ", " << p.z;
        // The search radius of 0.6 also covers height differences; on the ground plane the node
        // has to be closer than that to the mesh.
        EXPECT_LT(FlatDistance(hit.position, p), 0.3f);
        // The spawner's ground check: a ray down from 0.5 above, 1 long.
        EXPECT_NE(GroundBelow(p), nullptr);
        EXPECT_EQ(n->gameObject()->layer, kPedestrianNodeLayer);
        WayPointGroup* g = n->wayPointGroup.get();
        ASSERT_NE(g, nullptr);
        EXPECT_EQ(n->transform()->parent(), g->transform()) << "a node is a child of its route";
        // Membership is kept twice, as the parent in the hierarchy and as an entry in the route's
        // list, and the two have to agree.
        EXPECT_NE(std::find(g->wayPoints.begin(), g->wayPoints.end(), Ref<Transform>(n->transform())),
                  g->wayPoints.end());
    }
}

TEST_F(CityValidation, NoBuildingOverlapsARoadOrAnotherBuilding) {
    const auto buildings = Under<BoxCollider>(Group("Buildings"));
    const auto roads = Under<BoxCollider>(Group("Roads"));
    ASSERT_FALSE(buildings.empty());
    ASSERT_FALSE(roads.empty());
    // The bounds are gathered once up front, since the loops below compare each building with all
    // the roads and all later buildings.
    std::vector<Bounds> roadBounds, houseBounds;
    for (BoxCollider* r : roads) roadBounds.push_back(r->bounds());
    for (BoxCollider* b : buildings) houseBounds.push_back(b->bounds());
    int tall = 0;
    for (size_t i = 0; i < buildings.size(); ++i) {
        BoxCollider* b = buildings[i];
        const Bounds& bb = houseBounds[i];
        EXPECT_EQ(b->gameObject()->tag, "Wall");
        EXPECT_EQ(b->gameObject()->layer, LayerMask::NameToLayer("Walls"));
        if (bb.max().y > 60.0f) ++tall;
        for (size_t r = 0; r < roads.size(); ++r)
            if (OverlapsFlat(bb, roadBounds[r], 0.01f))
                ADD_FAILURE() << b->gameObject()->path() << " stands on " << roads[r]->gameObject()->path();
        // Starting at i + 1 visits each pair once and never compares a building with itself.
        // Failures are added without stopping, so one run lists all the clashes.
        for (size_t k = i + 1; k < buildings.size(); ++k)
            if (OverlapsFlat(bb, houseBounds[k], 0.01f))
                ADD_FAILURE() << b->gameObject()->path() << " overlaps "
                              << buildings[k]->gameObject()->path();
    }
    EXPECT_GE(tall, 10) << "too few roofs over 60 m to glide from";
}

TEST_F(CityValidation, TheSpawnPointIsOnASidewalk) {
    Transform* spawn = city_ ? city_->transform()->Find("PlayerSpawnPoint") : nullptr;
    ASSERT_NE(spawn, nullptr);
    const Vector3 p = spawn->position();
    RaycastHit hit;
    // Casts from 1 m above to 1 m below the point, a wider reach than the default. A spawn point
    // at the wrong height therefore still finds its ground and fails on the height check with a
    // clearer message.
    Collider* ground = GroundBelow(p, 1.0f, 2.0f, &hit);
    ASSERT_NE(ground, nullptr);
    EXPECT_TRUE(IsUnder(ground, Group("Blocks"))) << "stands on " << ground->gameObject()->path();
    EXPECT_NEAR(hit.point.y, p.y, 0.02f);
    // Within the 3 m sidewalk ring of its block, and not on a road.
    const Bounds b = ground->bounds();
    // The distance to the nearest side of the block's box. For a block from 0 to 100 on both axes
    // and a point at (1.5, 40), the four values are 1.5, 98.5, 40 and 60, so the edge is 1.5 and
    // lies on the ring.
    const float edge = std::min({p.x - b.min().x, b.max().x - p.x, p.z - b.min().z, b.max().z - p.z});
    EXPECT_GT(edge, 0.3f);
    EXPECT_LT(edge, 3.0f);
    // The road's own centre height replaces the point's, so the box test decides on x and z alone.
    for (BoxCollider* r : Under<BoxCollider>(Group("Roads")))
        EXPECT_FALSE(r->bounds().Contains({p.x, r->bounds().center.y, p.z}));
}

TEST_F(CityValidation, EveryWaterVolumeTouchesABank) {
    const auto volumes = Under<BoxCollider>(Group("Water"));
    ASSERT_FALSE(volumes.empty());
    std::vector<Collider*> banks;
    // Banks are recognised by name within the river group, so a bank named without that word would
    // not be counted.
    for (Collider* c : Under<Collider>(Group("River")))
        if (c->gameObject()->name.find("Bank") != std::string::npos) banks.push_back(c);
    ASSERT_FALSE(banks.empty());
    for (BoxCollider* v : volumes) {
        SCOPED_TRACE(v->gameObject()->path());
        EXPECT_TRUE(v->isTrigger());
        EXPECT_EQ(v->gameObject()->layer, LayerMask::NameToLayer("Water"));
        const Bounds w = v->bounds();
        int touching = 0;
        for (Collider* b : banks) touching += w.Intersects(b->bounds()) ? 1 : 0;
        EXPECT_GE(touching, 2) << "water needs a bank on each side to climb out";
        // It reaches down to a bed: ground right under its middle, at its bottom.
        RaycastHit hit;
        // The ray starts at the water's surface and runs half a metre past the volume's bottom.
        // The volume is a trigger and is ignored, so the hit is the solid bed.
        ASSERT_NE(GroundBelow({w.center.x, w.max().y, w.center.z}, 0.0f, w.size().y + 0.5f, &hit), nullptr);
        EXPECT_NEAR(hit.point.y, w.min().y, 0.2f);
    }
}

TEST_F(CityValidation, TheCityFillsThePlayZoneAndNoRouteLeadsIntoTheDeadZone) {
    Transform* centre = city_ ? city_->transform()->Find("PlayZoneCentre") : nullptr;
    ASSERT_NE(centre, nullptr);
    const Vector3 c = centre->position();
    Bounds roads;
    // The first road replaces the default bounds instead of extending them, because otherwise the
    // box would also take in the default's position and could hide a city that is off centre.
    bool first = true;
    for (BoxCollider* r : Under<BoxCollider>(Group("Roads"))) {
        if (first)
            roads = r->bounds();
        else
            roads.Encapsulate(r->bounds());
        first = false;
    }
    EXPECT_GE(roads.size().x, 1000.0f);
    EXPECT_GE(roads.size().z, 1000.0f);
    EXPECT_LT(FlatDistance(roads.center, c), 10.0f) << "the city is not centred in the play zone";
    // The square city's corners reach into the warning band; no car or walker is led to the kill line.
    const float margin = 20.0f;
    // With the margin, the limit is 900 - 20 = 880 m for cars and walkers alike.
    for (Kelp_Waypoint* w : Under<Kelp_Waypoint>(Group("Traffic")))
        EXPECT_LT(FlatDistance(w->transform()->position(), c), kDeadZoneDistance - margin)
            << w->gameObject()->path();
    for (PedestrianNode* n : Under<PedestrianNode>(Group("Pedestrians")))
        EXPECT_LT(FlatDistance(n->transform()->position(), c), kDeadZoneDistance - margin)
            << n->gameObject()->path();
    // The city can be used without a null check here, as the assertion on the centre has already
    // ended the test when there is none.
    Transform* spawn = city_->transform()->Find("PlayerSpawnPoint");
    ASSERT_NE(spawn, nullptr);
    EXPECT_LT(FlatDistance(spawn->position(), c), kWarningDistance);
}

TEST_F(CityValidation, ShopEntrancesAreTriggersOnTheSidewalkAtTheirDoor) {
    for (const std::string shop : {"GunStore", "Pub", "Garage"}) {
        SCOPED_TRACE(shop);
        // Each shop's points sit under a child with the shop's name, for example
        // "Pub/PubEntrance", while its building is found by the bare name in another group.
        Transform* entrance = Group("Shops") ? Group("Shops")->Find(shop + "/" + shop + "Entrance") : nullptr;
        Transform* exitSpot = Group("Shops") ? Group("Shops")->Find(shop + "/" + shop + "ExitSpot") : nullptr;
        Transform* building = Group("Buildings") ? Group("Buildings")->Find(shop) : nullptr;
        ASSERT_NE(entrance, nullptr);
        ASSERT_NE(exitSpot, nullptr);
        ASSERT_NE(building, nullptr);
        auto* trigger = entrance->gameObject()->GetComponent<BoxCollider>();
        ASSERT_NE(trigger, nullptr);
        EXPECT_TRUE(trigger->isTrigger());
        EXPECT_EQ(building->gameObject()->tag, "Wall");
        const Bounds house = building->gameObject()->GetComponent<BoxCollider>()->bounds();
        // Measured from the entrance to the nearest point of the building's box, so the result
        // does not depend on the building's size or on which side the door is.
        EXPECT_LT(Vector3::Distance(house.ClosestPoint(entrance->position()), entrance->position()), 1.5f);
        for (Transform* t : {entrance, exitSpot}) {
            Collider* ground = GroundBelow(t->position());
            ASSERT_NE(ground, nullptr);
            EXPECT_TRUE(IsUnder(ground, Group("Blocks")))
                << t->gameObject()->name << " stands on " << ground->gameObject()->path();
        }
        // Raised by 1 m to test at body height, where someone put down at the exit spot would
        // otherwise be inside the building.
        EXPECT_FALSE(house.Contains(exitSpot->position() + Vector3(0, 1, 0)));
    }
}

TEST_F(CityValidation, ParkingSpotsPropertiesAndMissionStartsStandOnBlocks) {
    for (const char* group : {"ParkingSpots", "Properties", "MissionStartPoints"}) {
        Transform* g = Group(group);
        ASSERT_NE(g, nullptr);
        // An empty group would skip the loop and pass without checking anything.
        ASSERT_GT(g->childCount(), 0) << group;
        for (Transform* t : g->children()) {
            Collider* ground = GroundBelow(t->position());
            ASSERT_NE(ground, nullptr) << t->gameObject()->path();
            EXPECT_TRUE(IsUnder(ground, Group("Blocks")))
                << t->gameObject()->path() << " stands on " << ground->gameObject()->path();
        }
    }
    // Mission starts need a trigger as well as ground; the group is known to exist from the
    // assertions in the loop above.
    for (Transform* t : Group("MissionStartPoints")->children()) {
        auto* trigger = t->gameObject()->GetComponent<BoxCollider>();
        ASSERT_NE(trigger, nullptr);
        EXPECT_TRUE(trigger->isTrigger());
    }
}

TEST_F(CityValidation, JumpPlatformSpotsAreFoundOnThePedestrianNodeLayer) {
    // As the game controller looks for them: pedestrian-node colliders within 100 m of the player.
    Transform* spawn = city_->transform()->Find("PlayerSpawnPoint");
    ASSERT_NE(spawn, nullptr);
    // The mask is a single bit made from the layer number, and triggers are included explicitly so
    // that nodes with trigger colliders are found.
    const auto found = Physics::OverlapSphere(spawn->position(), 100.0f, 1 << kPedestrianNodeLayer,
                                              QueryTriggerInteraction::Collide);
    int nodes = 0, openSpots = 0;
    for (Collider* c : found) {
        if (!c->GetComponent<PedestrianNode>()) continue;
        ++nodes;
        // A reverse search limited to position 0 can match at the start alone, which makes this a
        // prefix test.
        if (c->gameObject()->name.rfind("JumpPlatformNode_", 0) == 0) ++openSpots;
    }
    // Anything else on the layer raises the size of the result but not the node count, so the two
    // numbers differ.
    EXPECT_EQ(nodes, static_cast<int>(found.size())) << "only pedestrian nodes live on their layer";
    EXPECT_GE(nodes, 17) << "enough spots for the platform pool (12 + 5)";
    EXPECT_GT(openSpots, 0) << "the park's path loop is in reach of the spawn point";
}

TEST_F(CityValidation, TheNavMeshKeepsPeopleOffRoofsAndCarsOnRoads) {
    int roofs = 0;
    for (BoxCollider* b : Under<BoxCollider>(Group("Buildings"))) {
        // Tests the first building and then each seventh, numbers 0, 7, 14 and so on, to keep the
        // number of mesh queries down.
        if (roofs++ % 7) continue;
        const Bounds bb = b->bounds();
        NavMeshHit hit;
        // Samples around the middle of the roof with a radius of 1 m, so a walkable patch there is
        // caught while the street far below is out of reach.
        EXPECT_FALSE(
            NavMesh::SamplePosition({bb.center.x, bb.max().y, bb.center.z}, hit, 1.0f, NavMesh::AllAreas))
            << "people could walk on the roof of " << b->gameObject()->path();
    }
    // The query has to name the vehicle agent; the plain area mask used for the roofs does not
    // select that mesh.
    const NavMeshQueryFilter vehicle{kVehicleAgentType, NavMesh::AllAreas};
    int k = 0;
    for (Kelp_Waypoint* w : Under<Kelp_Waypoint>(Group("Traffic"))) {
        if (k++ % 5) continue;
        NavMeshHit hit;
        ASSERT_TRUE(NavMesh::SamplePosition(w->transform()->position(), hit, 1.0f, vehicle))
            << w->gameObject()->path();
        // The hit reports its area as a bit mask, so the area's index is shifted before comparing.
        EXPECT_EQ(hit.mask, 1 << NavMesh::kRoadArea) << w->gameObject()->path() << " is not on a road";
    }
}

TEST_F(CityValidation, EveryPedestrianNodeCanBeWalkedToFromTheSpawnPoint) {
    // Sidewalks join up across the streets and over the bridges, and the park and plazas open onto them.
    Transform* spawn = city_ ? city_->transform()->Find("PlayerSpawnPoint") : nullptr;
    ASSERT_NE(spawn, nullptr);
    for (PedestrianNode* n : Under<PedestrianNode>(Group("Pedestrians"))) {
        NavMeshPath path;
        // The call's result and the path's status are checked separately, so a route that stops
        // short of the node fails as well as one that is not found.
        ASSERT_TRUE(
            NavMesh::CalculatePath(spawn->position(), n->transform()->position(), NavMesh::AllAreas, path))
            << n->gameObject()->path();
        EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete)
            << n->gameObject()->path() << " cannot be walked to";
    }
}

}  // namespace
