#pragma once
// A gun lying in the level. Taken without an ad it hands its own gun number to the game controller
// (GameController::weaponToPick) and has the weapon selection re-run; behind an ad it asks
// GameController::PickWeapon and completes when the ad completes (GameController::WeaponPickUpCallBack).
// The player's zone is reported as for WeaponPickup.
#include <string>

#include "game/core/helpers/Prelude.h"

namespace engine {
class Collider;
}

namespace game {

class ShootingWeaponPickup : public Behaviour {
public:
    bool doWatchVideoAdToPick = false;  ///< a rewarded ad must be watched first
    int weaponIndexToPick = 0;          ///< the gun (index into the weapon selector's list)
    std::string SFX;                    ///< sound played on pick-up (an empty name is still passed on)
    Ref<GameObject> pickupEffect;       ///< template spawned at the pick-up's position on pick-up
    PersistentEvent<> onWeaponEquip;    ///< raised after the gun was handed over

    void SendEvent_ItemInRange();
    void SendEvent_ItemOutOfRange();

    /// Behind an ad: parks this pick-up on the GameController and calls PickWeapon(weaponIndexToPick);
    /// otherwise PostPickUp(player).
    void OnPickup(GameObject* player);
    /// Effect, sound, GiveWeaponToPlayer(player), then this object is destroyed.
    void PostPickUp(GameObject* player);
    /// GameController::weaponToPick = weaponIndexToPick, WeaponPickUpCallBack(), onWeaponEquip.
    void GiveWeaponToPlayer(GameObject* player);

    void OnTriggerEnter(Collider* other) override;
    void OnTriggerExit(Collider* other) override;
};

}  // namespace game
