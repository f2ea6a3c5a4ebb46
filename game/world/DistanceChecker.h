#pragma once
// A measuring aid: the distance between two transforms, kept up to date each frame.
#include "game/core/helpers/Prelude.h"

namespace game {

class DistanceChecker : public Behaviour {
public:
    Ref<Transform> p1, p2;
    float distance = 0.0f;  ///< metres; 0 while either end is missing

    void Update() override;
};

}  // namespace game
