/*
 * Offers a hand weapon to the player and has PlayerCombat equip it. The trigger callbacks set and
 * clear the item in range, and OnPickup either runs PostPickUp at once or records the reward id,
 * parks the pick-up on GameController and asks for an ad. The weapon goes to the player object
 * passed in, so whoever completes a waiting pick-up must pass the player of that moment.
 */
#include "game/combat/pickups/WeaponPickup.h"

#include "engine/core/Reflect.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/ai/audio/GlobalAudioPlayer.h"
#include "game/combat/melee/PlayerCombat.h"
#include "game/combat/pickups/PickupZone.h"
#include "game/core/flow/GameController.h"
#include "game/core/saves/Data_Container.h"
#include "game/core/state/PlayerCharacterScriptsContainer.h"

namespace game {

void WeaponPickup::SendEvent_ItemInRange() {
    if (PlayerCombat* combat = PickupZone::CurrentPlayerCombat()) combat->itemInRange = gameObject();
}

void WeaponPickup::SendEvent_ItemOutOfRange() {
    // Leaves the comparison to PlayerCombat: with two overlapping zones, leaving the first must
    // not drop the second, which has replaced it as the item in range.
    if (PlayerCombat* combat = PickupZone::CurrentPlayerCombat()) combat->ItemOutOfRange(gameObject());
}

void WeaponPickup::OnPickup(GameObject* player) {
    if (!doWatchVideoAdToPick) {
        PostPickUp(player);
        return;
    }
    // Paid when the ad completes: GameController::WeaponPickUpCallBack finishes this pick-up then.
    Data_Container::currentRewardedAdId = kRewardedAdId;
    if (auto* controller = GameController::Instance())
        controller->weaponPickUpWaitingForAd = this;
    else
        Log::Warning(this, "no GameController in the scene: the ad-paid pick-up cannot be completed");
    // Requested last, so the reward id and the waiting pick-up are both in place before an ad can
    // complete.
    PickupZone::ShowRewardedInterstitial(this);
}

void WeaponPickup::PostPickUp(GameObject* player) {
    if (pickupEffect)
        Object::Instantiate(pickupEffect.get(), transform()->position(), Quaternion::identity());
    GlobalAudioPlayer::PlaySFX(SFX);
    GiveWeaponToPlayer(player);
    // Comes after the effect, the sound and the hand-over, which still read this object's position
    // and fields.
    Object::Destroy(gameObject());
}

void WeaponPickup::GiveWeaponToPlayer(GameObject* player) {
    PlayerCombat* combat = player ? player->GetComponent<PlayerCombat>() : nullptr;
    // A null player or one without PlayerCombat gets no weapon, and onWeaponEquip is not raised.
    if (!combat) return;
    combat->equipWeapon(weapon);
    onWeaponEquip.Invoke();
}

void WeaponPickup::OnTriggerEnter(Collider* other) {
    if (PickupZone::IsCurrentPlayer(other)) SendEvent_ItemInRange();
}

void WeaponPickup::OnTriggerExit(Collider* other) {
    if (PickupZone::IsCurrentPlayer(other)) SendEvent_ItemOutOfRange();
}

static Registrar reg([] {
    using C = WeaponPickup;
    Class<C, Behaviour>("WeaponPickup")
        .Field("doWatchVideoAdToPick", &C::doWatchVideoAdToPick)
        .Field("weapon", &C::weapon)
        .Field("SFX", &C::SFX)
        .Field("pickupEffect", &C::pickupEffect)
        .Field("rotatingCircleEffect", &C::rotatingCircleEffect)
        .Field("onWeaponEquip", &C::onWeaponEquip)
        .Method("SendEvent_ItemInRange", &C::SendEvent_ItemInRange)
        .Method("SendEvent_ItemOutOfRange", &C::SendEvent_ItemOutOfRange)
        .Validate([](const Object* o, std::vector<std::string>& problems) {
            // Both ends are accepted: 0 and kMaxTimesToUse pass, while -1 is reported as a
            // problem. The value itself is not changed here.
            const int uses = static_cast<const C*>(o)->weapon.timesToUse;
            if (uses < 0 || uses > Weapon::kMaxTimesToUse)
                problems.push_back("weapon.timesToUse: expected 0 to 1000, got " + std::to_string(uses));
        });
});

}  // namespace game
