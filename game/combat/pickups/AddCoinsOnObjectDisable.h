#pragma once
// Pays coinsToAdd (cut to a whole number) into the wallet when its object goes inactive: once per
// activation, and never when the object goes away with its scene.
#include "game/core/helpers/Prelude.h"

namespace game {

class AddCoinsOnObjectDisable : public Behaviour {
public:
    float coinsToAdd = 0.0f;

    void OnEnable() override { armed_ = true; }
    void OnDisable() override;

private:
    bool armed_ = false;
};

}  // namespace game
