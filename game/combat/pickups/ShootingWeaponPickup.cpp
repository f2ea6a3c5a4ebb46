/*
 * Offers a gun to the player and hands it over through the game controller. Entering and leaving
 * the trigger tells PlayerCombat which item is in range. OnPickup then either finishes at once
 * through PostPickUp or parks the pick-up on GameController and leaves the rest to PickWeapon. The
 * player argument is only passed along, since the gun goes by its number through weaponToPick and
 * WeaponPickUpCallBack.
 */
#include "game/combat/pickups/ShootingWeaponPickup.h"

#include "engine/core/Reflect.h"
#include "game/ai/audio/GlobalAudioPlayer.h"
#include "game/combat/melee/PlayerCombat.h"
#include "game/combat/pickups/PickupZone.h"
#include "game/core/flow/GameController.h"
#include "game/services/ShowAdsController.h"

namespace game {

void ShootingWeaponPickup::SendEvent_ItemInRange() {
    if (PlayerCombat* combat = PickupZone::CurrentPlayerCombat()) combat->itemInRange = gameObject();
}

void ShootingWeaponPickup::SendEvent_ItemOutOfRange() {
    // Passes this object instead of clearing itemInRange here, so PlayerCombat can tell which item
    // was left.
    if (PlayerCombat* combat = PickupZone::CurrentPlayerCombat()) combat->ItemOutOfRange(gameObject());
}

void ShootingWeaponPickup::OnPickup(GameObject* player) {
    if (!doWatchVideoAdToPick) {
        PostPickUp(player);
        return;
    }
    auto* controller = GameController::Instance();
    if (!Check(LogLevel::Warning, controller != nullptr, this,
               "no GameController in the scene: the gun pick-up cannot be offered"))
        return;
    // Without internet PickWeapon only shows the turn-on-internet panel, so nothing waits for an ad then.
    if (ShowAdsController::IsInternetAvailable()) controller->weaponPickUpWaitingForAd = this;
    // Called after the parking above, so the waiting pick-up is already in place when PickWeapon
    // runs.
    controller->PickWeapon(weaponIndexToPick);
}

void ShootingWeaponPickup::PostPickUp(GameObject* player) {
    if (pickupEffect)
        Object::Instantiate(pickupEffect.get(), transform()->position(), Quaternion::identity());
    GlobalAudioPlayer::PlaySFX(SFX);
    GiveWeaponToPlayer(player);
    // Comes last because the steps above still use this object's position and fields.
    Object::Destroy(gameObject());
}

void ShootingWeaponPickup::GiveWeaponToPlayer(GameObject* /*player*/) {
    if (auto* controller = GameController::Instance()) {
        // This pick-up's own gun, not whatever an earlier pick-up left in weaponToPick; and another
        // pick-up still waiting for its ad must not be completed by this one.
        Ref<Behaviour> waiting = controller->weaponPickUpWaitingForAd;
        // Emptied for the length of the callback. If gun A waits for its ad while gun B is taken
        // free, B's callback finds nothing waiting and A is put back afterwards.
        controller->weaponPickUpWaitingForAd = nullptr;
        controller->weaponToPick = weaponIndexToPick;
        controller->WeaponPickUpCallBack();
        // When this pick-up was itself the waiting one, the slot stays empty.
        if (waiting.get() != this) controller->weaponPickUpWaitingForAd = waiting;
    } else {
        Log::Warning(this, "no GameController in the scene: gun {} is not given", weaponIndexToPick);
    }
    onWeaponEquip.Invoke();
}

void ShootingWeaponPickup::OnTriggerEnter(Collider* other) {
    if (PickupZone::IsCurrentPlayer(other)) SendEvent_ItemInRange();
}

void ShootingWeaponPickup::OnTriggerExit(Collider* other) {
    if (PickupZone::IsCurrentPlayer(other)) SendEvent_ItemOutOfRange();
}

static Registrar reg([] {
    using C = ShootingWeaponPickup;
    Class<C, Behaviour>("ShootingWeaponPickup")
        .Field("doWatchVideoAdToPick", &C::doWatchVideoAdToPick)
        .Field("weaponIndexToPick", &C::weaponIndexToPick)
        .Field("SFX", &C::SFX)
        .Field("pickupEffect", &C::pickupEffect)
        .Field("onWeaponEquip", &C::onWeaponEquip)
        .Method("SendEvent_ItemInRange", &C::SendEvent_ItemInRange)
        .Method("SendEvent_ItemOutOfRange", &C::SendEvent_ItemOutOfRange);
});

}  // namespace game
