#pragma once
// Places an AI rider's hands and feet on a gadget.
// For now only the type, so that hubs and other components can hold references to it; its fields and
// behaviour come with the AI and world population.
#include "game/core/helpers/Prelude.h"

namespace game {

class GadgetsIKController : public Behaviour {};

}  // namespace game
