/*
 * Implements the few operations on the scene's shared flags that need more than a plain read or
 * write: raising the map event, looking up bounds, caching the shadow answer and checking the
 * loading panel. The other fields are public, and components use them directly.
 */
#include "game/core/state/GameStateController.h"

#include "engine/core/Reflect.h"
#include "engine/device/QualitySettings.h"
#include "game/core/flow/FadeInOutController.h"

namespace game {

// The value is stored first, so listeners that read CurrentMapType get the new one. Writing
// _currentMapType directly raises nothing.
void GameStateController::SetCurrentMapType(CurrentMapTypeEnum value) {
    _currentMapType = value;
    onCurrentMapTypedChanged.Invoke();
}

BoundPoints GameStateController::GetBoundPoint() {
    // The loop runs to the end, so the last match wins: with two City entries, the second is
    // returned.
    for (const BoundPoints& b : boundPoints)
        if (b.environmentType == currentEnvironmentType) _boundPoint = b;
    // Returned by value, so changing the result does not touch the stored bounds.
    return _boundPoint;
}

bool GameStateController::DoShadowEnabled() {
    // A later quality change is not seen while the flag is set; clearing shadowStatusUpdated makes
    // the next call ask again.
    if (!shadowStatusUpdated) {
        doShadowEnabled = QualitySettings::shadows();
        shadowStatusUpdated = true;
    }
    return doShadowEnabled;
}

bool GameStateController::IsLoadingImageEnabled() const {
    FadeInOutController* fades = FadeInOutController::Instance();
    // Each test protects the next from a null. A panel that is itself on but sits under an
    // inactive parent counts as hidden.
    return fades && fades->loadingPanel && fades->loadingPanel->activeInHierarchy();
}

static Registrar reg([] {
    using C = GameStateController;
    // Registers working state such as _boundPoint and the shadow cache next to the tunable limits.
    Class<C, SingletonBase>("GameStateController")
        .Field("cutSceneLevelsToAutoStart", &C::cutSceneLevelsToAutoStart)
        .Field("maxStuntLevelsInGame", &C::maxStuntLevelsInGame)
        .Field("maxRacingLevelsInGame", &C::maxRacingLevelsInGame)
        .Field("currentEnvironmentType", &C::currentEnvironmentType)
        .Field("onCurrentMapTypedChanged", &C::onCurrentMapTypedChanged)
        .Field("onTargetLockedEvent", &C::onTargetLockedEvent)
        .Field("_currentMapType", &C::_currentMapType)
        .Field("canShootWeb", &C::canShootWeb)
        .Field("lastClimbingStopTime", &C::lastClimbingStopTime)
        .Field("IsInSlowMotionEffect", &C::IsInSlowMotionEffect)
        .Field("IsTimeScalePaused", &C::IsTimeScalePaused)
        .Field("combatControllerType", &C::combatControllerType)
        .Field("boundPoints", &C::boundPoints)
        .Field("_boundPoint", &C::_boundPoint)
        .Field("isAiming", &C::isAiming)
        .Field("isTargetSetted", &C::isTargetSetted)
        .Field("_lookInput", &C::_lookInput)
        .Field("doShadowEnabled", &C::doShadowEnabled)
        .Field("shadowStatusUpdated", &C::shadowStatusUpdated)
        .Field("isUsingMobilePhone", &C::isUsingMobilePhone)
        .Field("isCurrentlyInPub", &C::isCurrentlyInPub)
        .Field("isGoingIntoWater", &C::isGoingIntoWater)
        .Field("CurrentSelectedMode", &C::CurrentSelectedMode)
        .Field("playerPositionBeforeStartingStuntMode", &C::playerPositionBeforeStartingStuntMode)
        .Field("maxJumpPlateforms", &C::maxJumpPlateforms);
});

}  // namespace game
