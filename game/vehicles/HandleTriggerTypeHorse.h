#pragma once
// The handle of the horse (tag "HandleTriggerHorse"): finds the HorseController it belongs to.
#include "game/vehicles/HandleTriggerTypeBase.h"

namespace game {

class HorseController;

class HandleTriggerTypeHorse : public HandleTriggerTypeBase {
public:
    Ref<HorseController> _horseController;  ///< cached

    /// The nearest HorseController on the handle's object or its parents, looked up once; null without one.
    HorseController* HorseControllerInstance();
};

}  // namespace game
