#pragma once
// The player's getting into, driving and leaving vehicles.
// For now only the type, so that hubs and other components can hold references to it; its fields and
// behaviour come with the vehicles' code.
#include "game/core/helpers/Prelude.h"

namespace game {

class DriveVehicle : public Behaviour {};

}  // namespace game
