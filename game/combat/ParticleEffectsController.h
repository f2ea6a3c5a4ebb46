#pragma once
// A character's blood, punch and defence particles.
// For now only the type, so that hubs and other components can hold references to it; its fields and
// behaviour come with the combat and weapons code.
#include "game/core/Prelude.h"

namespace game {

class ParticleEffectsController : public Behaviour {};

}  // namespace game
