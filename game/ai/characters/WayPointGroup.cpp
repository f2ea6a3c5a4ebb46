/*
 * Caches the route's own transform at start and registers the route's fields for data, with a
 * check on its waypoints.
 */
#include "game/ai/characters/WayPointGroup.h"

#include "engine/core/Reflect.h"

namespace game {

void WayPointGroup::Start() { myTransform = transform(); }

static Registrar reg([] {
    Class<WayPointGroup, Behaviour>("WayPointGroup")
        .Field("drawWaypoints", &WayPointGroup::drawWaypoints)
        .Field("wayPoints", &WayPointGroup::wayPoints)
        .Field("myTransform", &WayPointGroup::myTransform)
        .Validate([](const Object* o, std::vector<std::string>& problems) {
            const auto* g = static_cast<const WayPointGroup*>(o);
            // Reports each empty entry by its index, so a gap in second place is named
            // wayPoints[1].
            for (size_t k = 0; k < g->wayPoints.size(); ++k)
                if (!g->wayPoints[k])
                    problems.push_back("wayPoints[" + std::to_string(k) + "] names no transform");
        });
});

}  // namespace game
