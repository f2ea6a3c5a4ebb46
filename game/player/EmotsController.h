#pragma once
// The player's emotes, urinating, cash throwing and shouting.
// For now only the type, so that hubs and other components can hold references to it; its fields and
// behaviour come with the player character's code.
#include "game/core/Prelude.h"

namespace game {

class EmotsController : public Behaviour {};

}  // namespace game
