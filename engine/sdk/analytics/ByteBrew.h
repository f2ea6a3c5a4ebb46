#pragma once
// Stand-in for the ByteBrew SDK: custom events with or without parameters and ad-impression events.
//
// Implements: InitializeByteBrew, IsByteBrewInitialized, NewCustomEvent, TrackAdEvent; every event goes
// to the analytics record (AnalyticsRecord, sink "ByteBrew").
// Leaves out: sending to a server, remote configs, purchases, sessions.
#include <map>
#include <string>

namespace engine {

class ByteBrew {
public:
    enum class AdType { Interstitial = 0, Reward = 1, Banner = 2, AppOpen = 3 };

    static void InitializeByteBrew();
    static bool IsByteBrewInitialized();
    /// A custom event; an empty name is refused with a logged error.
    static void NewCustomEvent(const std::string& eventName,
                               const std::map<std::string, std::string>& parameters = {});
    /// An ad impression: type, provider name, unit, location and revenue.
    static void TrackAdEvent(AdType type, const std::string& provider, const std::string& unitId,
                             const std::string& location, double revenue);
    static const char* AdTypeName(AdType type);
    static void Reset();
};

}  // namespace engine
