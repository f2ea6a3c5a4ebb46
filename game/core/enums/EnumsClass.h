#pragma once
// An empty component kept for scenes that carry it. No fields, no behaviour.
#include "game/core/helpers/Prelude.h"

namespace game {

class EnumsClass : public Behaviour {};

}  // namespace game
