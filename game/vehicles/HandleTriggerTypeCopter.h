#pragma once
// The handle of the helicopter (tag "HandleTriggerCopter"): finds the HelicopterControls it belongs to.
#include "game/vehicles/HandleTriggerTypeBase.h"

namespace game {

class HelicopterControls;

class HandleTriggerTypeCopter : public HandleTriggerTypeBase {
public:
    Ref<HelicopterControls> _helicopterControls;  ///< cached

    /// The nearest HelicopterControls on the handle's object or its parents, looked up once; null without
    /// one.
    HelicopterControls* HelicopterControlsInstance();
};

}  // namespace game
