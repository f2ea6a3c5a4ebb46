#include "game/ai/vehicles/AIVehicle.h"

#include "engine/core/Reflect.h"

namespace game {

static Registrar reg([] { Class<AIVehicle, Behaviour>("AIVehicle"); });

}  // namespace game
