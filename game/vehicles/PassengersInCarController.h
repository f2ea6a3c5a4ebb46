#pragma once
// The passengers riding in a car.
// For now only the type, so that hubs and other components can hold references to it; its fields and
// behaviour come with the vehicles' code.
#include "game/core/helpers/Prelude.h"

namespace game {

class PassengersInCarController : public Behaviour {};

}  // namespace game
