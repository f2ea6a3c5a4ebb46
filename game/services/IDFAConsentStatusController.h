#pragma once
// Starts the analytics service. On an Apple phone the service first asks for tracking authorization and
// starts with whatever the answer; this game runs on Linux, so it starts at once.
#include "game/core/helpers/Prelude.h"

namespace game {

class IDFAConsentStatusController : public Behaviour {
public:
    void Start() override;

    // The four tracking-authorization answers; each starts the service.
    void GameAnalyticsATTListenerNotDetermined();
    void GameAnalyticsATTListenerRestricted();
    void GameAnalyticsATTListenerDenied();
    void GameAnalyticsATTListenerAuthorized();
};

}  // namespace game
