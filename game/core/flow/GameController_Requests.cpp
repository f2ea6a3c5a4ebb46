// The game controller's smaller requests: the combat-movement choice, the vehicles' drift mode, cash
// pick-ups and the player's shout.
#include <fmt/format.h>

#include "engine/packages/vehicle_physics/Torvo_CarController.h"
#include "engine/packages/vehicle_physics/Torvo_Settings.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/ai/audio/GlobalAudioPlayer.h"
#include "game/combat/damage/DamageTextController.h"
#include "game/core/flow/GameController.h"
#include "game/core/helpers/LumenDebugExtensions.h"
#include "game/core/saves/Data_Container.h"
#include "game/core/state/GameObjectsContainer.h"
#include "game/core/state/GameStateController.h"
#include "game/core/state/UIObjectsContainer.h"
#include "game/ui/UIController.h"

namespace game {

// Dropdown entry 1 selects strafe fighting and any other value semi-automatic fighting. The
// current choice stays when the dropdown or the state controller is missing.
void GameController::SetCombatMovementType() {
    auto* ui = UIObjectsContainer::Instance();
    auto* state = GameStateController::Instance();
    if (!ui || !ui->combatMovementTypeDropDown || !state) return;
    state->combatControllerType = ui->combatMovementTypeDropDown->value() == 1
                                      ? CombatControllerType::StrafeFighting
                                      : CombatControllerType::SemiAutoFighting;
}

// ---- drift mode ----

void GameController::UpdateDriftModeValue() {
    const Torvo_Settings* settings = Torvo_Settings::Instance();
    // Drift counts as on only when both hold: index 1 with the override off still reads as off.
    currentDriftModeValue = settings->overrideBehavior && settings->behaviorSelectedIndex == 1;
    auto* ui = UIObjectsContainer::Instance();
    if (!ui) return;
    if (ui->driftModeDisableImage) ui->driftModeDisableImage->gameObject()->SetActive(currentDriftModeValue);
    // The label names what the next press will do, so it says "Disable" while drift is on.
    if (ui->driftModeButtonText)
        ui->driftModeButtonText->text =
            std::string(currentDriftModeValue ? "Disable " : "Enable ") + " Drift Mode";
}

// Stores the choice in the shared settings first, so it is kept even without a player, and then
// has the driven car check its behaviour. The override is switched on in both directions; turning
// drift off selects index 0 rather than dropping the override.
void GameController::EnableDriftMode(bool value) {
    Torvo_Settings* settings = Torvo_Settings::Instance();
    settings->overrideBehavior = true;
    settings->behaviorSelectedIndex = value ? 1 : 0;
    auto* objects = GameObjectsContainer::Instance();
    Transform* player =
        objects && objects->CurrentPlayer() ? objects->CurrentPlayer()->PlayerTransform() : nullptr;
    if (!player) return;
    // While driving, the current player is the car itself.
    if (auto* car = player->gameObject()->GetComponent<Torvo_CarController>()) car->CheckBehavior();
    // Only switching off touches the panel; switching on does not show it from here.
    if (!value) {
        auto* ui = UIObjectsContainer::Instance();
        if (ui && ui->driftStatesPanel) ui->driftStatesPanel->SetActive(false);
    }
    // Reads the value back from the settings just written, so the cached flag, image and label
    // agree with them.
    UpdateDriftModeValue();
}

// Flips the cached flag, which UpdateDriftModeValue must have refreshed for the toggle to go the
// right way.
void GameController::ToggleDriftMode() { EnableDriftMode(!currentDriftModeValue); }

// ---- cash ----

void GameController::CashPickUp(int cashToPick) {
    const std::string amount = std::to_string(cashToPick);
    if (auto* texts = DamageTextController::Instance())
        texts->ShowFloatingText("+ $" + amount, transform()->position() + Vector3::up() * 0.5f,
                                Color(0.0f, 1.0f, 0.0f, 1.0f));
    Data_Container::CoinsAddition(cashToPick);
    GlobalAudioPlayer::PlaySFX("CashStackPickUp");
    auto* ui = UIObjectsContainer::Instance();
    // Without the UI container the notification still appears, just with no sprite.
    if (auto* hud = UIController::Instance())
        hud->NotifyPlayer("Reward $" + amount, ui ? ui->cashSprite.get() : nullptr);
}

}  // namespace game
