#pragma once
// Where the analytics stand-ins put what they would have sent: one JSON object a line in
// "analytics.jsonl" in the player's data folder (nothing when the run has no data folder), and a log
// line. Every line has "t" (game time in seconds), "sink" and "event"; "fields" when the event has any.
#include <map>
#include <string>
#include <vector>

namespace engine {

struct AnalyticsLine {
    std::string sink;   ///< "GameAnalytics", "ByteBrew"
    std::string event;  ///< the event's name or id
    std::map<std::string, std::string> fields;
};

class AnalyticsRecord {
public:
    /// Appends one line to the record file (and keeps it in memory for the report and tests).
    static void Write(const AnalyticsLine& line);
    /// Every line written since start or the last Reset, oldest first.
    static const std::vector<AnalyticsLine>& lines();
    /// How many lines of `sink` (empty: any) carry `event`.
    static int Count(const std::string& sink, const std::string& event);
    /// The record file of this run ("" without a data folder).
    static std::string path();
    static void Reset();
};

}  // namespace engine
