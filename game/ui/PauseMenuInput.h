#pragma once
// Opens and closes the pause menu from the keyboard and the controller (the "Pause" input: Escape,
// Start). It sits on an object that stays active while the menu is hidden, and hands the menu to the
// scene's object container when that has none. While an ad is shown the key belongs to the ad.
#include "game/core/helpers/Prelude.h"

namespace game {

class PauseMenuController;

class PauseMenuInput : public Behaviour {
public:
    Ref<PauseMenuController> pauseMenu;  ///< the menu it opens

public:  // engine hooks
    void Start() override;
    void Update() override;
};

}  // namespace game
