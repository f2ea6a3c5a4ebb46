#pragma once
// The ray-cast firing shared by the player's guns.
// For now only the type, so that hubs and other components can hold references to it; its fields and
// behaviour come with the combat and weapons code.
#include "game/core/helpers/Prelude.h"

namespace game {

class RaycastFireController : public Behaviour {};

}  // namespace game
