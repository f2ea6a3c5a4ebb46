#pragma once
// The player's choice of gun and the ammunition display.
// For now only the type, so that hubs and other components can hold references to it; its fields and
// behaviour come with the combat and weapons code.
#include "game/core/helpers/Prelude.h"

namespace game {

class WeaponSelector : public Behaviour {};

}  // namespace game
