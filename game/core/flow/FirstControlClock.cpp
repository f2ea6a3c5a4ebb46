/*
 * Polls a set of blocking conditions each frame until none holds, then keeps that frame's time; a
 * report hook, registered during static initialisation, reads the stamp whenever the report asks
 * for it.
 */
#include "game/core/flow/FirstControlClock.h"

#include "app/ReportHooks.h"
#include "engine/core/Reflect.h"
#include "game/core/flow/FadeInOutController.h"
#include "game/core/helpers/CoroutineExtensions.h"
#include "game/core/state/GameStateController.h"
#include "game/core/state/PlayerCharacterScriptsContainer.h"
#include "game/player/PlayerMovement.h"

namespace game {

bool FirstControlClock::PlayerHasControl() {
    auto* hub = PlayerCharacterScriptsContainer::Instance();
    if (!hub || !hub->gameObject()->activeInHierarchy()) return false;
    PlayerMovement* movement = hub->playerMovement.get();
    if (!movement || !movement->isActiveAndEnabled()) return false;
    if (Time::timeScale() <= 0.0f) return false;
    // The pause flag is tested apart from the time scale, so either one withholds control. A
    // missing GameStateController or FadeInOutController blocks nothing.
    if (auto* state = GameStateController::Instance())
        if (state->IsTimeScalePaused) return false;
    if (auto* fades = FadeInOutController::Instance()) {
        if (fades->loadingPanel && fades->loadingPanel->activeInHierarchy()) return false;
        // Still black: the player cannot see to move yet.
        if (fades->screenFadeImage && fades->alpha() >= CoroutineExtensions::kBlackAlpha) return false;
    }
    return true;
}

void FirstControlClock::Update() {
    // The stamp is its own latch: once set, the conditions are no longer evaluated until Reset
    // empties it.
    if (!controlAt_ && PlayerHasControl()) controlAt_ = Time::unscaledTime();
}

static Registrar reg([] {
    app::ReportHooks::Set("startup", [] {
        nlohmann::json controlAt = nullptr;
        if (auto at = FirstControlClock::ControlAt()) controlAt = *at;
        return nlohmann::json{{"controlAt", controlAt}};
    });
    Class<FirstControlClock, Behaviour>("FirstControlClock");
});

}  // namespace game
