#pragma once
// The HUD's one controller: which control panel shows for the player's state, the notice banner, and the
// HUD buttons' operations.
//
// For now it holds the panels and the calls the player's and the vehicles' code make (hide every panel,
// the panel of the state, notices, the drift panel); the rest of the HUD comes with its own work.
#include <string>

#include "game/core/helpers/Singleton.h"

namespace engine {
class Sprite;
}

namespace game {

class UIController : public Singleton<UIController> {
public:
    // The control panels, one per player state; each may be missing from a scene.
    Ref<GameObject> vehicleControls;
    Ref<GameObject> tpsControlsPanel;
    Ref<GameObject> flyingControlsPanel;
    Ref<GameObject> swimmingControlsPanel;
    Ref<GameObject> wallClimbingControlsPanel;
    Ref<GameObject> shootingControlsPanel;
    Ref<GameObject> helicopterFlyingControlsPanel;
    Ref<GameObject> horseRiddingControlsPanel;
    Ref<GameObject> torvoSpecificButtons;
    Ref<GameObject> driftStatesPanel;

    /// Hides every control panel (getting into a car or bike, falling as a ragdoll).
    void TurnControlPanelsCompletelyOff();
    /// Shows the control panel of the player's current state and hides the others.
    void TurnControlsPanelOnOff();
    /// Shows a notice in the banner; a null icon shows none.
    void NotifyPlayer(const std::string& textToShow, engine::Sprite* iconSprite);
    /// Shows the image of the steering mode a further press selects.
    void UpdateMobileControlsUI();
    /// Hides the drift panel at once (getting into a car, thrown out of one).
    void DisableDriftPanel();
    void HideWeapons();
    void ShowWeapons();

protected:
    /// Every control panel, in the order of the fields above (drift panel excluded).
    std::vector<Ref<GameObject>> ControlPanels() const;
};

}  // namespace game
