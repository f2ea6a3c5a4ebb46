#pragma once
// A pedestrian route: its waypoints in walking order (the walker loops over them). The route's nodes are
// usually its children, in the same order.
#include "game/core/helpers/Prelude.h"

namespace game {

class WayPointGroup : public Behaviour {
public:
    bool drawWaypoints = true;              ///< editor drawing of the route
    std::vector<Ref<Transform>> wayPoints;  ///< the route's waypoints, in order; default empty
    Ref<Transform> myTransform;             ///< this object's transform, cached when it starts

    void Start() override;
};

}  // namespace game
