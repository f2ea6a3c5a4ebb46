#pragma once
// An AI vehicle's driving, hits and handover to the player.
// For now only the type and who drives it (vehicleStatus, written by the vehicle entry), so that hubs and
// the water areas can read it; its behaviour comes with the AI and world population.
#include "game/core/enums/VehicleStatus.h"
#include "game/core/helpers/Prelude.h"

namespace game {

class AIVehicleAdvanceController : public Behaviour {
public:
    VehicleStatus vehicleStatus = VehicleStatus::EmptyOff;  ///< who drives the vehicle; default EmptyOff
    bool isVehicleIsJetSki = false;  ///< a jet ski: its wheels' marks are a wake on the water
};

}  // namespace game
