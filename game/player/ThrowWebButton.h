#pragma once
// The HUD's web button, on each control panel that offers the web: a press of the virtual button
// `buttonName` (the panel's touch button, the keyboard or mouse binding, scripted input) asks
// GameController::ThrowWeb, but only while GameStateController::canShootWeb allows a throw. Only an active
// panel's button listens, so one press throws once whichever panel shows.
#include "game/core/helpers/Prelude.h"

namespace game {

class ThrowWebButton : public Behaviour {
public:
    std::string buttonName = "ThrowWeb";  ///< the virtual button read

    void Update() override;
};

}  // namespace game
