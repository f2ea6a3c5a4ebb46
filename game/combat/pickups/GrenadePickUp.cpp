/*
 * Adds the rolled count to the saved grenades between the base class's BeginTake and EndTake.
 */
#include "game/combat/pickups/GrenadePickUp.h"

#include <string>

#include "engine/core/Reflect.h"
#include "engine/math/Random.h"
#include "game/core/saves/Data_Container.h"
#include "game/core/saves/PlayerPrefsHandler.h"

namespace game {

void GrenadePickUp::ResetCount() { pickUpCount = Random::Range(1, 3); }

void GrenadePickUp::PickUpGrenade() {
    if (!BeginTake()) return;
    PlayerPrefsHandler::SetGrenades(PlayerPrefsHandler::Grenades() + pickUpCount);
    // Counts pick-ups, not grenades: taking a pair adds 2 to the save but 1 here.
    taken.grenades += 1;
    EndTake();
}

static Registrar reg([] {
    Class<GrenadePickUp, PickUpBase>("GrenadePickUp").Method("PickUpGrenade", &GrenadePickUp::PickUpGrenade);
});

}  // namespace game
