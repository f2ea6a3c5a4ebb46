#pragma once
// The main menu's controller: the menu's way into the game, the settings screen and, on a desktop, Quit.
// LoadGamePlay() saves which garage vehicle the player takes into the game, puts up the loading
// background, hides the menu's selection panels, lifts any pause and starts the menu's own loader on
// "GamePlay".
//
// The settings screen stays active behind a see-through canvas group, so that it re-applies the saved
// settings at every launch; opening it only makes it visible and clickable.
#include "game/core/helpers/Prelude.h"

namespace engine {
class CanvasGroup;
}

namespace game {

class SceneLoader;

class MainMenuController : public Behaviour {
public:
    Ref<SceneLoader> sceneLoader;                  ///< the menu's loading screen (may start inactive)
    std::vector<Ref<GameObject>> selectionPanels;  ///< the menu panels hidden when play is chosen
    Ref<CanvasGroup> settingsScreen;               ///< the settings screen's group (hidden until opened)
    Ref<GameObject> settingsBackButton;            ///< shown with the settings screen
    /// The garage's vehicles on show; the first active one with a customizer is taken into the game.
    std::vector<Ref<GameObject>> garageVehicles;

    /// The play button: saves the shown vehicle's save name (CurrentSelectedPurchasedVehicle; kept when no
    /// vehicle with a customizer is on show), the loading background (FadeInOutController.EnableBackground
    /// (10, true), when the menu has one), the panels hidden, the game unpaused, then the loading screen
    /// and its scene ("GamePlay"). A second tap while the game loads does nothing.
    void LoadGamePlay();
    /// Shows the settings screen over the menu.
    void OpenSettings();
    /// Hides it and shows the menu again.
    void CloseSettings();
    /// The desktop's Quit button: ends the program (settings are saved as they change).
    void QuitGame();

private:
    void SaveShownVehicle();
};

}  // namespace game
