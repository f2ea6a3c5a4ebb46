#pragma once
// An AI character's ragdoll bodies and its death fall.
// For now only the type, so that hubs and other components can hold references to it; its fields and
// behaviour come with the AI and world population.
#include "game/core/helpers/Prelude.h"

namespace game {

class RagdollDataContainer : public Behaviour {};

}  // namespace game
