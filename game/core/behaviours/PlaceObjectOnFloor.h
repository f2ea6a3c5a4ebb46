#pragma once
// Snaps its object onto the floor below it every frame; over a gap it stays where it is.
#include "game/core/helpers/Prelude.h"

namespace game {

class PlaceObjectOnFloor : public Behaviour {
public:
    Vector3 offsetToThrowRayCast =
        Vector3(0, 5, 0);       ///< ray start above the object, metres; default (0, 5, 0)
    float rayDist = 10.0f;      ///< metres; default 10
    LayerMask GroundLayerMask;  ///< what counts as floor
    float Yoffset = 0.0f;       ///< metres above the hit point

    void Update() override;
};

}  // namespace game
