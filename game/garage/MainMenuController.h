#pragma once
// The main menu's controller. So far the menu's way into the game: LoadGamePlay() hides the menu's
// selection panels and starts the menu's own loader on "GamePlay". The garage (which vehicle is taken
// into gameplay) and the fade are added with their subsystems.
#include "game/core/helpers/Prelude.h"

namespace game {

class SceneLoader;

class MainMenuController : public Behaviour {
public:
    Ref<SceneLoader> sceneLoader;                    ///< the menu's loading screen (may start inactive)
    std::vector<Ref<GameObject>> selectionPanels;    ///< the menu panels hidden when play is chosen

    /// The play button: hides the panels, shows the loading screen and loads its scene ("GamePlay").
    void LoadGamePlay();
};

}  // namespace game
