#pragma once
// A node of the route graph the big map finds routes on: routes run along `connections`. Traffic
// waypoints and AI path nodes are map nodes, so the road network itself is the route graph.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {

class MapNode : public Behaviour {
public:
    /// The neighbours, used as listed: a node listed here but not listing this one back is a one-way
    /// edge. Default empty.
    std::vector<Ref<MapNode>> connections;

    /// The connection at `index`; null (logged) outside the list or when that neighbour is gone.
    MapNode* Item(int index) const;
    MapNode* operator[](int index) const { return Item(index); }

    /// Configuration problems of the node's links (empty entries, links to itself), for validators.
    static void CheckConnections(const MapNode& node, std::vector<std::string>& problems);
};

}  // namespace engine
