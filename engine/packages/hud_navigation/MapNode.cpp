/*
 * Gives checked access to a node's connections and reports bad entries to validators through the
 * registered Validate callback.
 */
#include "engine/packages/hud_navigation/MapNode.h"

#include "engine/core/Log.h"
#include "engine/core/Reflect.h"

namespace engine {

MapNode* MapNode::Item(int index) const {
    // The sign is tested before the cast to size_t, which would turn -1 into a huge index.
    if (!Check(index >= 0 && index < static_cast<int>(connections.size()), this,
               "connection index out of range"))
        return nullptr;
    return connections[static_cast<size_t>(index)].get();
}

// Appends to problems without clearing it. Empty entries are tested first, then self-links;
// one-way links are not reported, since they are allowed.
void MapNode::CheckConnections(const MapNode& node, std::vector<std::string>& problems) {
    for (size_t k = 0; k < node.connections.size(); ++k) {
        const MapNode* c = node.connections[k].get();
        if (!c)
            problems.push_back("connections[" + std::to_string(k) + "] names no map node");
        else if (c == &node)
            problems.push_back("connections[" + std::to_string(k) + "] is the node itself");
    }
}

static Registrar reg([] {
    Class<MapNode, Behaviour>("MapNode")
        .Field("connections", &MapNode::connections)
        .Validate([](const Object* o, std::vector<std::string>& problems) {
            MapNode::CheckConnections(*static_cast<const MapNode*>(o), problems);
        });
});

}  // namespace engine
