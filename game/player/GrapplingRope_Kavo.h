#pragma once
// The wavy web rope, on the object of the line renderer it draws with: while the rope of `grappling` is
// out, quality + 1 points from the hand to a rope end that travels to the anchor (8 x frame time of the
// remaining way per frame), bent sideways by a sine wave whose height settles with a damped spring started
// at `velocity`; with no rope out the line has no points and the rope end rests at the hand.
#include "game/core/helpers/AnimationCurve.h"
#include "game/core/helpers/Prelude.h"
#include "game/player/Spring_Kavo.h"

namespace engine {
class LineRenderer;
}

namespace game {

class Grappling;

class GrapplingRope_Kavo : public Behaviour {
public:
    Ref<Grappling> grappling;    ///< the rope whose state is drawn
    int quality = 200;           ///< the line has quality + 1 points
    float damper = 14.0f;        ///< the spring's damper, 1/s
    float strength = 800.0f;     ///< the spring's strength, 1/s^2
    float velocity = 15.0f;      ///< the wave's starting speed
    float waveCount = 3.0f;      ///< half-waves along the rope
    float waveHeight = 1.0f;     ///< m at a spring value of 1
    AnimationCurve affectCurve;  ///< the wave's share along the rope (0 hand .. 1 end)
    Spring_Kavo spring;
    Ref<LineRenderer> lr;            ///< the line on this object (found at wake-up)
    Vector3 currentGrapplePosition;  ///< the rope end as it travels to the anchor

    void Awake() override;
    void LateUpdate() override;

private:
    void DrawRope();
};

}  // namespace game
