/*
 * Looks up the player hub's singleton afresh on each call and keeps nothing between calls, so
 * callers should not store the results across a character switch. Ad requests are passed on to the
 * ad facade.
 */
#include "game/combat/pickups/PickupZone.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/combat/melee/PlayerCombat.h"
#include "game/core/state/PlayerCharacterScriptsContainer.h"
#include "game/services/ShowAdsController.h"

namespace game {

GameObject* PickupZone::CurrentPlayer() {
    auto* hub = PlayerCharacterScriptsContainer::Instance();
    return hub ? hub->gameObject() : nullptr;
}

PlayerCombat* PickupZone::CurrentPlayerCombat() {
    auto* hub = PlayerCharacterScriptsContainer::Instance();
    if (!hub) return nullptr;
    // The hub's own reference comes first; the component search covers a hub where it is not set.
    if (hub->playerCombat) return hub->playerCombat.get();
    return hub->gameObject()->GetComponent<PlayerCombat>();
}

bool PickupZone::IsCurrentPlayer(const Collider* other) {
    auto* hub = PlayerCharacterScriptsContainer::Instance();
    if (!hub || !other) return false;
    // A collider can belong to the player through its physics body or through its place under the
    // hub; either is enough.
    if (Rigidbody* body = other->attachedRigidbody())
        if (body->gameObject() == hub->gameObject()) return true;
    return other->gameObject()->GetComponentInParent<PlayerCharacterScriptsContainer>() == hub;
}

void PickupZone::ShowRewardedInterstitial(const Object* requester) {
    ShowAdsController* facade = ShowAdsController::Instance();
    if (!facade) {
        Log::Warning(
            requester,
            "no ShowAdsController in the loaded scenes: the pick-up waits for a reward that no ad can bring");
        return;
    }
    facade->ShowInterstitialAd(true, true);
}

}  // namespace game
