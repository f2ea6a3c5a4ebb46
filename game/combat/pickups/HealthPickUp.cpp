/*
 * Adds the kit to the saved total between the base class's BeginTake and EndTake.
 */
#include "game/combat/pickups/HealthPickUp.h"

#include <string>

#include "engine/core/Reflect.h"
#include "game/core/saves/Data_Container.h"
#include "game/core/saves/PlayerPrefsHandler.h"

namespace game {

// Runs on each activation through OnEnable, so a pickUpCount set beforehand is overwritten.
void HealthPickUp::ResetCount() { pickUpCount = 1; }

void HealthPickUp::PickUpHealth() {
    if (!BeginTake()) return;
    PlayerPrefsHandler::SetHealthKits(PlayerPrefsHandler::HealthKits() + pickUpCount);
    taken.health += 1;
    EndTake();
}

static Registrar reg([] {
    Class<HealthPickUp, PickUpBase>("HealthPickUp").Method("PickUpHealth", &HealthPickUp::PickUpHealth);
});

}  // namespace game
