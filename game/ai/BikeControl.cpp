/*
 * Registers BikeControl with reflection as a Behaviour during static initialization.
 */
#include "game/ai/BikeControl.h"

#include "engine/core/Reflect.h"

namespace game {

static Registrar reg([] { Class<BikeControl, Behaviour>("BikeControl"); });

}  // namespace game
