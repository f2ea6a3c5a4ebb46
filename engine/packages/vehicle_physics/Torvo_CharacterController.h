#pragma once
// The driver animation slot of a package car: the driver's animator, which the driver-animation
// component of the game drives from whichever controller is driving the car.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {

class Animator;

class Torvo_CharacterController : public Behaviour {
public:
    Ref<Animator> animator;  ///< the driver's animator; may be empty
};

}  // namespace engine
