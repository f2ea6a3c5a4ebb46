/*
 * Registers the field-less particle effects type with reflection by name.
 */
#include "game/combat/ParticleEffectsController.h"

#include "engine/core/Reflect.h"

namespace game {

static Registrar reg([] { Class<ParticleEffectsController, Behaviour>("ParticleEffectsController"); });

}  // namespace game
