/*
 * Each method here makes the same Initialize call, so no authorization answer keeps the analytics
 * from starting.
 */
#include "game/services/IDFAConsentStatusController.h"

#include "engine/core/Reflect.h"
#include "engine/sdk/analytics/GameAnalytics.h"

namespace game {

// GameAnalyticsController derives from this class without overriding Start, so its service start
// happens here as well.
void IDFAConsentStatusController::Start() { GameAnalytics::Initialize(); }

void IDFAConsentStatusController::GameAnalyticsATTListenerNotDetermined() { GameAnalytics::Initialize(); }
void IDFAConsentStatusController::GameAnalyticsATTListenerRestricted() { GameAnalytics::Initialize(); }
void IDFAConsentStatusController::GameAnalyticsATTListenerDenied() { GameAnalytics::Initialize(); }
void IDFAConsentStatusController::GameAnalyticsATTListenerAuthorized() { GameAnalytics::Initialize(); }

static Registrar reg([] { Class<IDFAConsentStatusController, Behaviour>("IDFAConsentStatusController"); });

}  // namespace game
