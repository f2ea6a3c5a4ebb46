#pragma once
// A character's or vehicle's health store; every hit ends here.
// For now only the type, so that hubs and other components can hold references to it; its fields and
// behaviour come with the combat and weapons code.
#include "game/core/Prelude.h"

namespace game {

class HealthSystem : public Behaviour {};

}  // namespace game
