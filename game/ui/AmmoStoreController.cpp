/*
 * Pays the bullets of a rewarded ad into the saved reserve and shows that reserve on one label per
 * bullet type. GetBulletsToAdd sets the amount, RewardedAdCallBack pays it, and the labels are
 * then read back from PlayerPrefsHandler.
 */
#include "game/ui/AmmoStoreController.h"

#include <string>

#include "engine/core/Reflect.h"
#include "engine/ui/Text.h"
#include "game/core/saves/PlayerPrefsHandler.h"

namespace game {

int AmmoStoreController::BulletsPerAd(int bulletType) {
    // The array is sized by kBulletTypeCount, so a type added there without a number here would
    // pay 0.
    static constexpr int kAmounts[kBulletTypeCount] = {30, 30, 60, 15, 3, 200, 3, 3};
    return bulletType >= 0 && bulletType < kBulletTypeCount ? kAmounts[bulletType] : -1;
}

void AmmoStoreController::GetBulletsToAdd(int bulletType) {
    const int n = BulletsPerAd(bulletType);
    if (n >= 0) ammoToAdd = n;
}

void AmmoStoreController::RewardedAdCallBack() {
    // Saving comes first, since UpdateAmmosText reads the reserve back from the saves.
    PlayerPrefsHandler::IncreaseBackUpBullets(static_cast<BulletType>(_ammoTypeBeforeRewardedAd), ammoToAdd);
    UpdateAmmosText();
}

void AmmoStoreController::UpdateAmmosText() {
    for (size_t i = 0; i < _ammosCountTexts.size(); ++i) {
        Text* label = _ammosCountTexts[i].get();
        // An empty slot is skipped without shifting the others: label 3 still shows type 3.
        if (!label) continue;
        const int type = static_cast<int>(i);
        const int count = type < kBulletTypeCount
                              ? PlayerPrefsHandler::GetBackUpBullets(static_cast<BulletType>(type))
                              : -1;
        label->text = std::to_string(count);
    }
}

void AmmoStoreController::OnEnable() { UpdateAmmosText(); }

static Registrar reg([] {
    Class<AmmoStoreController, Behaviour>("AmmoStoreController")
        .Field("_ammosCountTexts", &AmmoStoreController::_ammosCountTexts)
        .Field("_ammoTypeBeforeRewardedAd", &AmmoStoreController::_ammoTypeBeforeRewardedAd)
        .Field("ammoToAdd", &AmmoStoreController::ammoToAdd)
        .Method("GetBulletsToAdd", &AmmoStoreController::GetBulletsToAdd)
        .Method("RewardedAdCallBack", &AmmoStoreController::RewardedAdCallBack)
        .Method("UpdateAmmosText", &AmmoStoreController::UpdateAmmosText);
});

}  // namespace game
