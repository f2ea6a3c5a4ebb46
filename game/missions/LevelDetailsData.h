#pragma once
// The record of one story level in the scene hub's list (GameObjectsContainer.levelsData), indexed by the
// saved story level: what the mission marker tells the player before the mission starts.
#include <string>

namespace game {

struct LevelDetailsData {
    int levelNo = 0;              ///< the level's number as shown
    int levelCompleteReward = 0;  ///< coins shown on the marker's panel
    std::string levelDescription;
};

}  // namespace game
