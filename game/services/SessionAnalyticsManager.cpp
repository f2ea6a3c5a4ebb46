/*
 * Counts sessions, measures session and total play time, and sends an analytics event when either
 * time passes a configured minute mark. Start restores the saved total and raises the session
 * count; Update adds frame time and, once per check interval, saves the total and compares it with
 * the previous check. Both clocks run in seconds, while the event settings are in minutes.
 */
#include "game/services/SessionAnalyticsManager.h"

#include "engine/core/Reflect.h"
#include "game/core/saves/PlayerPrefsHandler.h"
#include "game/services/AdsAnalyticsController.h"
#include "game/services/ShowAdsController.h"

namespace game {

int SessionAnalyticsManager::TotalPlayTime_PlayerPrefs() const {
    // The stored number is whole seconds, although the key says minutes.
    return PlayerPrefs::GetInt("totalPlayTimeMinutes", 0);
}
void SessionAnalyticsManager::SetTotalPlayTime_PlayerPrefs(int seconds) {
    PlayerPrefsHandler::SaveInt("totalPlayTimeMinutes", seconds);
}

int SessionAnalyticsManager::SessionCount() {
    // A negative count means it has not been read yet; later calls use the cached value.
    if (_sessionCount < 0) _sessionCount = PlayerPrefs::GetInt("SessionCount", 0);
    return _sessionCount;
}

void SessionAnalyticsManager::SetSessionCount(int count) {
    _sessionCount = count;
    PlayerPrefsHandler::SaveInt("SessionCount", count);
}

void SessionAnalyticsManager::SendAnalytics(const std::string& eventName) {
    // An event raised while offline is dropped, not queued for later.
    if (!ShowAdsController::IsInternetAvailable()) return;
    if (auto* ads = AdsAnalyticsController::Instance()) ads->SendCustomEvent(eventName);
}

void SessionAnalyticsManager::Start() {
    if (!IsRegisteredInstance()) return;
    currentSessionTime = 0.0f;
    totalPlayTime = static_cast<float>(TotalPlayTime_PlayerPrefs());
    SetSessionCount(SessionCount() + 1);
    lastSessionSecond_ = 0;
    // Starting from the restored total keeps marks passed in earlier sessions from firing again.
    lastPlaySecond_ = static_cast<int>(totalPlayTime);
}

void SessionAnalyticsManager::Update() {
    if (!IsRegisteredInstance()) return;
    const float dt = Time::deltaTime();
    currentSessionTime += dt;
    totalPlayTime += dt;
    currentTime += dt;
    if (currentTime < kCheckInterval) return;
    currentTime = 0.0f;
    const int sessionSecond = static_cast<int>(currentSessionTime);
    const int playSecond = static_cast<int>(totalPlayTime);
    SetTotalPlayTime_PlayerPrefs(playSecond);
    // A milestone fires in the check where the time first passes it: never twice, never skipped by a long
    // frame.
    auto crossed = [](int minutes, int before, int now) {
        // For a 5 minute mark (300 s), a check going from 299 to 301 fires; the next one starts at
        // 301 and does not. A mark of 0 never fires, because the times start at 0 or above.
        return before < minutes * 60 && minutes * 60 <= now;
    };
    for (const auto& e : sessionTimeEvents)
        if (crossed(e.timeToSendEvent, lastSessionSecond_, sessionSecond))
            SendAnalytics(sessionTimePreString + std::to_string(SessionCount()) + sessionTimePostString +
                          std::to_string(e.timeToSendEvent));
    for (const auto& e : playTimeEvents)
        if (crossed(e.timeToSendEvent, lastPlaySecond_, playSecond))
            SendAnalytics(playTimeString + std::to_string(e.timeToSendEvent));
    // Must follow both loops, which still need the previous check's values.
    lastSessionSecond_ = sessionSecond;
    lastPlaySecond_ = playSecond;
}

static Registrar reg([] {
    Struct<TimeEventRecord>("TimeEventRecord").Field("timeToSendEvent", &TimeEventRecord::timeToSendEvent);
    using C = SessionAnalyticsManager;
    Class<C, SingletonBase>("SessionAnalyticsManager")
        .Field("sessionTimePreString", &C::sessionTimePreString)
        .Field("sessionTimePostString", &C::sessionTimePostString)
        .Field("playTimeString", &C::playTimeString)
        .Field("sessionTimeEvents", &C::sessionTimeEvents)
        .Field("playTimeEvents", &C::playTimeEvents);
});

}  // namespace game
