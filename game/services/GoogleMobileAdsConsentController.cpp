/*
 * Runs the consent flow in order: refresh the platform's consent information, then show its form
 * if ads may not be requested yet. Each path through the update callback ends in the same
 * completion wrapper, which reduces the platform's error object to its message text.
 */
#include "game/services/GoogleMobileAdsConsentController.h"

#include "engine/core/Reflect.h"
#include "engine/sdk/consent/ConsentForm.h"
#include "engine/sdk/consent/ConsentInformation.h"
#include "game/core/helpers/LumenDebugExtensions.h"
#include "game/services/AdmobAdsController.h"

namespace game {

bool GoogleMobileAdsConsentController::CanRequestAds() { return ConsentInformation::CanRequestAds(); }

void GoogleMobileAdsConsentController::GatherConsent(
    std::function<void(const std::optional<std::string>& error)> onComplete) {
    LumenDebugExtensions::Log("Gathering consent.", this);
    // Holds its own copy of onComplete, so it stays valid if the platform answers after
    // GatherConsent has returned. An empty onComplete is allowed.
    auto complete = [onComplete](const std::optional<FormError>& error) {
        if (!onComplete) return;
        if (error)
            onComplete(error->message);
        else
            onComplete(std::nullopt);
    };

    ConsentRequestParameters request;
    request.tagForUnderAgeOfConsent = false;
    request.consentDebugSettings.debugGeography = DebugGeography::Disabled;
    request.consentDebugSettings.testDeviceHashedIds = AdmobAdsController::TestDeviceIds;
    ConsentInformation::Update(request, [complete](const std::optional<FormError>& updateError) {
        if (updateError) {
            complete(updateError);
            return;
        }
        // When ads may already be requested, success is reported without loading a form.
        if (ConsentInformation::CanRequestAds()) {
            complete(std::nullopt);
            return;
        }
        ConsentForm::LoadAndShowConsentFormIfRequired(complete);
    });
}

static Registrar reg([] {
    Class<GoogleMobileAdsConsentController, SingletonBase>("GoogleMobileAdsConsentController");
});

}  // namespace game
