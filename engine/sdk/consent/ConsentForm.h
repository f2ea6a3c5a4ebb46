#pragma once
// Stand-in for the consent platform's form (Google UMP `ConsentForm`).
//
// Implements: LoadAndShowConsentFormIfRequired(): when the status is Required the simulated user answers
// in the next frame (status Obtained), or dismisses the form with an error when
// ConsentSimulation::formCompletes is false; otherwise the callback runs in the next frame at once.
// Leaves out: drawing a form, Load()/Show() as separate steps, the privacy-options form.
#include <functional>
#include <optional>

#include "engine/sdk/consent/ConsentTypes.h"

namespace engine {

class ConsentForm {
public:
    using Callback = std::function<void(const std::optional<FormError>& error)>;

    /// Shows the form when consent is required; `onComplete` runs on the main thread afterwards.
    static void LoadAndShowConsentFormIfRequired(Callback onComplete);
};

}  // namespace engine
