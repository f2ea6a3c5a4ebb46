#pragma once
// Applies the animator's root motion to the character root.
// For now only the type, so that hubs and other components can hold references to it; its fields and
// behaviour come with the player character's code.
#include "game/core/Prelude.h"

namespace game {

class RootMotionTransformController : public Behaviour {};

}  // namespace game
