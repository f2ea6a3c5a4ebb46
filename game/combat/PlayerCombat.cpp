/*
 * Registers the type by name, leaving its two operations unregistered.
 */
#include "game/combat/PlayerCombat.h"

#include "engine/core/Reflect.h"

namespace game {

static Registrar reg([] { Class<PlayerCombat, Behaviour>("PlayerCombat"); });

}  // namespace game
