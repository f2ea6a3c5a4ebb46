// The wallet: defaults, the change event, saturation and the rewarded-ad dispatch.
#include <gtest/gtest.h>

#include <climits>

#include "game/core/saves/Data_Container.h"
#include "game/core/saves/PlayerPrefsHandler.h"
#include "game/ui/AmmoStoreController.h"
#include "tests/game/GameTest.h"

using namespace engine;
using game::AmmoStoreController;
using game::BulletType;
using game::Data_Container;
using game::PlayerPrefsHandler;

namespace {

// Exercises the coin and cash balances through the wallet component, its static entry points and
// the saved preferences behind them. Each test starts from a new wallet with a listener that
// counts coin events, so a test can tell a write that was announced from one that was not.
// Rewarded ads go through a shared static id: the test sets it, calls the watched handler, and the
// handler pays according to the id and resets it to 0.
class WalletTest : public game_testing::GameTest {
protected:
    Data_Container* wallet = nullptr;
    int coinEvents = 0;
    void SetUp() override {
        GameTest::SetUp();
        wallet = (new GameObject("Data"))->AddComponent<Data_Container>();
        wallet->onCoinsUpdate.AddListener([this] { ++coinEvents; });
    }
};

TEST_F(WalletTest, FreshInstallBalances) {
    EXPECT_EQ(wallet->Coins(), 20000);
    EXPECT_EQ(Data_Container::Cash(), 0);
    Data_Container::SetCash(35);
    // The fallback of -1 tells a missing key from a saved value.
    EXPECT_EQ(PlayerPrefs::GetInt("Cash", -1), 35);
    EXPECT_EQ(coinEvents, 0) << "cash has no event";
}

TEST_F(WalletTest, EveryCoinWriteIsSavedAndAnnouncedEvenWhenUnchanged) {
    wallet->SetCoins(20000);
    EXPECT_EQ(coinEvents, 1);
    // 20000 is also the starting balance, so only the -1 fallback proves that the unchanged amount
    // was really written.
    EXPECT_EQ(PlayerPrefs::GetInt("Coins", -1), 20000);
    wallet->SetCoins(-50);
    EXPECT_EQ(wallet->Coins(), -50) << "negative balances are accepted";
    EXPECT_EQ(coinEvents, 2);
}

TEST_F(WalletTest, AdditionsSaturateInsteadOfWrapping) {
    wallet->SetCoins(INT_MAX - 5);
    // Five more than fits: the sum stops at INT_MAX instead of wrapping to a negative balance.
    Data_Container::CoinsAddition(10);
    EXPECT_EQ(wallet->Coins(), INT_MAX);
    wallet->SetCoins(INT_MIN + 5);
    Data_Container::CoinsAddition(-10);
    EXPECT_EQ(wallet->Coins(), INT_MIN);
    wallet->SetCoins(INT_MAX - 1);
    Data_Container::currentRewardedAdId = 9999;
    // The ad's 10000 coins meet the same limit with only 1 coin of room left.
    wallet->RewardedAdWatched();
    EXPECT_EQ(wallet->Coins(), INT_MAX);
}

// One ad id with the changes it should cause. The event count is a total, since the counter starts
// at 0 and nothing writes coins before the ad.
struct RewardCase {
    const char* name;
    int id;
    int coinsGained;
    int flameBulletsGained;
    int coinEvents;
};
// GoogleTest finds this by argument lookup and prints the case name in place of raw bytes.
void PrintTo(const RewardCase& c, std::ostream* os) { *os << c.name; }

class RewardDispatch : public WalletTest, public ::testing::WithParamInterface<RewardCase> {};

TEST_P(RewardDispatch, PaysByIdOnceAndConsumesTheId) {
    const RewardCase& k = GetParam();
    auto* store = (new GameObject("AmmoStore"))->AddComponent<AmmoStoreController>();
    store->_ammoTypeBeforeRewardedAd = static_cast<int>(BulletType::_FlameThrower);
    // Called for its effect on the store before the ad; the ammo case then expects 200 bullets of
    // this type.
    store->GetBulletsToAdd(store->_ammoTypeBeforeRewardedAd);
    // Balances are taken after the store is set up, so the differences below hold only what the ad
    // paid.
    const int coins = wallet->Coins();
    const int bullets = PlayerPrefsHandler::GetBackUpBullets(BulletType::_FlameThrower);

    Data_Container::currentRewardedAdId = k.id;
    wallet->RewardedAdWatched();
    EXPECT_EQ(wallet->Coins() - coins, k.coinsGained);
    EXPECT_EQ(PlayerPrefsHandler::GetBackUpBullets(BulletType::_FlameThrower) - bullets,
              k.flameBulletsGained);
    EXPECT_EQ(coinEvents, k.coinEvents);
    EXPECT_EQ(Data_Container::currentRewardedAdId, 0);

    // A later ad that wrote no id of its own pays nothing.
    wallet->RewardedAdWatched();
    // Still measured from the first balances, so an equal gain means the second call added
    // nothing.
    EXPECT_EQ(wallet->Coins() - coins, k.coinsGained);
    EXPECT_EQ(PlayerPrefsHandler::GetBackUpBullets(BulletType::_FlameThrower) - bullets,
              k.flameBulletsGained);
}

// Two ids pay 10000 coins, one pays bullets and the rest pay nothing, yet all must leave the id at
// 0. The names become test name suffixes, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Ids, RewardDispatch,
    ::testing::Values(RewardCase{"Weapon101", 101, 0, 0, 0}, RewardCase{"Ammo201", 201, 0, 200, 0},
                      RewardCase{"Character301", 301, 0, 0, 0}, RewardCase{"WeaponPickUp401", 401, 0, 0, 0},
                      RewardCase{"Coins999", 999, 10000, 0, 1}, RewardCase{"Coins9999", 9999, 10000, 0, 1},
                      RewardCase{"Unknown", 5, 0, 0, 0}),
    [](const ::testing::TestParamInfo<RewardCase>& i) { return std::string(i.param.name); });

TEST_F(WalletTest, AmmoRewardWithoutAStorePaysNothing) {
    const int bullets = PlayerPrefsHandler::GetBackUpBullets(BulletType::_5p56mm);
    Data_Container::currentRewardedAdId = 201;
    wallet->RewardedAdWatched();
    EXPECT_EQ(PlayerPrefsHandler::GetBackUpBullets(BulletType::_5p56mm), bullets);
}

TEST_F(WalletTest, DailyRewardPaysDaysZeroToSix) {
    // Days 7 and -1 lie just outside the accepted range; days 0 and 6 are its ends and add 500 +
    // 1.
    Data_Container::DailyRewardCallBack(7, 500);
    Data_Container::DailyRewardCallBack(-1, 500);
    EXPECT_EQ(wallet->Coins(), 20000);
    Data_Container::DailyRewardCallBack(0, 500);
    Data_Container::DailyRewardCallBack(6, 1);
    EXPECT_EQ(wallet->Coins(), 20501);
    Data_Container::TimeRewardCallBack(3);
    Data_Container::OnAchievementCallBack(1);
    Data_Container::AchievementAddProgress(1, 5);
    EXPECT_EQ(wallet->Coins(), 20501) << "timed and achievement claims are not paid here";
}

TEST_F(WalletTest, AdditionWithoutAWalletStillSaves) {
    // The wallet pointer dangles from here on, so the result is read from the preferences: 20000 +
    // 100.
    Object::DestroyImmediate(wallet->gameObject());
    Data_Container::CoinsAddition(100);
    EXPECT_EQ(PlayerPrefs::GetInt("Coins", -1), 20100);
}

}  // namespace
