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
    /// Asks the ad facade for the interstitial shown as a rewarded ad, AdMob first; its completion pays
    /// reward 401 through GameController::WeaponPickUpCallBack. Without a facade in the loaded scenes
    /// this only logs (the pick-up keeps waiting).
    static void ShowRewardedInterstitial(const Object* requester);
};

}  // namespace game
