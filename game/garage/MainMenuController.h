#pragma once
// The main menu's controller. So far the menu's way into the game: LoadGamePlay() hides the menu's
// selection panels and starts the menu's own loader on "GamePlay"; beside it the settings screen and, on
// a desktop, Quit. The garage (which vehicle is taken into gameplay) and the fade are added with their
// subsystems.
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

    /// The play button: hides the panels, shows the loading screen and loads its scene ("GamePlay").
    void LoadGamePlay();
    /// Shows the settings screen over the menu.
    void OpenSettings();
    /// Hides it and shows the menu again.
    void CloseSettings();
    /// The desktop's Quit button: ends the program (settings are saved as they change).
    void QuitGame();
};

}  // namespace game
