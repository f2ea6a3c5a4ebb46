#pragma once
// What the level pick-ups share: who the current player is (always the player hub of this moment, never
// a list taken at start, so a character switch is followed), and the rewarded-ad request.
#include "game/core/helpers/Prelude.h"

namespace engine {
class Collider;
}

namespace game {

class PlayerCombat;

class PickupZone {
public:
    /// The current player hub's object, or null.
    static GameObject* CurrentPlayer();
    /// The current player hub's PlayerCombat, or null.
    static PlayerCombat* CurrentPlayerCombat();
    /// `other` belongs to the current player (its object, its body's object or a child of the hub).
    static bool IsCurrentPlayer(const Collider* other);
    /// Asks for the interstitial shown as a rewarded ad, preferring the first ad network. The ad
    /// services are not in the game yet: this logs that no ad can be shown, and the reward then only
    /// arrives through GameController::WeaponPickUpCallBack.
    static void ShowRewardedInterstitial(const Object* requester);
};

}  // namespace game
