/*
 * Answers the consent question for a simulated user inside a posted main-thread task, moving a
 * Required status to Obtained or reporting an error.
 */
#include "engine/sdk/consent/ConsentForm.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/sdk/consent/ConsentInformation.h"

namespace engine {

void ConsentForm::LoadAndShowConsentFormIfRequired(Callback onComplete) {
    MainThread::Post([onComplete = std::move(onComplete)] {
        std::optional<FormError> error;
        if (ConsentInformation::consentStatus() == ConsentStatus::Required) {
            if (ConsentInformation::simulation().formCompletes)
                ConsentInformation::SetStatusForTesting(ConsentStatus::Obtained);
            else
                error = FormError{1, "The consent form was dismissed."};
        }
        // Tested only after the status change, so a caller without a callback still gets the
        // answer recorded.
        if (!onComplete) return;
        try {
            onComplete(error);
        } catch (const std::exception& e) {
            Log::Error("ConsentForm: the completion callback threw: {}", e.what());
        }
    });
}

}  // namespace engine
