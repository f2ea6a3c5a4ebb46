#pragma once
// A hand weapon lying in the level. While the player stands in its zone (a trigger collider on this
// object, or an editor-wired event calling SendEvent_ItemInRange/OutOfRange) the player's "Use" press
// reaches OnPickup through PlayerCombat. Without an ad the weapon is handed over at once; behind an ad
// the pick-up waits on GameController until the ad completes (GameController::WeaponPickUpCallBack),
// then hands the weapon to whoever is the current player by then.
#include <string>

#include "game/combat/melee/Weapon.h"
#include "game/core/helpers/Prelude.h"

namespace engine {
class Collider;
}

namespace game {

class WeaponPickup : public Behaviour {
public:
    static constexpr int kRewardedAdId = 401;  ///< reward id of an ad-paid weapon pick-up

    bool doWatchVideoAdToPick = false;     ///< a rewarded ad must be watched first
    Weapon weapon;                         ///< the weapon handed over (the player gets a copy)
    std::string SFX;                       ///< sound played on pick-up (an empty name is still passed on)
    Ref<GameObject> pickupEffect;          ///< template spawned at the pick-up's position on pick-up
    Ref<GameObject> rotatingCircleEffect;  ///< presentation only; nothing reads it
    PersistentEvent<> onWeaponEquip;       ///< raised after the player equipped the weapon

    /// The current player hub's PlayerCombat gets this object as its item in range.
    void SendEvent_ItemInRange();
    /// The current player hub's PlayerCombat drops its item in range if it is this object.
    void SendEvent_ItemOutOfRange();

    /// The player pressed "Use" here: behind an ad, sets reward id 401, parks this pick-up on the
    /// GameController and asks for the ad; otherwise PostPickUp(player).
    void OnPickup(GameObject* player);
    /// Effect, sound, GiveWeaponToPlayer(player), then this object is destroyed.
    void PostPickUp(GameObject* player);
    /// If `player` carries a PlayerCombat: it equips (a copy of) the weapon and onWeaponEquip is raised.
    void GiveWeaponToPlayer(GameObject* player);

    void OnTriggerEnter(Collider* other) override;
    void OnTriggerExit(Collider* other) override;
};

}  // namespace game
