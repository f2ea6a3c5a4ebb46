#pragma once
// Takes off and lands on the virtual button "Fly" (the HUD's fly and land buttons and the V key feed
// the same name): a press on foot (TPCombatMode) asks this character's PlayerAdvanceController for the
// flying mode, a press while flying asks to leave it. Presses in any other state do nothing. Sits on the
// root of a playable character, beside its PlayerAdvanceController.
#include "game/core/helpers/Prelude.h"

namespace game {

class FlyingModeToggle : public Behaviour {
public:
    std::string buttonName = "Fly";  ///< the virtual button read; default "Fly"

    void Update() override;
};

}  // namespace game
