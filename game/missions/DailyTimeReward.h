#pragma once
// A daily timed reward that grows with its upgrade level: data only, the data asset "DailyTimeReward".
// "CurrentDailyTime" and "CurrentDailyTimeUpgradingPrice" are never written, so they read their
// defaults from the current level.
#include "engine/core/ScriptableObject.h"

namespace game {

struct DailyTimeUpgradingPrice {
    int initialValue = 0;       ///< price at level 0, coins
    int incrementalValuel = 0;  ///< added per level, coins
};

class DailyTimeReward : public engine::ScriptableObject {
public:
    static constexpr const char* kResourceName = "DailyTimeReward";

    int initialDailyTimeReward = 0;            ///< reward at level 0
    int initialDailyTimeIncrementalValue = 0;  ///< added per level
    int daily_TimecurrentLevel = 1;            ///< the level before any is saved
    DailyTimeUpgradingPrice dailyTimeUpgradingPrice;

    /// "daily_TimecurrentLevel", default the field daily_TimecurrentLevel.
    int DailyTime_CurrentLevel() const;
    void SetDailyTime_CurrentLevel(int level);
    /// "CurrentDailyTime", default initialDailyTimeReward + level * initialDailyTimeIncrementalValue.
    int CurrentDailyTime() const;
    /// "CurrentDailyTimeUpgradingPrice", default initialValue + level * incrementalValuel.
    int CurrentDailyTimeUpgradingPrice() const;

    static DailyTimeReward* Load();
};

}  // namespace game
