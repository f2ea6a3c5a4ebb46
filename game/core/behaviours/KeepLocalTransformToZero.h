#pragma once
// Holds its object on its parent's origin with no local rotation, every frame.
#include "game/core/helpers/Prelude.h"

namespace game {

class KeepLocalTransformToZero : public Behaviour {
public:
    void Update() override;
};

}  // namespace game
