#pragma once
// A node of a scripted vehicle path, and of the city's path-finding graph.
#include "engine/packages/hud_navigation/MapNode.h"
#include "game/core/helpers/Prelude.h"

namespace game {

enum class TrafficMode : int { Go = 0, Wait = 1, Stop = 2 };
const char* ToString(TrafficMode value);

class Node : public MapNode {
public:
    bool doInverseDirection = false;
    Ref<Transform> previousNode;
    Ref<Transform> nextNode;
    float widthDistance = 5.0f;
    Color nodeColor{0.0f, 1.0f, 0.0f, 1.0f};
    TrafficMode trafficMode = TrafficMode::Wait;
    std::string nodeState;
    std::string mode = "OneWay";
    std::string parentPath;
    bool firistNode = false;
    bool lastNode = false;
    bool trafficNode = false;

    /// The graph links of this node: its previous node's, then its next node's.
    void ResetConnectionNode();

    /// `nodeState` is "PreviousPoint" when there is a next node (no junction controllers exist in the game,
    /// so never "NextPoint").
    void Awake() override;
};

}  // namespace game
