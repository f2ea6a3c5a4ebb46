/*
 * Registers CamShake with reflection as a Behaviour during static initialization.
 */
#include "game/ai/CamShake.h"

#include "engine/core/Reflect.h"

namespace game {

static Registrar reg([] { Class<CamShake, Behaviour>("CamShake"); });

}  // namespace game
