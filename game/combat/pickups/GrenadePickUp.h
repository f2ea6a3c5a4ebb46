#pragma once
// One or two grenades lying in the world, added to the saved grenade count ("+ Grenade " and the count).
#include "game/combat/pickups/PickUpBase.h"

namespace game {

class GrenadePickUp : public PickUpBase {
public:
    std::string FloatingText() const override { return "+ Grenade " + std::to_string(pickUpCount); }
    /// Takes the pick-up (nothing within its first half second).
    void PickUpGrenade();

protected:
    void Take() override { PickUpGrenade(); }
    void ResetCount() override;
};

}  // namespace game
