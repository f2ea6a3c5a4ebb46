#include "game/ai/population/AIContoller.h"

#include <algorithm>

#include "engine/core/Reflect.h"
#include "engine/packages/traffic/Kelp_TrafficSpawner.h"

namespace game {

void AIContoller::SetMaxHumanAndPublicValues(int maxVehicles_, int maxHumans_) {
    maxVehicles = maxVehicles_;
    maxHumans = maxHumans_;
    if (engine::Kelp_TrafficSpawner* spawner = engine::Kelp_TrafficSpawner::Instance())
        spawner->maximumActiveVehicles = std::max(0, maxVehicles_);
}

static Registrar reg([] {
    using C = AIContoller;
    Class<C, SingletonBase>("AIContoller")
        .Field("distanceToAlertOthersSenses", &C::distanceToAlertOthersSenses)
        .Field("humansPrefabsStrings", &C::humansPrefabsStrings)
        .Field("twoWheelerDriverPrefabsStrings", &C::twoWheelerDriverPrefabsStrings)
        .Field("maxVehicles", &C::maxVehicles)
        .Field("maxHumans", &C::maxHumans)
        .Field("vehicleInstancedList", &C::vehicleInstancedList);
});

}  // namespace game
