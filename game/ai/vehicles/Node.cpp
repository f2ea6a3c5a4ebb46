/*
 * Rebuilds a path node's graph links from its neighbour transforms, sets its state on waking, and
 * registers the type and the traffic mode names with reflection.
 */
#include "game/ai/vehicles/Node.h"

#include "engine/core/EnumNames.h"
#include "engine/core/Reflect.h"

namespace game {

// Shared by `ToString` and the enum registration below, so both use the same names.
constexpr EnumName<TrafficMode> kTrafficModeNames[] = {
    {"Go", TrafficMode::Go}, {"Wait", TrafficMode::Wait}, {"Stop", TrafficMode::Stop}};

const char* ToString(TrafficMode value) { return NameIn(kTrafficModeNames, value); }

// Clearing first keeps repeated calls from piling up duplicates, and also drops links added
// elsewhere. A neighbour that is empty or has no MapNode is skipped, leaving zero to two links.
void Node::ResetConnectionNode() {
    connections.clear();
    for (const Ref<Transform>& link : {previousNode, nextNode})
        if (link)
            if (auto* node = link->GetComponent<MapNode>()) connections.emplace_back(node);
}

void Node::Awake() {
    if (nextNode) nodeState = "PreviousPoint";
}

static Registrar reg([] {
    RegisterEnum("TrafficMode", kTrafficModeNames);
    using C = Node;
    Class<C, MapNode>("Node")
        .Field("doInverseDirection", &C::doInverseDirection)
        .Field("previousNode", &C::previousNode)
        .Field("nextNode", &C::nextNode)
        .Field("widthDistance", &C::widthDistance)
        .Field("nodeColor", &C::nodeColor)
        .Field("trafficMode", &C::trafficMode)
        .Field("nodeState", &C::nodeState)
        .Field("mode", &C::mode)
        .Field("parentPath", &C::parentPath)
        .Field("firistNode", &C::firistNode)
        .Field("lastNode", &C::lastNode)
        .Field("trafficNode", &C::trafficNode)
        .Method("ResetConnectionNode", &C::ResetConnectionNode);
});

}  // namespace game
