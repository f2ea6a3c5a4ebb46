#pragma once
// A traffic waypoint: a point on a lane that AI cars drive through, linked to where they go next. On a
// lane `nextWaypoint` is the next point along it; at a junction it is the way straight on (or the only
// way) and `interConnectionWaypoint` the turn offered besides. Waypoints are map nodes, so the big map
// routes along the same network. This is the waypoint's data; the cars that follow it come with the
// traffic package's controllers.
#include "engine/core/Ref.h"
#include "engine/packages/hud_navigation/MapNode.h"

namespace engine {

class Kelp_Waypoint : public MapNode {
public:
    Ref<Kelp_Waypoint> nextWaypoint;             ///< where a car drives next; none at the end of a road
    Ref<Kelp_Waypoint> interConnectionWaypoint;  ///< a second way out (a turn); none when there is only one
    float radius = 1.0f;  ///< metres: cars keep within this far to either side of the line through here
};

}  // namespace engine
