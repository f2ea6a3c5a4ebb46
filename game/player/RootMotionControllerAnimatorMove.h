#pragma once
// Takes the animator's root motion on the animator's own object.
// For now only the type, so that hubs and other components can hold references to it; its fields and
// behaviour come with the player character's code.
#include "game/core/Prelude.h"

namespace game {

class RootMotionControllerAnimatorMove : public Behaviour {};

}  // namespace game
