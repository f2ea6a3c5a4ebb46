#pragma once
// Lights of a package car, an optional add-on: low-beam headlights, left and right indicators (which
// blink at 1.5 Hz while on) and brake lights that the car lights while it brakes. Each group is an
// object switched on and off; any may be missing. "Headlights" toggles the low beam when bound.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {

class Torvo_Lights : public Behaviour {
public:
    bool lowBeamHeadlightsOn = false;  ///< headlights on
    bool indicatorsLeft = false;       ///< left indicator on
    bool indicatorsRight = false;      ///< right indicator on
    bool brakeLightsOn = false;        ///< read-only: the car is braking
    Ref<GameObject> headlights;        ///< shown while `lowBeamHeadlightsOn`
    Ref<GameObject> brakeLights;       ///< shown while braking
    Ref<GameObject> leftIndicator;     ///< blinks while `indicatorsLeft`
    Ref<GameObject> rightIndicator;    ///< blinks while `indicatorsRight`

    // ---- engine hooks ----
    void Update() override;
};

}  // namespace engine
