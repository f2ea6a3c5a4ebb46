#pragma once
// Switches a character or vehicle off when it is far from the player.
// For now only the type, so that hubs and other components can hold references to it; its fields and
// behaviour come with the AI and world population.
#include "game/core/Prelude.h"

namespace game {

class DistanceFromPlayerController : public Behaviour {};

}  // namespace game
