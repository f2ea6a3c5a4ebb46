/*
 * Checks or reshapes ByteBrew calls and hands them to AnalyticsRecord under the sink "ByteBrew".
 * The initialised flag only answers IsByteBrewInitialized and stops a second start message; the
 * event methods do not consult it, so events are recorded before the start too.
 */
#include "engine/sdk/analytics/ByteBrew.h"

#include "engine/core/Log.h"
#include "engine/sdk/analytics/AnalyticsRecord.h"
#include "engine/sdk/analytics/DecimalText.h"

namespace engine {

namespace {
bool gInitialized = false;
}

void ByteBrew::InitializeByteBrew() {
    if (gInitialized) return;
    gInitialized = true;
    Log::Info("ByteBrew: started (offline: events are recorded, not sent)");
}

bool ByteBrew::IsByteBrewInitialized() { return gInitialized; }

void ByteBrew::NewCustomEvent(const std::string& eventName,
                              const std::map<std::string, std::string>& parameters) {
    if (eventName.empty()) {
        Log::Error("ByteBrew: custom event refused: empty name");
        return;
    }
    AnalyticsRecord::Write({"ByteBrew", eventName, parameters});
}

const char* ByteBrew::AdTypeName(AdType type) {
    switch (type) {
        case AdType::Interstitial:
            return "Interstitial";
        case AdType::Reward:
            return "Reward";
        case AdType::Banner:
            return "Banner";
        case AdType::AppOpen:
            return "AppOpen";
    }
    // Reached only by a value outside the enum, such as a cast integer.
    return "Interstitial";
}

void ByteBrew::TrackAdEvent(AdType type, const std::string& provider, const std::string& unitId,
                            const std::string& location, double revenue) {
    // All ad impressions share the name "ad_event" and differ only in their fields. Revenue
    // becomes locale-independent text, so 0.0125 is written as "0.0125", and a non-finite amount
    // as "0".
    AnalyticsRecord::Write({"ByteBrew",
                            "ad_event",
                            {{"ad_type", AdTypeName(type)},
                             {"provider", provider},
                             {"unit", unitId},
                             {"location", location},
                             {"revenue", DecimalText::Format(revenue)}}});
}

void ByteBrew::Reset() { gInitialized = false; }

}  // namespace engine
