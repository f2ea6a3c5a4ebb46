#include "game/ai/vehicles/AIVehicleAdvanceController.h"

#include "engine/core/Reflect.h"

namespace game {

static Registrar reg([] {
    Class<AIVehicleAdvanceController, Behaviour>("AIVehicleAdvanceController")
        .Field("vehicleStatus", &AIVehicleAdvanceController::vehicleStatus)
        .Field("isVehicleIsJetSki", &AIVehicleAdvanceController::isVehicleIsJetSki);
});

}  // namespace game
