#include "game/ui/UIController.h"

#include "engine/core/Reflect.h"

namespace game {

std::vector<Ref<GameObject>> UIController::ControlPanels() const {
    return {vehicleControls,
            tpsControlsPanel,
            flyingControlsPanel,
            swimmingControlsPanel,
            wallClimbingControlsPanel,
            shootingControlsPanel,
            helicopterFlyingControlsPanel,
            horseRiddingControlsPanel,
            torvoSpecificButtons};
}

void UIController::TurnControlPanelsCompletelyOff() {
    for (const Ref<GameObject>& panel : ControlPanels())
        if (panel) panel->SetActive(false);
}

void UIController::TurnControlsPanelOnOff() {}

void UIController::NotifyPlayer(const std::string& textToShow, engine::Sprite*) {
    Log::Info(this, "notice: {}", textToShow);
}

void UIController::UpdateMobileControlsUI() {}

void UIController::DisableDriftPanel() {
    if (driftStatesPanel) driftStatesPanel->SetActive(false);
}

void UIController::HideWeapons() {}

void UIController::ShowWeapons() {}

static Registrar reg([] {
    Class<UIController, SingletonBase>("UIController")
        .Field("vehicleControls", &UIController::vehicleControls)
        .Field("tpsControlsPanel", &UIController::tpsControlsPanel)
        .Field("flyingControlsPanel", &UIController::flyingControlsPanel)
        .Field("swimmingControlsPanel", &UIController::swimmingControlsPanel)
        .Field("wallClimbingControlsPanel", &UIController::wallClimbingControlsPanel)
        .Field("shootingControlsPanel", &UIController::shootingControlsPanel)
        .Field("helicopterFlyingControlsPanel", &UIController::helicopterFlyingControlsPanel)
        .Field("horseRiddingControlsPanel", &UIController::horseRiddingControlsPanel)
        .Field("torvoSpecificButtons", &UIController::torvoSpecificButtons)
        .Field("driftStatesPanel", &UIController::driftStatesPanel);
});

}  // namespace game
