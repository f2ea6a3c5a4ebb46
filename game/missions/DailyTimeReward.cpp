/*
 * Reads the daily time, its level and its upgrade price from the player prefs, using the asset's
 * fields to work out a default while a key is unsaved.
 */
#include "game/missions/DailyTimeReward.h"

#include "engine/core/Reflect.h"
#include "engine/core/Resources.h"
#include "engine/storage/PlayerPrefs.h"

namespace game {

using namespace engine;

int DailyTimeReward::DailyTime_CurrentLevel() const {
    return PlayerPrefs::GetInt("daily_TimecurrentLevel", daily_TimecurrentLevel);
}

void DailyTimeReward::SetDailyTime_CurrentLevel(int level) {
    // Writes the level alone; a time or price already saved under its own key does not follow it.
    PlayerPrefs::SetInt("daily_TimecurrentLevel", level);
}

int DailyTimeReward::CurrentDailyTime() const {
    // The formula counts only until "CurrentDailyTime" is saved. With an initial 60, an increment
    // of 10 and level 3 it gives 90.
    return PlayerPrefs::GetInt(
        "CurrentDailyTime",
        initialDailyTimeReward + DailyTime_CurrentLevel() * initialDailyTimeIncrementalValue);
}

// Same rule as the time: a saved price wins over initial value plus level times increment.
int DailyTimeReward::CurrentDailyTimeUpgradingPrice() const {
    return PlayerPrefs::GetInt("CurrentDailyTimeUpgradingPrice",
                               dailyTimeUpgradingPrice.initialValue +
                                   DailyTime_CurrentLevel() * dailyTimeUpgradingPrice.incrementalValuel);
}

DailyTimeReward* DailyTimeReward::Load() { return Resources::Load<DailyTimeReward>(kResourceName); }

static Registrar reg([] {
    Struct<DailyTimeUpgradingPrice>("DailyTimeUpgradingPrice")
        .Field("initialValue", &DailyTimeUpgradingPrice::initialValue)
        .Field("incrementalValuel", &DailyTimeUpgradingPrice::incrementalValuel);
    using C = DailyTimeReward;
    Class<C, ScriptableObject>("DailyTimeReward")
        .Field("initialDailyTimeReward", &C::initialDailyTimeReward)
        .Field("initialDailyTimeIncrementalValue", &C::initialDailyTimeIncrementalValue)
        .Field("daily_TimecurrentLevel", &C::daily_TimecurrentLevel)
        .Field("dailyTimeUpgradingPrice", &C::dailyTimeUpgradingPrice);
});

}  // namespace game
