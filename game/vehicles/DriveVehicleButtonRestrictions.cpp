/*
 * Makes one check each time the object is enabled and switches it off again unless the state is
 * one of two allowed modes. Later state changes are not watched here.
 */
#include "game/vehicles/DriveVehicleButtonRestrictions.h"

#include "engine/core/Reflect.h"
#include "game/core/state/CurrentPlayerStruct.h"
#include "game/core/state/GameObjectsContainer.h"

namespace game {

void DriveVehicleButtonRestrictions::OnEnable() {
    auto* container = GameObjectsContainer::Instance();
    CurrentPlayerStruct* current = container ? container->CurrentPlayer() : nullptr;
    // With no container or no current player, the state counts as TPCombatMode and the button
    // stays visible.
    const CurrentPlayerStateEnum state = current ? current->State() : CurrentPlayerStateEnum::TPCombatMode;
    if (state != CurrentPlayerStateEnum::TPCombatMode && state != CurrentPlayerStateEnum::TPShootingMode)
        gameObject()->SetActive(false);
}

static Registrar reg([] {
    Class<DriveVehicleButtonRestrictions, Behaviour>("DriveVehicleButtonRestrictions");
});

}  // namespace game
