/*
 * Sends mission progress and design events to GameAnalytics. The three level methods differ only
 * in the status they hand to one shared helper, which keeps the event names alike for start,
 * complete and fail. The service itself is started by the inherited Start. Callers reach the
 * object through Instance, whose cached pointer is set in Awake and cleared in OnDestroy.
 */
#include "game/services/GameAnalyticsController.h"

#include "engine/core/Reflect.h"
#include "engine/sdk/analytics/GameAnalytics.h"

namespace game {

namespace {
void Progression(GAProgressionStatus status, int modeNo, int environmentNo, int levelNo) {
    // Mode 1, environment 2, level 5 becomes "ModeNo1", "EnvironmentNo2", "LevelNo5". Changing a
    // prefix would split the reports between old and new names.
    GameAnalytics::NewProgressionEvent(status, "ModeNo" + std::to_string(modeNo),
                                       "EnvironmentNo" + std::to_string(environmentNo),
                                       "LevelNo" + std::to_string(levelNo));
}
}  // namespace

GameAnalyticsController* GameAnalyticsController::Instance() {
    // The search covers calls made before Awake has run. It can find nothing, so callers must be
    // ready for null.
    if (!instance_) instance_ = FindObjectOfType<GameAnalyticsController>();
    return instance_.get();
}

void GameAnalyticsController::Awake() {
    instance_ = this;
    Object::DontDestroyOnLoad(gameObject());
}

void GameAnalyticsController::OnDestroy() {
    // A later object may already have taken over in its own Awake; clearing without this test
    // would drop that live instance when the older one goes.
    if (instance_.get() == this) instance_ = nullptr;
}

void GameAnalyticsController::LevelStartEvent(int modeNo, int environmentNo, int levelNo) {
    Progression(GAProgressionStatus::Start, modeNo, environmentNo, levelNo);
}
void GameAnalyticsController::LevelCompleteEvent(int modeNo, int environmentNo, int levelNo) {
    Progression(GAProgressionStatus::Complete, modeNo, environmentNo, levelNo);
}
void GameAnalyticsController::LevelFailEvent(int modeNo, int environmentNo, int levelNo) {
    Progression(GAProgressionStatus::Fail, modeNo, environmentNo, levelNo);
}

void GameAnalyticsController::UnlockOneWeaponOrVehicleOrPlayer(int completedLevelCount, int currentCoins,
                                                               int playerNo) {
    // With 4 completed levels, 250 coins and player 2, the event is
    // "playerpurchaselevel:4:coins:250" with value 2.
    GameAnalytics::NewDesignEvent("playerpurchaselevel:" + std::to_string(completedLevelCount) +
                                      ":coins:" + std::to_string(currentCoins),
                                  static_cast<float>(playerNo));
}

void GameAnalyticsController::SendCustomEvent() {
    GameAnalytics::NewDesignEvent("world1:kill:robot:laser", 0.0f);
}
void GameAnalyticsController::SendCustomEvent(const std::string& message) {
    GameAnalytics::NewDesignEvent(message);
}
void GameAnalyticsController::SendCustomEvent(const std::string& message,
                                              const std::map<std::string, std::string>& fields) {
    GameAnalytics::NewDesignEvent(message, fields);
}

static Registrar reg([] {
    Class<GameAnalyticsController, IDFAConsentStatusController>("GameAnalyticsController")
        .Method("SendCustomEvent",
                static_cast<void (GameAnalyticsController::*)()>(&GameAnalyticsController::SendCustomEvent));
});

}  // namespace game
