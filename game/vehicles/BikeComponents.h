#pragma once
// A two-wheeler's seat and AI rider.
// For now only the type, so that hubs and other components can hold references to it; its fields and
// behaviour come with the vehicles' code.
#include "game/core/helpers/Prelude.h"

namespace game {

class BikeComponents : public Behaviour {};

}  // namespace game
