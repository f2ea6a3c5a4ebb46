#pragma once
// The pause menu: a full-screen menu of pages chosen by a row of tab buttons (the chosen tab tinted),
// over one of several background pictures picked at random. Opening and closing pass through a fade to
// black: 2 s of real time after the request the menu appears and the game is held paused (or the game
// resumes and the menu goes). A request during a transition makes a second change 2 s after it.
#include "game/core/helpers/Prelude.h"

namespace engine {
class Button;
}

namespace game {

class PauseMenuController : public Behaviour {
public:
    enum class PauseMenuPanelState : int {
        PausePanelState = 0,
        PlayerSettingsPanelState = 1,
        GameGuidePanelState = 2,
        SettingsPanelState = 3,
        StorePanelState = 4,
        RateUsPanelState = 5,
    };
    /// Seconds of real time from a request to the menu appearing or going.
    static constexpr float kTransitionSeconds = 2.0f;

    PauseMenuPanelState currentPauseMenuPanelState =
        PauseMenuPanelState::PausePanelState;           ///< the page shown
    int randomBackgroundIndex = 0;                      ///< the background shown while open
    std::vector<Ref<GameObject>> backgroundsInstances;  ///< the background pictures
    Color normalColorForSelectionButton{1.0f, 1.0f, 1.0f, 0.157f};
    Color selectedColorForSelectionButton{0.894f, 0.408f, 0.58f, 1.0f};
    std::vector<Ref<Button>> selectionButtons;     ///< tab buttons, indexed like the pages
    std::vector<Ref<GameObject>> selectionPanels;  ///< the pages, indexed by PauseMenuPanelState
    int menuToSelectNumber = 0;                    ///< the page shown when the menu opens

    /// Opens the menu through the fade (the HUD's pause button, Escape, the controller's Start).
    void EnableMainMenu();
    /// Closes it through the fade.
    void DisableMainMenu();
    /// Shows page `panelIndexToSelect` (out of range: nothing changes, with a warning) and tints its tab.
    void SelectMenu(int panelIndexToSelect);
    /// The page the next opening shows; an index that is not a page gives 0.
    void SetMenuToSelectNumber(int numberToSet);
    /// Shows one background at random (hiding the others).
    void EnableBackground();
    /// Releases the pause and hides the background shown.
    void DisableBackground();
    /// Escape and Start: closes an open menu, opens a closed one; ignored while a change is on its way.
    void TogglePauseMenu();
    /// The desktop's Quit button: ends the program (every setting is already saved when it changes).
    void QuitGame();

    /// The menu is shown (its object is active).
    bool isOpen() const;
    /// A requested change has not happened yet.
    bool isChanging() const { return pending_ > 0; }

public:  // engine hooks
    void OnEnable() override;

private:
    int pending_ = 0;
    void AfterTransition(std::function<void()> change);
};

}  // namespace game
