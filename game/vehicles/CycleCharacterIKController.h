#pragma once
// Puts a rider's hands and feet on a two-wheeler's grips and pedals.
// For now only the type, so that hubs and other components can hold references to it; its fields and
// behaviour come with the vehicles' code.
#include "game/core/helpers/Prelude.h"

namespace game {

class CycleCharacterIKController : public Behaviour {};

}  // namespace game
