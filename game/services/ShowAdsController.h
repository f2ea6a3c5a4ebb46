#pragma once
// The single ad entry point of the game (the ad facade). Every ad request of any subsystem goes
// through it; its ad formats arrive with the ad services. What exists so far: the reachability test
// and the loading-screen shortcut that follows an app-open ad.
#include <optional>

#include "game/core/helpers/Singleton.h"

namespace game {

class ShowAdsController : public Singleton<ShowAdsController> {
public:
    /// True when the device reports any network reachability (the engine's, which --offline turns
    /// off), unless a reachability override is set.
    static bool IsInternetAvailable();
    /// Replaces the device's reachability with `reachable` (tests, connectivity simulations); nothing
    /// (std::nullopt) goes back to the device's answer.
    static void SetInternetReachabilityOverride(std::optional<bool> reachable);

    /// Shortens the loading screen after an app-open ad: the scene loader found in the loaded scenes
    /// gets waitTimeToLoad = 1 s. Nothing when there is no loader.
    static void SkipLoadingScreen();

private:
    static inline std::optional<bool> reachabilityOverride_;
};

}  // namespace game
