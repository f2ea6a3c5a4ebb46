#include "game/vehicles/PassengersInCarController.h"

#include "engine/core/Reflect.h"

namespace game {

static Registrar reg([] { Class<PassengersInCarController, Behaviour>("PassengersInCarController"); });

}  // namespace game
