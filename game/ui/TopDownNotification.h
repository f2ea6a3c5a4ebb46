#pragma once
// The notification that slides in at the top of the HUD.
// For now only the type, so that hubs and other components can hold references to it; its fields and
// behaviour come with the user interface.
#include "game/core/helpers/Prelude.h"

namespace game {

class TopDownNotification : public Behaviour {};

}  // namespace game
