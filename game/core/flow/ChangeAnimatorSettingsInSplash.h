#pragma once
// Kept so splash scenes that carry it still load; no behaviour.
#include "game/core/helpers/Prelude.h"

namespace game {

class ChangeAnimatorSettingsInSplash : public Behaviour {};

}  // namespace game
