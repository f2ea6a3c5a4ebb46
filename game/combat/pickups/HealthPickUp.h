#pragma once
// A medical kit lying in the world, added to the saved kits ("+ Med Kit" and 1). (The brawler levels'
// HealthPickup heals at once instead.)
#include "game/combat/pickups/PickUpBase.h"

namespace game {

class HealthPickUp : public PickUpBase {
public:
    std::string FloatingText() const override { return "+ Med Kit" + std::to_string(pickUpCount); }
    /// Takes the pick-up (nothing within its first half second).
    void PickUpHealth();

protected:
    void Take() override { PickUpHealth(); }
    void ResetCount() override;
};

}  // namespace game
