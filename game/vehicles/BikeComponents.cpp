#include "game/vehicles/BikeComponents.h"

#include "engine/core/Reflect.h"

namespace game {

static Registrar reg([] { Class<BikeComponents, Behaviour>("BikeComponents"); });

}  // namespace game
