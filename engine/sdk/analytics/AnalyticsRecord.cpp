/*
 * Keeps each analytics event in memory, logs it as JSON and appends it to a file when the run has
 * a data folder. Write does all three in that order, so lines() and Count still see an event whose
 * file write failed. Reset empties the memory but leaves the file alone.
 */
#include "engine/sdk/analytics/AnalyticsRecord.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

namespace {
std::vector<AnalyticsLine>& Lines() {
    static std::vector<AnalyticsLine> l;
    return l;
}
bool gWriteFailed = false;
}  // namespace

std::string AnalyticsRecord::path() {
    const std::string& dir = Application::persistentDataPath();
    if (dir.empty()) return {};
    return (std::filesystem::path(dir) / "analytics.jsonl").string();
}

void AnalyticsRecord::Write(const AnalyticsLine& line) {
    Lines().push_back(line);
    nlohmann::json j;
    j["t"] = Time::time();
    j["sink"] = line.sink;
    j["event"] = line.event;
    if (!line.fields.empty()) j["fields"] = line.fields;
    // dump throws on text that is not valid UTF-8, and by then the line is already in memory.
    const std::string text = j.dump();
    Log::Info("analytics: {}", text);
    const std::string file = path();
    if (file.empty()) return;
    // Opened in append mode for each event, so lines from earlier runs stay in the file.
    std::ofstream out(file, std::ios::app);
    if (out) out << text << '\n';
    if (!out && !gWriteFailed) {
        // A later successful write does not clear this; only Reset lets the error be logged again.
        gWriteFailed = true;  // said once: a full disk would otherwise repeat it every event
        Log::Error("analytics: cannot append to '{}'; events are kept in the log only", file);
    }
}

const std::vector<AnalyticsLine>& AnalyticsRecord::lines() { return Lines(); }

int AnalyticsRecord::Count(const std::string& sink, const std::string& event) {
    int n = 0;
    for (const auto& l : Lines())
        if ((sink.empty() || l.sink == sink) && l.event == event) ++n;
    return n;
}

void AnalyticsRecord::Reset() {
    Lines().clear();
    gWriteFailed = false;
}

}  // namespace engine
