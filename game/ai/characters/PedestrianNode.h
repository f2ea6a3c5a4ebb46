#pragma once
// A node of a pedestrian route: the spawner puts pedestrians on nodes near the player and hands them the
// node's route; the jump platforms are placed on them too. Nodes are map nodes, so sidewalks can join the
// route graph (their `connections` link neighbouring nodes, also across the crosswalks).
#include "engine/packages/hud_navigation/MapNode.h"
#include "game/core/helpers/Prelude.h"

namespace game {

class WayPointGroup;

class PedestrianNode : public MapNode {
public:
    Ref<WayPointGroup> wayPointGroup;         ///< the route this node belongs to (its nearest parent route)
    float widthDistance = 5.0f;               ///< editor drawing: metres
    Color nodeColor{0.0f, 1.0f, 0.0f, 1.0f};  ///< editor drawing; opaque green
};

}  // namespace game
