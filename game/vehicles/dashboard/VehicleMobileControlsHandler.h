#pragma once
// The HUD's choice of how cars are steered on a touch screen (touch buttons, tilt, a steering wheel or a
// joystick), kept in the vehicle package's settings so every car of the run follows it.
#include "game/core/helpers/Prelude.h"

namespace game {

class VehicleMobileControlsHandler : public Behaviour {
public:
    /// Selects steering mode `type` (TouchScreen 0, Gyro 1, SteeringWheel 2, Joystick 3) and updates the
    /// HUD's mode image. A value outside 0..3 is logged and changes nothing.
    void SelectControlsType(int type);
    /// Selects the mode after the current one (Joystick wraps to TouchScreen), updates the HUD's image
    /// and requests an interstitial ad.
    void SelectControlsTypeIncremental();
};

}  // namespace game
