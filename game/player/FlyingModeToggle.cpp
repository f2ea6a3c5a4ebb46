/*
 * Turns one button press into a request to take off or land, chosen by the current player's state.
 * It changes no state itself; the PlayerAdvanceController does the work.
 */
#include "game/player/FlyingModeToggle.h"

#include "engine/core/Reflect.h"
#include "engine/input/Input.h"
#include "game/core/state/GameObjectsContainer.h"
#include "game/core/state/PlayerCharacterScriptsContainer.h"
#include "game/player/PlayerAdvanceController.h"

namespace game {

void FlyingModeToggle::Update() {
    if (!Input::GetButtonDown(buttonName)) return;
    auto* hub = PlayerCharacterScriptsContainer::Instance();
    // Every character with this component reads the same button, so the others must drop the press
    // here.
    if (!hub || hub->gameObject() != gameObject()) return;  // only the character the player controls
    auto* objects = GameObjectsContainer::Instance();
    CurrentPlayerStruct* record = objects ? objects->CurrentPlayer() : nullptr;
    PlayerAdvanceController* advance = hub->playerAdvanceController.get();
    if (!record || !advance) return;
    // The two cases exclude each other, so a press that takes off cannot also land in the same
    // frame.
    if (record->State() == CurrentPlayerStateEnum::TPCombatMode)
        advance->EnableFlyingMode();
    else if (record->State() == CurrentPlayerStateEnum::Flying)
        advance->DisableFlyingMode();
}

static Registrar reg([] {
    Class<FlyingModeToggle, Behaviour>("FlyingModeToggle").Field("buttonName", &FlyingModeToggle::buttonName);
});

}  // namespace game
