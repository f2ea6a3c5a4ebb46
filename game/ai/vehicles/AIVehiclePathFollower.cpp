#include "game/ai/vehicles/AIVehiclePathFollower.h"

#include "engine/core/Reflect.h"
#include "game/ai/vehicles/Node.h"

namespace game {

void AIVehiclePathFollower::CalculateNodes() {}
Transform* AIVehiclePathFollower::currentTarget() { return nullptr; }
void AIVehiclePathFollower::SetUpVehicleToFollowPath() {}

static Registrar reg([] {
    using C = AIVehiclePathFollower;
    Class<C, Behaviour>("AIVehiclePathFollower")
        .Field("vehiclePathToFollow", &C::vehiclePathToFollow)
        .Field("nodes", &C::nodes)
        .Field("currentNodeIndes", &C::currentNodeIndes)
        .Field("_distanceToGetNextNode", &C::_distanceToGetNextNode)
        .Method("CalculateNodes", &C::CalculateNodes);
});

}  // namespace game
