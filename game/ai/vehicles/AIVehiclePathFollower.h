#pragma once
// Makes an AI vehicle follow a path.
// For now only the type, so that hubs and other components can hold references to it; its fields and
// behaviour come with the AI and world population.
#include "game/core/helpers/Prelude.h"

namespace game {

class AIVehiclePathFollower : public Behaviour {};

}  // namespace game
