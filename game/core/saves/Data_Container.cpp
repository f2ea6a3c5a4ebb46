/*
 * Applies changes to the saved balances and pays out rewarded ads. Coin grants read the stored
 * balance, pass through SaturatingAdd and end in SetCoins, which saves and then notifies. The
 * pending ad id is one process-wide variable; RewardedAdWatched and RewardedAdCancelled both copy
 * it and set it to 0 before acting, so whichever runs first settles the request.
 */
#include "game/core/saves/Data_Container.h"

#include <climits>
#include <cstdint>
#include <string>

#include "engine/core/Reflect.h"
#include "game/core/flow/GameController.h"
#include "game/core/helpers/LumenDebugExtensions.h"
#include "game/core/saves/PlayerPrefsHandler.h"
#include "game/ui/AmmoStoreController.h"

namespace game {

int Data_Container::SaturatingAdd(int a, int b) {
    // Two ints cannot overflow in 64 bits: 2147483000 + 10000 gives 2147493000, which is then cut
    // to 2147483647.
    const int64_t sum = static_cast<int64_t>(a) + static_cast<int64_t>(b);
    if (sum > INT_MAX) return INT_MAX;
    if (sum < INT_MIN) return INT_MIN;
    return static_cast<int>(sum);
}

int Data_Container::Coins() const { return PlayerPrefs::GetInt("Coins", kCoinsDefault); }

void Data_Container::SetCoins(int value) {
    // Saved before the event, so a listener that calls Coins() reads the new balance.
    PlayerPrefsHandler::SaveInt("Coins", value);
    onCoinsUpdate.Invoke();
}

int Data_Container::Cash() { return PlayerPrefs::GetInt("Cash", 0); }

void Data_Container::SetCash(int value) { PlayerPrefsHandler::SaveInt("Cash", value); }

void Data_Container::CoinsAddition(int coins) {
    if (Data_Container* wallet = Instance()) {
        wallet->SetCoins(SaturatingAdd(wallet->Coins(), coins));
        return;
    }
    Log::Warning(
        "Data_Container: no wallet in the loaded scenes; {} coins were saved without notifying anyone",
        coins);
    // Uses the same key and default as Coins(), so an empty store goes from 20000 to 20000 +
    // coins.
    PlayerPrefsHandler::SaveInt("Coins", SaturatingAdd(PlayerPrefs::GetInt("Coins", kCoinsDefault), coins));
}

void Data_Container::RewardedAdWatched() {
    const int id = currentRewardedAdId;
    // Consumed before paying: a later ad that writes no id of its own pays nothing.
    currentRewardedAdId = 0;
    switch (id) {
        case 201:
            if (AmmoStoreController* store = FindObjectOfType<AmmoStoreController>())
                store->RewardedAdCallBack();
            break;
        case 401:
            if (GameController* controller = GameController::Instance()) controller->WeaponPickUpCallBack();
            break;
        case 999:
        case 9999:
            SetCoins(SaturatingAdd(Coins(), kAdCoinsReward));
            break;
        default:
            break;
    }
}

void Data_Container::RewardedAdCancelled() {
    const int id = currentRewardedAdId;
    currentRewardedAdId = 0;
    if (id == 0) return;
    LumenDebugExtensions::Log("rewarded ad " + std::to_string(id) + " did not complete: nothing is paid");
    // A request with id 401 also has a pick-up noted on the controller, which has to be dropped
    // together with the id.
    if (id == 401)
        if (GameController* controller = GameController::Instance())
            controller->weaponPickUpWaitingForAd = nullptr;
}

void Data_Container::DailyRewardCallBack(int day, int reward) {
    LumenDebugExtensions::LogError("Dialy reward call back day : " + std::to_string(day));
    // Days count from 0, so this is one week; other days are logged but pay nothing.
    if (day >= 0 && day <= 6) CoinsAddition(reward);
}

void Data_Container::TimeRewardCallBack(int index) {
    LumenDebugExtensions::LogError("Claimed Time Reward With Index : " + std::to_string(index));
}

void Data_Container::OnAchievementCallBack(int) {}

void Data_Container::AchievementAddProgress(int, int) {}

static Registrar reg([] {
    Class<Data_Container, SingletonBase>("Data_Container")
        .Field("onCoinsUpdate", &Data_Container::onCoinsUpdate)
        .Method("RewardedAdWatched", &Data_Container::RewardedAdWatched);
});

}  // namespace game
