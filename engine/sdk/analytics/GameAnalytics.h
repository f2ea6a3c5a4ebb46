#pragma once
// Stand-in for the GameAnalytics SDK: progression and design events.
//
// Implements: Initialize, NewProgressionEvent with up to three progression names, NewDesignEvent (with an
// optional value or custom fields), and the list of events sent so far (kept in memory, logged and written
// to the analytics record in the data folder, for the program's report and tests).
// Leaves out: sending to a server (the game runs offline), batching, sessions, custom dimensions.
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace engine {

enum class GAProgressionStatus { Undefined = 0, Start = 1, Complete = 2, Fail = 3 };

/// One event as it would have gone out.
struct GAEvent {
    std::string kind;  ///< "progression" or "design"
    GAProgressionStatus status = GAProgressionStatus::Undefined;
    std::string progression01, progression02, progression03;  ///< progression names, outermost first
    std::string eventId;                                      ///< design events: the id
    std::optional<float> value;                               ///< design events: the value, if any
    std::map<std::string, std::string> fields;                ///< design events: custom fields, if any
};

class GameAnalytics {
public:
    /// Starts the service; events sent before it are kept too (the SDK queues them).
    static void Initialize();
    static bool isInitialized();
    /// A progression event; empty trailing names are left out, as the SDK does. A status of Undefined or an
    /// empty first name is refused with a logged error.
    static void NewProgressionEvent(GAProgressionStatus status, const std::string& progression01,
                                    const std::string& progression02 = {},
                                    const std::string& progression03 = {});
    /// A design event "part1:part2:..." with an optional value; an empty id is refused.
    static void NewDesignEvent(const std::string& eventId, std::optional<float> value = std::nullopt);
    /// A design event carrying custom fields (not merged with global fields).
    static void NewDesignEvent(const std::string& eventId,
                               const std::map<std::string, std::string>& customFields);

    /// Everything sent since start or the last Reset, oldest first.
    static const std::vector<GAEvent>& sentEvents();
    /// Back to not initialised with nothing sent (a new run; tests).
    static void Reset();
};

}  // namespace engine
