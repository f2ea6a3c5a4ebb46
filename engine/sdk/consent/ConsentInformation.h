#pragma once
// Stand-in for the consent platform's information object (Google UMP `ConsentInformation`).
//
// Implements: the consent status, Update() with request parameters (answered on the main thread in the
// next frame; fails while the network is unreachable), CanRequestAds(), Reset().
// Leaves out: the privacy-options requirement, storage of the TCF strings, persistence of the status
// between sessions (each session starts Unknown until an update answers), real regions.
#include <functional>
#include <optional>

#include "engine/sdk/consent/ConsentTypes.h"

namespace engine {

class ConsentInformation {
public:
    using UpdateCallback = std::function<void(const std::optional<FormError>& error)>;

    /// The status as last updated; Unknown at start and after Reset().
    static ConsentStatus consentStatus();
    /// True when the status is Obtained or NotRequired.
    static bool CanRequestAds();
    /// Asks for the current requirements. `onComplete` runs on the main thread in the next frame with
    /// nothing on success (the status is then NotRequired, Required or Obtained) or an error (the status
    /// stays as it was): offline, or ConsentSimulation::failUpdates.
    static void Update(const ConsentRequestParameters& parameters, UpdateCallback onComplete);
    /// Forgets the status (back to Unknown).
    static void Reset();

    /// The stand-in's answers (see ConsentSimulation); defaults give NotRequired.
    static ConsentSimulation& simulation();
    /// Sets the status directly (tests, and the form stand-in when the user answers).
    static void SetStatusForTesting(ConsentStatus status);
};

}  // namespace engine
