// The route nodes' own checks, which the asset validator and scene loading report: links to nowhere or to
// the node itself, a turn offered with no way on, a negative lane width.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/packages/traffic/Kelp_Waypoint.h"
#include "game/ai/characters/PedestrianNode.h"
#include "game/ai/characters/WayPointGroup.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

// Builds small graphs of waypoints and pedestrian nodes in code, runs the validate function held
// by the component's type and searches its messages for expected phrases. No scene is loaded.
// Within a test the same nodes are changed step by step, so each expectation relies on the links
// left by the lines before it.
class RouteNodeChecks : public testing_support::EngineTest {
protected:
    template <class T>
    static std::vector<std::string> Problems(const T* c) {
        std::vector<std::string> out;
        // A type without a validate function gives an empty list, so a test that expects a message
        // fails instead of calling through null.
        if (c->type()->validate) c->type()->validate(c, out);
        return out;
    }
    static bool Mentions(const std::vector<std::string>& problems, const std::string& text) {
        for (const auto& p : problems)
            if (p.find(text) != std::string::npos) return true;
        return false;
    }
};

TEST_F(RouteNodeChecks, WaypointLinksMustLeadSomewhereElse) {
    auto* a = (new GameObject("A"))->AddComponent<Kelp_Waypoint>();
    auto* b = (new GameObject("B"))->AddComponent<Kelp_Waypoint>();
    a->nextWaypoint = b;
    a->interConnectionWaypoint = b;
    a->connections = {b};
    EXPECT_TRUE(Problems(a).empty());

    a->nextWaypoint = a;
    EXPECT_TRUE(Mentions(Problems(a), "nextWaypoint is the waypoint itself"));
    // interConnectionWaypoint still points to b from the first block, so clearing nextWaypoint
    // alone leaves a turn without a way on.
    a->nextWaypoint = nullptr;
    EXPECT_TRUE(Mentions(Problems(a), "interConnectionWaypoint is set but nextWaypoint is not"));
    a->nextWaypoint = b;
    // The index in each message is the place in this list: a itself at 0, the null at 1.
    a->connections = {a, nullptr};
    const auto p = Problems(a);
    EXPECT_TRUE(Mentions(p, "connections[0] is the node itself"));
    EXPECT_TRUE(Mentions(p, "connections[1] names no map node"));
    // The valid connection is put back so that the radius is the only thing left wrong.
    a->connections = {b};
    a->radius = -1;
    EXPECT_TRUE(Mentions(Problems(a), "radius must be 0 or more"));
}

TEST_F(RouteNodeChecks, ARouteNamesOnlyTransformsThatExist) {
    auto* route = (new GameObject("Route"))->AddComponent<game::WayPointGroup>();
    auto* node = (new GameObject("Node"))->AddComponent<game::PedestrianNode>();
    route->wayPoints = {node->transform(), nullptr};
    EXPECT_TRUE(Mentions(Problems(route), "wayPoints[1] names no transform"));
    node->connections = {node};
    EXPECT_TRUE(Mentions(Problems(node), "connections[0] is the node itself"));
    // A node is a map node: the route graph reaches it through its connections.
    auto* other = (new GameObject("Other"))->AddComponent<game::PedestrianNode>();
    node->connections = {other};
    EXPECT_EQ(node->Item(0), other);
    // With one connection, index 1 is just past the end: the lookup gives null and logs, and does
    // not throw.
    EXPECT_EQ((*node)[1], nullptr);
    EXPECT_TRUE(Logged("connection index out of range"));
}

}  // namespace
