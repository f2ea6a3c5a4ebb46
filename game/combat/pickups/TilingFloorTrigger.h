#pragma once
// A level marker on floor tiles; no fields, no behaviour, and nothing looks it up.
#include "game/core/helpers/Prelude.h"

namespace game {

class TilingFloorTrigger : public Behaviour {};

}  // namespace game
