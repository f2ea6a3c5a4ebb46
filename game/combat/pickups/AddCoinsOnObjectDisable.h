#pragma once
// Pays coinsToAdd (cut to a whole number) into the wallet when its object goes inactive: once per
// activation, and never when the object goes away with its scene.
#include "game/core/helpers/Prelude.h"

namespace game {

class AddCoinsOnObjectDisable : public Behaviour {
public:
    float coinsToAdd = 0.0f;

    /// Pays `coins` at the next switch-off only; afterwards coinsToAdd is 0 again (a level reward on a
    /// text that later shows messages which pay nothing).
    void PayOnceOnDisable(float coins) {
        coinsToAdd = coins;
        once_ = true;
    }

    void OnEnable() override { armed_ = true; }
    void OnDisable() override;

private:
    bool armed_ = false;
    bool once_ = false;
};

}  // namespace game
