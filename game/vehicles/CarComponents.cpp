#include "game/vehicles/CarComponents.h"

#include "engine/core/Reflect.h"

namespace game {

static Registrar reg([] { Class<CarComponents, Behaviour>("CarComponents"); });

}  // namespace game
