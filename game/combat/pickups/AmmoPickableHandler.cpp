/*
 * Adds a taken ammunition pick-up to the stored bullets, between the base class's BeginTake and
 * EndTake.
 */
#include "game/combat/pickups/AmmoPickableHandler.h"

#include <string>

#include "engine/core/Reflect.h"
#include "game/core/saves/Data_Container.h"
#include "game/core/saves/PlayerPrefsHandler.h"

namespace game {

// Does nothing, so pickUpCount keeps its set value.
void AmmoPickableHandler::ResetCount() {}

void AmmoPickableHandler::PickUpAmmo() {
    if (!BeginTake()) return;
    PlayerPrefsHandler::IncreaseBackUpBullets(bulletsType, pickUpCount);
    // Counts pick-ups, not bullets: taking 30 bullets adds 1.
    taken.ammo += 1;
    EndTake();
}

static Registrar reg([] {
    Class<AmmoPickableHandler, PickUpBase>("AmmoPickableHandler")
        .Field("bulletsType", &AmmoPickableHandler::bulletsType)
        .Method("PickUpAmmo", &AmmoPickableHandler::PickUpAmmo);
});

}  // namespace game
