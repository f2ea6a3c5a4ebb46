#pragma once
// The ammo store panel of the gameplay HUD: lists the reserve of each bullet type and gives a fixed amount
// of one type for watching a rewarded ad (reward id 201, paid through Data_Container::RewardedAdWatched).
//
// So far: the amounts per type, paying the pending ad and the count labels. The ad request itself
// (WatchVideoAdToGetBullets) and the panel's opening and closing come with the HUD.
#include "game/core/helpers/Prelude.h"

namespace engine {
class Text;
}

namespace game {

class AmmoStoreController : public Behaviour {
public:
    std::vector<Ref<Text>> _ammosCountTexts;  ///< count labels, indexed by bullet type
    int _ammoTypeBeforeRewardedAd = 0;        ///< the bullet type the pending ad pays
    int ammoToAdd = 0;                        ///< bullets the pending ad gives

    /// Bullets one ad gives for a type: 30, 30, 60, 15, 3, 200, 3, 3; -1 for an unknown type.
    static int BulletsPerAd(int bulletType);
    /// ammoToAdd = BulletsPerAd(bulletType); an unknown type leaves it as it was.
    void GetBulletsToAdd(int bulletType);
    /// The rewarded ad completed: adds ammoToAdd bullets of _ammoTypeBeforeRewardedAd to the saved
    /// reserve and refreshes the labels.
    void RewardedAdCallBack();
    /// Each label i shows the saved reserve of bullet type i (-1 for an index that is no bullet type).
    void UpdateAmmosText();

    void OnEnable() override;
};

}  // namespace game
