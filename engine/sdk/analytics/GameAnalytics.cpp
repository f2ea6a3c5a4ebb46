/*
 * Validates progression and design events, then stores each accepted one twice: as a structured
 * GAEvent in this module's own list and as a flat line in AnalyticsRecord. A refused event is
 * logged as an error and reaches neither. Both NewDesignEvent overloads end in Design, so they
 * share one check. The initialised flag does not gate events.
 */
#include "engine/sdk/analytics/GameAnalytics.h"

#include "engine/core/Log.h"
#include "engine/sdk/analytics/AnalyticsRecord.h"
#include "engine/sdk/analytics/DecimalText.h"

namespace engine {

namespace {
struct State {
    bool initialized = false;
    // Accepted events in call order, with the names still separate, unlike the joined name in the
    // record.
    std::vector<GAEvent> sent;
};
State& state() {
    static State s;
    return s;
}
const char* StatusName(GAProgressionStatus s) {
    switch (s) {
        case GAProgressionStatus::Start:
            return "Start";
        case GAProgressionStatus::Complete:
            return "Complete";
        case GAProgressionStatus::Fail:
            return "Fail";
        default:
            return "Undefined";
    }
}
}  // namespace

void GameAnalytics::Initialize() {
    if (state().initialized) return;
    state().initialized = true;
    Log::Info("GameAnalytics: started (offline: events are recorded, not sent)");
}

bool GameAnalytics::isInitialized() { return state().initialized; }

void GameAnalytics::NewProgressionEvent(GAProgressionStatus status, const std::string& progression01,
                                        const std::string& progression02, const std::string& progression03) {
    if (status == GAProgressionStatus::Undefined || progression01.empty()) {
        Log::Error("GameAnalytics: progression event refused (status {}, first name '{}')",
                   StatusName(status), progression01);
        return;
    }
    // Names must be filled from the left. Without this check, "world1", "" and "boss" would be
    // joined as "world1:boss", the same as a two-level event.
    if (progression02.empty() && !progression03.empty()) {
        Log::Error("GameAnalytics: progression event refused: third name '{}' without a second",
                   progression03);
        return;
    }
    GAEvent e;
    e.kind = "progression";
    e.status = status;
    e.progression01 = progression01;
    e.progression02 = progression02;
    e.progression03 = progression03;
    state().sent.push_back(e);
    // Levels are joined with colons, so "world1" and "level3" become "world1:level3"; the status
    // travels as a field, not in the name.
    std::string name = progression01;
    if (!progression02.empty()) name += ":" + progression02;
    if (!progression03.empty()) name += ":" + progression03;
    AnalyticsRecord::Write({"GameAnalytics", name, {{"progression", StatusName(status)}}});
}

namespace {
void Design(const std::string& eventId, std::optional<float> value,
            const std::map<std::string, std::string>& fields) {
    if (eventId.empty()) {
        Log::Error("GameAnalytics: design event refused: empty id");
        return;
    }
    GAEvent e;
    e.kind = "design";
    e.eventId = eventId;
    e.value = value;
    e.fields = fields;
    state().sent.push_back(e);
    AnalyticsLine line{"GameAnalytics", eventId, fields};
    // The number is added only to the record line; the GAEvent holds it in its own member. It
    // cannot overwrite a custom field named "value", because the overload that passes a number
    // passes no fields.
    if (value) line.fields["value"] = DecimalText::Format(*value);
    AnalyticsRecord::Write(line);
}
}  // namespace

void GameAnalytics::NewDesignEvent(const std::string& eventId, std::optional<float> value) {
    Design(eventId, value, {});
}

void GameAnalytics::NewDesignEvent(const std::string& eventId,
                                   const std::map<std::string, std::string>& customFields) {
    Design(eventId, std::nullopt, customFields);
}

const std::vector<GAEvent>& GameAnalytics::sentEvents() { return state().sent; }

// Clears the flag and this list only; lines already handed to AnalyticsRecord stay until its own
// Reset.
void GameAnalytics::Reset() { state() = State{}; }

}  // namespace engine
