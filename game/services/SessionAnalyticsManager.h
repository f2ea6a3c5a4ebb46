#pragma once
// Session and lifetime play-time milestones. Each launch counts a session ("SessionCount"); lifetime play
// is saved in whole seconds under "totalPlayTimeMinutes" (the key's name is historical). About twice a
// second the manager checks the milestone lists: a milestone fires once, in the check where the time first
// reaches it ("Session_<count>_Minutes_<m>", "PlayTime_Minutes_<m>"), through the ad analytics to every
// sink, and only while online (offline milestones are dropped, not queued).
#include <string>
#include <vector>

#include "game/core/helpers/Singleton.h"

namespace game {

struct TimeEventRecord {
    int timeToSendEvent = 0;  ///< minutes
};

class SessionAnalyticsManager : public Singleton<SessionAnalyticsManager> {
public:
    std::string sessionTimePreString = "Session_";
    std::string sessionTimePostString = "_Minutes_";
    std::string playTimeString = "PlayTime_Minutes_";
    std::vector<TimeEventRecord> sessionTimeEvents;  ///< minutes into the current session
    std::vector<TimeEventRecord> playTimeEvents;     ///< minutes of lifetime play
    float currentSessionTime = 0.0f;                 ///< seconds
    float totalPlayTime = 0.0f;                      ///< seconds
    int _sessionCount = -1;                          ///< -1: not read yet
    float currentTime = 0.0f;                        ///< seconds since the last milestone check

    static constexpr float kCheckInterval = 0.5f;  ///< seconds between milestone checks

    int TotalPlayTime_PlayerPrefs() const;
    void SetTotalPlayTime_PlayerPrefs(int seconds);
    int SessionCount();
    void SetSessionCount(int count);
    void SendAnalytics(const std::string& eventName);

    void Start() override;
    void Update() override;

private:
    int lastSessionSecond_ = -1;  ///< whole seconds at the previous check
    int lastPlaySecond_ = -1;
};

}  // namespace game
