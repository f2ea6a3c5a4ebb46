#pragma once
// The game's side of the progression and design analytics. Mission progress goes out as progression
// events named "ModeNo<m>", "EnvironmentNo<e>", "LevelNo<l>" — each number in its own progression slot,
// so the three can be told apart in the reports.
//
// Instance: the last one created (it survives scene loads); with none created yet, the one in the scene.
#include <map>
#include <string>

#include "game/services/IDFAConsentStatusController.h"

namespace game {

class GameAnalyticsController : public IDFAConsentStatusController {
public:
    static GameAnalyticsController* Instance();

    void LevelStartEvent(int modeNo, int environmentNo, int levelNo);
    void LevelCompleteEvent(int modeNo, int environmentNo, int levelNo);
    void LevelFailEvent(int modeNo, int environmentNo, int levelNo);

    /// Design event "playerpurchaselevel:<completedLevelCount>:coins:<currentCoins>" with value playerNo.
    void UnlockOneWeaponOrVehicleOrPlayer(int completedLevelCount, int currentCoins, int playerNo);
    /// The sample design event "world1:kill:robot:laser" with value 0.
    void SendCustomEvent();
    void SendCustomEvent(const std::string& message);
    /// A design event carrying `fields` as its custom fields.
    void SendCustomEvent(const std::string& message, const std::map<std::string, std::string>& fields);

    void Awake() override;
    void OnDestroy() override;

private:
    static inline Ref<GameAnalyticsController> instance_;
};

}  // namespace game
