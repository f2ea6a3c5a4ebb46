/*
 * Sets the population caps and registers the singleton type with its fields, so they can be
 * reached by name.
 */
#include "game/ai/AIContoller.h"

#include "engine/core/Reflect.h"

namespace game {

// Replaces both caps together; the call itself spawns and removes nothing.
void AIContoller::SetMaxHumanAndPublicValues(int maxVehicles_, int maxHumans_) {
    maxVehicles = maxVehicles_;
    maxHumans = maxHumans_;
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
