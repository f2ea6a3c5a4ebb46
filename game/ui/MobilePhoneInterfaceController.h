#pragma once
// The in-game phone's screens.
// For now only the type, so that hubs and other components can hold references to it; its fields and
// behaviour come with the user interface.
#include "game/core/helpers/Prelude.h"

namespace game {

class MobilePhoneInterfaceController : public Behaviour {};

}  // namespace game
