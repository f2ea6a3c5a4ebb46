#pragma once
// The wallet and the bookkeeping of rewarded ads.
//
// Coins are the one spendable currency ("Coins", default 20000; every write raises onCoinsUpdate);
// cash is a second saved amount ("Cash", default 0). Nothing is cached: every read goes to the store.
// Additions saturate at the int range instead of wrapping.
//
// A requester writes the reward id into currentRewardedAdId just before asking for a rewarded ad; when
// the ad completes the ad services call RewardedAdWatched(), which pays by the id and consumes it (0):
//   201  the ammo store's RewardedAdCallBack() (the store found in the loaded scenes, if any)
//   401  the weapon pick-up waiting on the GameController (GameController::WeaponPickUpCallBack)
//   999, 9999  10000 coins
//   any other (101 and 301 are paid at once by their requesters; 0 is nothing)  nothing
// A rewarded ad that ends without completing (closed early, failed to show, refused) cancels the id
// through RewardedAdCancelled(), so the reward can never be paid by a later, unrelated ad.
#include "game/core/helpers/Singleton.h"

namespace game {

class Data_Container : public Singleton<Data_Container> {
public:
    static constexpr int kCoinsDefault = 20000;
    static constexpr int kAdCoinsReward = 10000;

    /// Raised after every write of Coins (listeners such as price buttons; bound in data or in code).
    PersistentEvent<> onCoinsUpdate;
    /// Reward id of the rewarded ad last requested; 0 when none is pending.
    static inline int currentRewardedAdId = 0;

    /// The saved coin balance ("Coins", default 20000).
    int Coins() const;
    /// Saves the balance (any value, negative included), then raises onCoinsUpdate.
    void SetCoins(int value);
    /// The saved cash ("Cash", default 0).
    static int Cash();
    static void SetCash(int value);

    /// Coins of the instance += coins, saturating. Without an instance the stored balance still changes
    /// (with a logged warning); no event is raised then.
    static void CoinsAddition(int coins);
    /// Pays the pending rewarded ad (see above) and consumes its id.
    void RewardedAdWatched();
    /// The pending rewarded ad will not complete: its id goes back to 0 and a weapon pick-up waiting on
    /// it stops waiting (it stays in the level).
    static void RewardedAdCancelled();

    /// The daily-rewards package's claim: logs, and adds `reward` coins for days 0 to 6.
    static void DailyRewardCallBack(int day, int reward);
    /// The timed-rewards package's claim: only logged (the package pays it).
    static void TimeRewardCallBack(int index);
    /// Achievement reward claims and progress reports; nothing is granted here.
    static void OnAchievementCallBack(int achievementId);
    static void AchievementAddProgress(int id, int countProgress);

    /// a + b limited to the int range.
    static int SaturatingAdd(int a, int b);
};

}  // namespace game
