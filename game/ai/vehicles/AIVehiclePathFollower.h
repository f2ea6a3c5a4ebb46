#pragma once
// Walks an AI vehicle along a scripted path: the `Node`s below `vehiclePathToFollow`, one after another.
#include "game/core/helpers/Prelude.h"

namespace game {

class Node;
class VehicleScriptsContainer;

class AIVehiclePathFollower : public Behaviour {
public:
    Ref<GameObject> vehiclePathToFollow;  ///< the path; its children carry the nodes
    std::vector<Ref<Node>> nodes;
    int currentNodeIndes = 0;
    float _distanceToGetNextNode = 12.0f;  ///< metres at which the next node is taken

    /// Fills `nodes` with every node below the path, in hierarchy order.
    void CalculateNodes();
    /// The node driven at: the current one, or the last once the path has run out; null without nodes.
    Transform* currentTarget();
    /// The vehicle follows its path as a gangster's, never despawned.
    void SetUpVehicleToFollowPath();

    /// Takes the next node once the vehicle is within `_distanceToGetNextNode` of the current one.
    void Update() override;

private:
    VehicleScriptsContainer* Hub();
    Ref<VehicleScriptsContainer> _hub;
};

}  // namespace game
