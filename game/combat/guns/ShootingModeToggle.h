#pragma once
// Takes the gun out and puts it away from a keyboard or a controller: on foot (TPCombatMode) a press of
// "Aim" (right mouse button, left trigger) asks the player hub for shooting mode; in shooting mode a press
// of "Punch" or "Kick" puts the gun away and brings the fists back. Sits on the root of a playable
// character, beside its PlayerAdvanceController; only the character the player controls reacts.
#include <string>
#include <vector>

#include "game/core/helpers/Prelude.h"

namespace game {

class ShootingModeToggle : public Behaviour {
public:
    std::vector<std::string> drawButtons{"Aim"};               ///< on foot: take the gun out
    std::vector<std::string> holsterButtons{"Punch", "Kick"};  ///< shooting: put it away

    void Update() override;
};

}  // namespace game
