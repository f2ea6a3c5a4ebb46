#pragma once
// Ammunition lying in the world: pickUpCount bullets of bulletsType go to the stored count ("+ Ammo " and the
// count).
#include "game/combat/guns/BulletType.h"
#include "game/combat/pickups/PickUpBase.h"
namespace game {

class AmmoPickableHandler : public PickUpBase {
public:
    std::string FloatingText() const override { return "+ Ammo " + std::to_string(pickUpCount); }
    BulletType bulletsType = BulletType::_9mm;  ///< the kind of bullets given
    /// Takes the pick-up (nothing within its first half second).
    void PickUpAmmo();

protected:
    void Take() override { PickUpAmmo(); }
    void ResetCount() override;
};

}  // namespace game
