#include "game/ai/vehicles/AIVehiclePathFollower.h"

#include "engine/core/Reflect.h"

namespace game {

static Registrar reg([] { Class<AIVehiclePathFollower, Behaviour>("AIVehiclePathFollower"); });

}  // namespace game
