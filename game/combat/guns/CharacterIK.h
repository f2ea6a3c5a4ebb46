#pragma once
// Puts the character's hands on the gun it holds (inverse kinematics).
// For now only the type, so that hubs and other components can hold references to it; its fields and
// behaviour come with the combat and weapons code.
#include "game/core/helpers/Prelude.h"

namespace game {

class CharacterIK : public Behaviour {};

}  // namespace game
