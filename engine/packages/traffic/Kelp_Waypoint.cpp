/*
 * Registers the waypoint's fields with reflection, along with a check that reports bad links and
 * radii as text and leaves the waypoint unchanged.
 */
#include "engine/packages/traffic/Kelp_Waypoint.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"

namespace engine {

static Registrar reg([] {
    Class<Kelp_Waypoint, MapNode>("Kelp_Waypoint")
        .Field("nextWaypoint", &Kelp_Waypoint::nextWaypoint)
        .Field("interConnectionWaypoint", &Kelp_Waypoint::interConnectionWaypoint)
        .Field("radius", &Kelp_Waypoint::radius)
        .Validate([](const Object* o, std::vector<std::string>& problems) {
            const auto* w = static_cast<const Kelp_Waypoint*>(o);
            MapNode::CheckConnections(*w, problems);
            // A car that reached such a point would be sent to the same point again, and a spawned
            // car would get no direction from it.
            if (w->nextWaypoint.get() == w) problems.push_back("nextWaypoint is the waypoint itself");
            if (w->interConnectionWaypoint.get() == w)
                problems.push_back("interConnectionWaypoint is the waypoint itself");
            if (w->interConnectionWaypoint && !w->nextWaypoint)
                problems.push_back(
                    "interConnectionWaypoint is set but nextWaypoint is not (set the only way out as next)");
            // Written as a negated comparison so that NaN, which fails every comparison, is
            // reported too.
            if (!(w->radius >= 0.0f))
                problems.push_back("radius must be 0 or more metres, not " + std::to_string(w->radius));
        });
});

}  // namespace engine
