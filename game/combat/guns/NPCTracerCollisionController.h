#pragma once
// Where the enemies' bullet tracers land and whom they hurt.
// For now only the type, so that hubs and other components can hold references to it; its fields and
// behaviour come with the combat and weapons code.
#include "game/core/helpers/Prelude.h"

namespace game {

class NPCTracerCollisionController : public Behaviour {};

}  // namespace game
