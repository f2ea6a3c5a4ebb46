/*
 * Registers DistanceFromPlayerController with reflection as a Behaviour during static
 * initialization.
 */
#include "game/ai/DistanceFromPlayerController.h"

#include "engine/core/Reflect.h"

namespace game {

static Registrar reg([] { Class<DistanceFromPlayerController, Behaviour>("DistanceFromPlayerController"); });

}  // namespace game
