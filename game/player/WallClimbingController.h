#pragma once
// The player's wall climbing.
// For now only the type and the operations the unit animator hands on to it; the climbing itself comes
// with the player character's code. Virtual so a stand-in can take their place.
#include "game/core/Prelude.h"

namespace game {

class WallClimbingController : public Behaviour {
public:
    /// Whether a surface with this normal is steep enough to climb: normal.y at most 0.75 (or above 1.1).
    static bool CheckNormals(Vector3 hitNormalVector) {
        return hitNormalVector.y <= 0.75f || hitNormalVector.y > 1.1f;
    }
    /// The climbing animation let go of the wall.
    virtual void StopWallClimbing() {}
    /// The climb over the top of a wall is over.
    virtual void ClimbToTopEnd() {}
    /// A push authored in a climbing animation: the velocity to give the climber, m/s, world axes.
    virtual void SetVelocityFromAnimator(Vector3 /*velocity*/) {}
};

}  // namespace game
