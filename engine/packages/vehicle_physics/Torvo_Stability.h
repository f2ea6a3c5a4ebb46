#pragma once
// Driving aids of a package car, an optional add-on the car controller uses when it is present:
// ABS keeps braking wheels from locking, TCS keeps driven wheels from spinning (both hold the tyre at
// its grip), ESP takes drive away while the rear of the car slides. The `...Engaged` flags tell the
// dashboard which aid worked in the last physics step.
#include "engine/core/Behaviour.h"

namespace engine {

class Torvo_Stability : public Behaviour {
public:
    bool ESP = true;                 ///< stability control on
    bool ABS = true;                 ///< anti-lock brakes on
    bool TCS = true;                 ///< traction control on
    float ESPSlipThreshold = 0.25f;  ///< rear sideways slip (dimensionless) above which ESP cuts drive

    bool ESPEngaged = false;  ///< read-only: ESP cut the drive in the last step
    bool ABSEngaged = false;  ///< read-only: ABS eased a brake in the last step
    bool TCSEngaged = false;  ///< read-only: TCS eased a driven wheel in the last step
};

}  // namespace engine
