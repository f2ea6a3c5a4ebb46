/*
 * Moves a vehicle's index along the nodes found below its path object. CalculateNodes fills the
 * list, Update raises the index as the vehicle nears each node, and currentTarget turns the index
 * into a transform to steer at. SetUpVehicleToFollowPath prepares the vehicle's other components
 * through its hub but leaves the list and the index alone.
 */
#include "game/ai/vehicles/AIVehiclePathFollower.h"

#include "engine/core/Reflect.h"
#include "game/ai/population/DistanceFromPlayerController.h"
#include "game/ai/vehicles/AIVehicleAdvanceController.h"
#include "game/ai/vehicles/Node.h"
#include "game/core/state/VehicleScriptsContainer.h"
#include "game/vehicles/BikeComponents.h"
#include "game/vehicles/CarComponents.h"

namespace game {

// The list is emptied first, so a call without a path leaves no nodes behind. The index keeps its
// value across a refill.
void AIVehiclePathFollower::CalculateNodes() {
    nodes.clear();
    if (!vehiclePathToFollow) return;
    for (Node* n : vehiclePathToFollow->transform()->GetComponentsInChildren<Node>(true))
        nodes.emplace_back(n);
}

Transform* AIVehiclePathFollower::currentTarget() {
    if (nodes.empty()) return nullptr;
    // Every index outside the list, a negative one included, falls back to the last node: with 5
    // nodes, both 5 and -1 give nodes[4].
    const size_t at = currentNodeIndes >= 0 && static_cast<size_t>(currentNodeIndes) < nodes.size()
                          ? static_cast<size_t>(currentNodeIndes)
                          : nodes.size() - 1;
    Node* node = nodes[at].get();
    return node ? node->transform() : nullptr;
}

void AIVehiclePathFollower::SetUpVehicleToFollowPath() {
    SetEnabled(true);
    VehicleScriptsContainer* hub = Hub();
    if (!hub) return;
    if (DistanceFromPlayerController* watch = hub->distanceFromPlayerController.get()) {
        watch->distanceFromPlayerValue = 0.0f;
        watch->SetEnabled(false);
    }
    // Marks the vehicle as a gangster's, which _3SetUpVehicleToFollowPath does not do: that role
    // keeps the identity the vehicle already has.
    if (AIVehicleAdvanceController* driving = hub->aIVehicleAdvanceController.get()) {
        driving->aIIdentity = AIIdentity::Gangster;
        driving->vehicleStatus = VehicleStatus::FollowingPath;
    }
    if (CarComponents* car = hub->fourWheeler.carComponents.get()) car->instantiateDriverOnStart = true;
    if (BikeComponents* bike = hub->twoWheeler.bikeComponents.get()) bike->instantiateDriverOnStart = true;
}

VehicleScriptsContainer* AIVehiclePathFollower::Hub() {
    // Looked up on first use and kept; a failed lookup is tried again on the next call.
    if (!_hub) _hub = GetComponent<VehicleScriptsContainer>();
    return _hub.get();
}

void AIVehiclePathFollower::Update() {
    // The index comes to rest at nodes.size(): with 5 nodes it stops at 5, and from then on Update
    // returns here.
    if (!vehiclePathToFollow || currentNodeIndes < 0 || static_cast<size_t>(currentNodeIndes) >= nodes.size())
        return;
    Transform* target = currentTarget();
    if (target && Vector3::Distance(transform()->position(), target->position()) < _distanceToGetNextNode)
        ++currentNodeIndes;
}

static Registrar reg([] {
    using C = AIVehiclePathFollower;
    Class<C, Behaviour>("AIVehiclePathFollower")
        .Field("vehiclePathToFollow", &C::vehiclePathToFollow)
        .Field("nodes", &C::nodes)
        .Field("currentNodeIndes", &C::currentNodeIndes)
        .Field("_distanceToGetNextNode", &C::_distanceToGetNextNode)
        .Method("CalculateNodes", &C::CalculateNodes)
        .Method("SetUpVehicleToFollowPath", &C::SetUpVehicleToFollowPath);
});

}  // namespace game
