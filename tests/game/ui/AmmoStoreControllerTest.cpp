// The ammo store's side of the rewarded ad: amounts per type, paying, and the labels.
#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "game/core/saves/PlayerPrefsHandler.h"
#include "game/ui/AmmoStoreController.h"
#include "tests/game/GameTest.h"

using namespace engine;
using game::AmmoStoreController;
using game::BulletType;
using game::PlayerPrefsHandler;

namespace {

// Follows an ammo reward through the store: the bullet type picks the amount, the reward callback
// adds it to the saved reserve, and the count labels are written again from there.
class AmmoStoreControllerTest : public game_testing::GameTest {};

TEST_F(AmmoStoreControllerTest, AmountPerBulletTypeAndUnknownTypesLeaveItAlone) {
    // Indexed by bullet type. The loop runs to kBulletTypeCount, so a new type needs its entry
    // here.
    const int expected[] = {30, 30, 60, 15, 3, 200, 3, 3};
    auto* store = (new GameObject("AmmoStore"))->AddComponent<AmmoStoreController>();
    for (int t = 0; t < game::kBulletTypeCount; ++t) {
        store->GetBulletsToAdd(t);
        EXPECT_EQ(store->ammoToAdd, expected[t]) << "type " << t;
    }
    // The types run from 0 to 7, so 8 is the first unknown one and the 3 left by type 7 stays.
    store->GetBulletsToAdd(8);
    EXPECT_EQ(store->ammoToAdd, 3) << "an unknown type keeps the last amount";
}

TEST_F(AmmoStoreControllerTest, PayingAddsToTheReserveAndRefreshesTheLabels) {
    std::vector<Ref<Text>> labels;
    // One label more than there are types, to cover the index without a bullet type.
    for (int i = 0; i < 9; ++i)
        labels.push_back((new GameObject("Count" + std::to_string(i)))->AddComponent<Text>());
    auto* store = MakeWith<AmmoStoreController>("AmmoStore",
                                                [&](AmmoStoreController& s) { s._ammosCountTexts = labels; });
    EXPECT_EQ(labels[5]->text, "600") << "labels are filled when the store opens";
    store->_ammoTypeBeforeRewardedAd = static_cast<int>(BulletType::_FlameThrower);
    // The amount has to be chosen before the callback, which adds whatever ammoToAdd holds: 600 +
    // 200 = 800.
    store->GetBulletsToAdd(store->_ammoTypeBeforeRewardedAd);
    store->RewardedAdCallBack();
    EXPECT_EQ(PlayerPrefsHandler::GetBackUpBullets(BulletType::_FlameThrower), 800);
    EXPECT_EQ(labels[5]->text, "800");
    EXPECT_EQ(labels[0]->text, "100");
    EXPECT_EQ(labels[8]->text, "-1") << "an index that is no bullet type";
}

}  // namespace
