/*
 * Pays coins into the wallet on disable, using a flag that enabling sets and the first disable
 * clears.
 */
#include "game/combat/pickups/AddCoinsOnObjectDisable.h"

#include "engine/core/Reflect.h"
#include "game/core/saves/Data_Container.h"

namespace game {

void AddCoinsOnObjectDisable::OnDisable() {
    const bool pay = armed_ && !gameObject()->destroyPending();
    armed_ = false;
    if (!pay) return;
    // Copied before the one-time reset below zeroes coinsToAdd, or the payment would be 0.
    const float coins = coinsToAdd;
    if (once_) {
        once_ = false;
        coinsToAdd = 0.0f;
    }
    // Saturating, and saved even when no wallet object is loaded.
    Data_Container::CoinsAddition(static_cast<int>(coins));
}

static Registrar reg([] {
    Class<AddCoinsOnObjectDisable, Behaviour>("AddCoinsOnObjectDisable")
        .Field("coinsToAdd", &AddCoinsOnObjectDisable::coinsToAdd);
});

}  // namespace game
