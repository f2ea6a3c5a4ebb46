#pragma once
// Hides the object it sits on whenever that object is shown while the player is not on foot in combat or
// shooting mode (the drive button never shows while riding, flying or swimming).
#include "game/core/helpers/Prelude.h"

namespace game {

class DriveVehicleButtonRestrictions : public Behaviour {
public:
    void OnEnable() override;
};

}  // namespace game
