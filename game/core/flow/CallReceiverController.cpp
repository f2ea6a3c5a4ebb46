/*
 * Counts down to an incoming call and starts it through GameController. StartCounterToReceiveCall
 * draws a delay and arms the count, Update advances it while the level conditions hold, and a due
 * call either rings or shows the airplane mode hint. canReceiveCall is the shared switch: once it
 * is cleared, Update does nothing more until it is set again.
 */
#include "game/core/flow/CallReceiverController.h"

#include "engine/core/Reflect.h"
#include "engine/math/Random.h"
#include "engine/ui/Text.h"
#include "game/core/flow/GameController.h"
#include "game/core/saves/PlayerPrefsHandler.h"
#include "game/core/state/GameObjectsContainer.h"
#include "game/core/state/GameStateController.h"
#include "game/core/state/UIObjectsContainer.h"
#include "game/missions/LevelController.h"
#include "game/ui/phone/MobilePhoneInterfaceController.h"

namespace game {

void CallReceiverController::CalcuateTimeDelayToCall(float minTime, float maxTime) {
    timeDelayToStartCall = Random::Range(minTime, maxTime);
}

void CallReceiverController::StartCounterToReceiveCall(float minTime, float maxTime) {
    // The old count must go, or time left over from the last call would shorten the new delay.
    timePassedSinceLastCall = 0.0f;
    CalcuateTimeDelayToCall(minTime, maxTime);
    canReceiveCall = true;
}

void CallReceiverController::StopCounterToReceiveCall() {
    timePassedSinceLastCall = 0.0f;
    canReceiveCall = false;
}

void CallReceiverController::Start() {
    if (auto* phone = MobilePhoneInterfaceController::Instance()) phone->UpdateAirPlaneModeUI();
}

void CallReceiverController::Update() {
    auto* state = GameStateController::Instance();
    auto* objects = GameObjectsContainer::Instance();
    const int level = PlayerPrefsHandler::CurrentLevel();
    auto* levelController = FindObjectOfType<LevelController>();
    // The level must lie from cutSceneLevelsToAutoStart up to the last entry of the name list:
    // with a start of 3 and 10 names, 3 to 9 pass.
    const bool open = state && objects && level >= state->cutSceneLevelsToAutoStart &&
                      level < static_cast<int>(objects->levelsPrefabsNameStrings.size()) && levelController &&
                      levelController->isGenericLevel;
    if (!open) {
        // Disarms rather than pauses: when the conditions hold again, the count stays off until
        // StartCounterToReceiveCall arms it.
        canReceiveCall = false;
        return;
    }
    if (!canReceiveCall) return;
    timePassedSinceLastCall += Time::deltaTime();
    if (timePassedSinceLastCall <= timeDelayToStartCall) return;
    // Reset ahead of the airplane mode test, so a blocked call waits the same full delay again
    // instead of repeating the hint every frame.
    timePassedSinceLastCall = 0.0f;
    if (airplaneModeFlag) {
        auto* ui = UIObjectsContainer::Instance();
        if (ui && ui->turnAirPlaneModeOffText) ui->turnAirPlaneModeOffText->gameObject()->SetActive(true);
        return;
    }
    // One countdown gives one call. Clearing the flag before the call starts means a restart made
    // during StartPhoneCalling is not undone here.
    canReceiveCall = false;
    if (auto* gc = GameController::Instance()) gc->StartPhoneCalling();
}

static Registrar reg([] {
    using C = CallReceiverController;
    Class<C, SingletonBase>("CallReceiverController")
        .Field("canReceiveCall", &C::canReceiveCall)
        .Field("airplaneModeFlag", &C::airplaneModeFlag)
        .Field("timeDelayToStartCall", &C::timeDelayToStartCall)
        .Field("timePassedSinceLastCall", &C::timePassedSinceLastCall)
        .Method("StopCounterToReceiveCall", &C::StopCounterToReceiveCall);
});

}  // namespace game
