/*
 * Gives a cash pick-up a random worth and adds that amount to the wallet when it is taken.
 */
#include "game/combat/pickups/CashStackController.h"

#include <string>

#include "engine/core/Reflect.h"
#include "engine/math/Random.h"
#include "game/core/saves/Data_Container.h"
#include "game/core/saves/PlayerPrefsHandler.h"

namespace game {

// The upper bound is exclusive, so 500 never comes up.
void CashStackController::ResetCount() { pickUpCount = Random::Range(100, 500); }

void CashStackController::PickUpCash() {
    if (!BeginTake()) return;
    // Without a wallet the take still completes: the pick-up is counted and ended, only the coins
    // are missing.
    if (auto* wallet = Data_Container::Instance())
        wallet->SetCoins(wallet->Coins() + pickUpCount);
    else
        Log::Warning(this, "no wallet (Data_Container) in the scene: the {} coins are not added",
                     pickUpCount);
    taken.cash += 1;
    EndTake();
}

static Registrar reg([] {
    Class<CashStackController, PickUpBase>("CashStackController")
        .Method("PickUpCash", &CashStackController::PickUpCash);
});

}  // namespace game
