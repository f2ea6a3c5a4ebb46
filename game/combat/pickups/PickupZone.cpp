#include "game/combat/pickups/PickupZone.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/combat/melee/PlayerCombat.h"
#include "game/core/state/PlayerCharacterScriptsContainer.h"

namespace game {

GameObject* PickupZone::CurrentPlayer() {
    auto* hub = PlayerCharacterScriptsContainer::Instance();
    return hub ? hub->gameObject() : nullptr;
}

PlayerCombat* PickupZone::CurrentPlayerCombat() {
    auto* hub = PlayerCharacterScriptsContainer::Instance();
    if (!hub) return nullptr;
    if (hub->playerCombat) return hub->playerCombat.get();
    return hub->gameObject()->GetComponent<PlayerCombat>();
}

bool PickupZone::IsCurrentPlayer(const Collider* other) {
    auto* hub = PlayerCharacterScriptsContainer::Instance();
    if (!hub || !other) return false;
    if (Rigidbody* body = other->attachedRigidbody())
        if (body->gameObject() == hub->gameObject()) return true;
    return other->gameObject()->GetComponentInParent<PlayerCharacterScriptsContainer>() == hub;
}

void PickupZone::ShowRewardedInterstitial(const Object* requester) {
    Log::Warning(requester,
                 "rewarded ads are not available yet: the pick-up stays until its reward arrives "
                 "(GameController.WeaponPickUpCallBack)");
}

}  // namespace game
