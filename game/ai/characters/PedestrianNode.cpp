/*
 * Registers the pedestrian node with the reflection system as a kind of MapNode, with its own
 * fields and a validation step that reuses MapNode's connection check.
 */
#include "game/ai/characters/PedestrianNode.h"

#include "engine/core/Reflect.h"
#include "game/ai/characters/WayPointGroup.h"

namespace game {

static Registrar reg([] {
    Class<PedestrianNode, MapNode>("PedestrianNode")
        .Field("wayPointGroup", &PedestrianNode::wayPointGroup)
        .Field("widthDistance", &PedestrianNode::widthDistance)
        .Field("nodeColor", &PedestrianNode::nodeColor)
        .Validate([](const Object* o, std::vector<std::string>& problems) {
            MapNode::CheckConnections(*static_cast<const MapNode*>(o), problems);
        });
});

}  // namespace game
