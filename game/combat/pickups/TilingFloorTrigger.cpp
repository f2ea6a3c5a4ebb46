/*
 * Registers the marker type by name and does nothing else.
 */
#include "game/combat/pickups/TilingFloorTrigger.h"

#include "engine/core/Reflect.h"

namespace game {

static Registrar reg([] { Class<TilingFloorTrigger, Behaviour>("TilingFloorTrigger"); });

}  // namespace game
