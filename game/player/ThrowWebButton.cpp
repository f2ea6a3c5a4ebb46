/*
 * Turns a virtual button press into a request for a web throw; a press does nothing when the state
 * controller or the game controller is absent.
 */
#include "game/player/ThrowWebButton.h"

#include "engine/core/Reflect.h"
#include "engine/input/Input.h"
#include "game/core/flow/GameController.h"
#include "game/core/state/GameStateController.h"

namespace game {

void ThrowWebButton::Update() {
    // True only in the frame the press begins, so holding the button asks once.
    if (!Input::GetButtonDown(buttonName)) return;
    auto* state = GameStateController::Instance();
    if (!state || !state->canShootWeb) return;
    if (auto* controller = GameController::Instance()) controller->ThrowWeb();
}

static Registrar reg([] {
    Class<ThrowWebButton, Behaviour>("ThrowWebButton").Field("buttonName", &ThrowWebButton::buttonName);
});

}  // namespace game
