#pragma once
// A cash stack lying in the world: 100 to 499 coins for the wallet ("+ $" and the count).
#include "game/combat/pickups/PickUpBase.h"

namespace game {

class CashStackController : public PickUpBase {
public:
    std::string FloatingText() const override { return "+ $" + std::to_string(pickUpCount); }
    /// Takes the pick-up (nothing within its first half second).
    void PickUpCash();

protected:
    void Take() override { PickUpCash(); }
    void ResetCount() override;
};

}  // namespace game
