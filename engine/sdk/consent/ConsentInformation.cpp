/*
 * Keeps one process-wide consent status and lets a posted task settle it from the request, the
 * simulated region and the network state. Callers should wait for the Update() callback before
 * reading CanRequestAds(), as the status does not change during the call itself.
 */
#include "engine/sdk/consent/ConsentInformation.h"

#include <exception>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"

namespace engine {

namespace {
ConsentStatus gStatus = ConsentStatus::Unknown;

// Error codes of the platform: 1 internal, 2 network.
constexpr int kNetworkError = 2;
}  // namespace

ConsentStatus ConsentInformation::consentStatus() { return gStatus; }

bool ConsentInformation::CanRequestAds() {
    return gStatus == ConsentStatus::Obtained || gStatus == ConsentStatus::NotRequired;
}

void ConsentInformation::Update(const ConsentRequestParameters& parameters, UpdateCallback onComplete) {
    // Copied out now because the task runs later, when the caller's parameters may be gone.
    const DebugGeography asked = parameters.consentDebugSettings.debugGeography;
    MainThread::Post([asked, onComplete = std::move(onComplete)] {
        std::optional<FormError> error;
        if (!Application::internetReachable() || simulation().failUpdates) {
            error = FormError{kNetworkError, "Error making request: the network is unreachable."};
        } else {
            const DebugGeography region = asked != DebugGeography::Disabled ? asked : simulation().region;
            if (region == DebugGeography::EEA) {
                // An earlier Obtained survives a new update here, whereas the branch below
                // replaces even Obtained with NotRequired.
                if (gStatus != ConsentStatus::Obtained) gStatus = ConsentStatus::Required;
            } else {
                gStatus = ConsentStatus::NotRequired;
            }
        }
        if (!onComplete) return;
        try {
            onComplete(error);
        } catch (const std::exception& e) {
            Log::Error("ConsentInformation: the update callback threw: {}", e.what());
        }
    });
}

void ConsentInformation::Reset() { gStatus = ConsentStatus::Unknown; }

ConsentSimulation& ConsentInformation::simulation() {
    static ConsentSimulation s;
    return s;
}

void ConsentInformation::SetStatusForTesting(ConsentStatus status) { gStatus = status; }

}  // namespace engine
