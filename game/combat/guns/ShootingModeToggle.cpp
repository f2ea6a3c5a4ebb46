/*
 * Switches the player between fists and gun on button presses. Update() first makes sure that it
 * runs on the active player character, then reads the player state and asks
 * PlayerAdvanceController for the matching change.
 */
#include "game/combat/guns/ShootingModeToggle.h"

#include "engine/core/Reflect.h"
#include "engine/input/Input.h"
#include "game/core/state/GameObjectsContainer.h"
#include "game/core/state/PlayerCharacterScriptsContainer.h"
#include "game/player/PlayerAdvanceController.h"

namespace game {

namespace {
// True if at least one name went down this frame; an empty list gives false, which disables that
// direction.
bool AnyDown(const std::vector<std::string>& names) {
    for (const std::string& n : names)
        if (Input::GetButtonDown(n)) return true;
    return false;
}
}  // namespace

void ShootingModeToggle::Update() {
    auto* hub = PlayerCharacterScriptsContainer::Instance();
    // Comparing the hub's object with this one keeps the toggles on other playable characters
    // idle.
    if (!hub || hub->gameObject() != gameObject() || !hub->playerAdvanceController || !hub->weaponSelector)
        return;
    auto* objects = GameObjectsContainer::Instance();
    CurrentPlayerStruct* record = objects ? objects->CurrentPlayer() : nullptr;
    if (!record) return;
    // The else allows one switch per frame at most, so pressing "Aim" and "Punch" together cannot
    // draw and holster at once.
    if (record->State() == CurrentPlayerStateEnum::TPCombatMode && AnyDown(drawButtons))
        hub->playerAdvanceController->EnableShootingMode();
    else if (record->State() == CurrentPlayerStateEnum::TPShootingMode && AnyDown(holsterButtons))
        hub->playerAdvanceController->DisableShootingMode();
}

static Registrar reg([] {
    Class<ShootingModeToggle, Behaviour>("ShootingModeToggle")
        .Field("drawButtons", &ShootingModeToggle::drawButtons)
        .Field("holsterButtons", &ShootingModeToggle::holsterButtons);
});

}  // namespace game
