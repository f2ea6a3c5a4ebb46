#pragma once
// The consent manager of the ad services: asks the consent platform for the current requirements and
// shows the platform's consent form when needed. The ad networks wait for its answer
// (CoroutineExtensions::WaitUntilConsentIsTaken) before they start.
#include <functional>
#include <optional>
#include <string>

#include "game/core/helpers/Singleton.h"

namespace game {

class GoogleMobileAdsConsentController : public Singleton<GoogleMobileAdsConsentController> {
public:
    /// The platform's status is Obtained or NotRequired: ads may be requested.
    static bool CanRequestAds();

    /// Updates the platform's consent information and, when consent is required, shows its form.
    /// `onComplete` runs on the main thread with an error message, or nothing on success.
    void GatherConsent(std::function<void(const std::optional<std::string>& error)> onComplete);
};

}  // namespace game
