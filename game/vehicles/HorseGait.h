#pragma once
// The horse's legs swing with the ground it covers: diagonal pairs together, a stride per `strideLength`
// metres, wider the faster it goes; standing, they ease back under it.
#include <array>

#include "game/core/helpers/Prelude.h"

namespace game {

class HorseGait : public Behaviour {
public:
    std::array<Ref<Transform>, 4> legs;  ///< hip pivots: left front, right front, left back, right back
    float strideLength = 1.6f;           ///< metres per full stride
    float maxSwing = 35.0f;              ///< degrees either way at a gallop
    float gallopSpeed = 5.0f;            ///< m/s at which the swing is widest
    float speed = 0.0f;                  ///< smoothed ground speed, m/s
    float phase = 0.0f;                  ///< radians

    void Start() override;
    void LateUpdate() override;

private:
    Vector3 last_;
};

}  // namespace game
