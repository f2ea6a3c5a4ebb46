#pragma once
// A bicycle's crank (this object) and its two pedals turn with the bike's speed: forward in a forward
// gear (speed / 6 degrees a physics step), backward when reversing (half the speed in degrees).
#include "game/core/helpers/Prelude.h"

namespace game {

class BikeControl;

class Padel : public Behaviour {
public:
    Ref<BikeControl> BikeControlInstance;
    Ref<Transform> pedalLeft, pedalRight;

    void FixedUpdate() override;
};

}  // namespace game
