#pragma once
// The HUD's emote panel.
// For now only the type, so that hubs and other components can hold references to it; its fields and
// behaviour come with the player character's code.
#include "game/core/helpers/Prelude.h"

namespace game {

class EmotUIHandler : public Behaviour {};

}  // namespace game
