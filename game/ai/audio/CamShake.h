#pragma once
// Shakes the object it sits on (the main camera) along three curves; several shakes may overlap, the
// last one to write wins each frame. On a camera placed by the camera rig the shake is an offset from
// the rig's pose. Virtual so a stand-in can take its place.
#include "game/core/helpers/AnimationCurve.h"
#include "game/core/helpers/Prelude.h"

namespace game {

class CamShake : public Behaviour {
public:
    AnimationCurve camShakeY, camShakeX, camShakeZ;  ///< local offset along each axis over the shake, metres
    float multiplier = 1.0f;                         ///< scales every shake; default 1
    bool randomize = false;                          ///< flip each axis at random per shake; default false
    float time =
        0.5f;  ///< curves are sampled from 0 to this; the shake lasts time × time seconds; default 0.5

    /// Starts a shake scaled by `intensity` (1: as authored).
    virtual void Shake(float intensity);

private:
    Coroutine ShakeRoutine(float intensity);
    void SetOffset(Vector3 offset);
};

}  // namespace game
