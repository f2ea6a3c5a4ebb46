#pragma once
// The player's wall-climbing mode. The player hub enables it 0.15 s after a web rope was anchored on a
// surface tagged "Wall"; it then runs in two phases, each physics step:
//
// Pulled (IsWallClimbing false): 5 m or more from the anchor the body flies to it at ropeSpeed x the
// physics step at time scale 1 (26 m/s of game time with the defaults, in slow motion too), gravity off,
// turning to its velocity; from 5 m to 2 m it eases in by the step's share of the remaining way; under 2 m
// it is put 0.5 m off the wall along the wall's normal, faces the wall and sticks (StickOnWall). The rope
// pulls in a straight line, so each step first sweeps the body along its next stretch: a nearer wall in the
// way (a lower building's face) is where it sticks instead; a roof or anything else that cannot be climbed
// ends the pull there, the rope down and the body back on its feet, so it never passes through a building.
//
// On the wall (IsWallClimbing true): the rope is taken down; four probes of 1 m against CollisionLayer
// (head, feet, right, left, each along its transform's forward; only hits tagged "Wall" count as wall)
// keep the body facing the wall 0.5 m off it. The stick moves the body along the wall at climbSpeed (the
// climbing clips are poses only); at rest it holds still.
// - The head leaving the wall while the feet still touch it starts the climb over the top: the animator's
//   "ClimbToTop" plays, the body rises at climbOverSpeed until the feet are past the edge, and the clip's
//   event ends it (ClimbToTopEnd: 1 m onto the top, and the player lets go).
// - Both side probes off the wall: the corner probes (1 m ahead of each side probe, back across the body's
//   side) turn the body around an outer corner (the trigger "ClimbCornerTurn" plays the turn); without a
//   corner the wall has ended and the player lets go.
// - "Jump" jumps off the wall (the jump clip pushes the body through SetVelocityFromAnimator and ends the
//   climb with the StopWallClimbing event), or, while still being pulled, cancels the pull at once.
// While the probes are paused (climbing over the top, jumping off) the stick does not stop the body, so the
// lift and the push play out whether or not it is held.
//
// Only walls count as climbable (CheckNormals): a surface whose normal's y is above 0.75 (a floor, a roof)
// or below -0.75 (a ceiling, an overhang) is not one.
//
// Virtual entry points so a stand-in can take their place in tests.
#include <vector>

#include "engine/physics/RaycastHit.h"
#include "game/core/enums/BUTTONSTATE.h"
#include "game/core/helpers/Prelude.h"

namespace engine {
class Rigidbody;
}

namespace game {

class Grappling;
class PlayerAdvanceController;
class PlayerCharacterScriptsContainer;
class UnitAnimator;

class WallClimbingController : public Behaviour {
public:
    float rotationSpeed = 15.0f;  ///< turn speed while being pulled
    float walkSpeed = 3.0f;       ///< m/s; "MovementSpeedScaledToOne" is the body speed over this
    /// Pull speed factor: the pull runs at ropeSpeed x the physics step at time scale 1 (m/s of game time).
    float ropeSpeed = 1300.0f;
    float climbSpeed = 3.0f;             ///< m/s along the wall at full stick
    float climbOverSpeed = 2.5f;         ///< m/s upward while climbing over the top
    int CollisionLayer = -1;             ///< layer mask the probes test; default every layer
    Ref<UnitAnimator> _animator;         ///< cache of animator()
    Ref<Grappling> _grapplingComponent;  ///< cache of grapplingComponent()
    std::vector<int> layersToEnable;     ///< this mode's animator layers
    bool isAnimatorLayerSetted = false;  ///< this mode's layers were handed to the player hub
    bool IsWallClimbing = false;         ///< stuck to the wall (second phase)
    Vector3 hittedPosition;              ///< the anchor point (copied in by the web button)
    Vector3 hittedNormal;                ///< the wall's normal there
    Vector2 inputDirection;              ///< the stick direction, unit length or zero
    Ref<Transform> headRaycastPoint, footRaycastPoint, rightRaycastPoint, leftRaycastPoint;  ///< probes
    RaycastHit hit;                            ///< the last probe hit
    bool stopWallDetectionRayCasting = false;  ///< probes paused (over the top, jumping off)
    bool isFootRayCast = false, isHeadRayCast = false, isRightRayCast = false, isRightExtraRayCast = false,
         isLeftRayCast = false, isLeftExtraRayCast = false;  ///< this step's probe results
    Vector3 fixedVelocity;        ///< a velocity from the animation, applied at the end of the next step
    bool updateVelocity = false;  ///< fixedVelocity is waiting
    float rigidBodyVelocityRotationThreashhold = 0.2f;  ///< the turn threshold while being pulled
    bool isDead = false;                                ///< the player died: no climbing move

    /// The player hub's unit animator (cached on first use).
    UnitAnimator* animator();
    /// The player hub's web rope (cached on first use).
    Grappling* grapplingComponent();

    /// Whether a surface with this normal is a wall to climb: normal.y within -0.75..0.75, so neither a
    /// floor or roof nor a ceiling or overhang.
    static bool CheckNormals(Vector3 hitNormalVector) {
        return hitNormalVector.y <= 0.75f && hitNormalVector.y >= -0.75f;
    }

    /// Sticks to the wall: second phase, zero velocity, the animator's "IsWallClimbing" on, no web throws.
    void StickOnWall();
    /// The pull's next `travel` metres along the rope meet something before the anchor: a nearer wall
    /// (the body sticks to it there) or something that cannot be climbed (the rope lets go). True when
    /// the pull ended so.
    bool BlockedOnTheWay(float travel);
    /// Lets go of the wall: the player hub leaves the climbing mode.
    void ResetClimbingControl();
    /// Back to the first phase without leaving the mode (a new web thrown from the wall).
    void ResetClimbingControlInBetween();
    /// The climbing animation let go of the wall (the jump off it ended).
    virtual void StopWallClimbing();
    /// The climb over the top is over: 1 m onto the top, and the player lets go.
    virtual void ClimbToTopEnd();
    /// A push authored in a climbing animation, m/s in world axes, given at the end of the next step.
    virtual void SetVelocityFromAnimator(Vector3 velocity);
    /// Hands this mode's layers, PlayerState WallClimbing and root motion on to the player hub.
    void SetAnimatorLayer();

    void OnInputEvent(const std::string& action, BUTTONSTATE state);
    void OnDirectionInputEvent(Vector2 dir, bool doubleTapActive);

    /// Times the player got over a top edge since the scene started, and where the last time ended.
    int roofsReached() const { return roofsReached_; }
    Vector3 lastRoofPosition() const { return lastRoofPosition_; }

    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;
    void LateUpdate() override;

private:
    PlayerCharacterScriptsContainer* Hub() const;
    PlayerAdvanceController* Advance() const;
    Rigidbody* Body() const;
    void SetPosition(Vector3 p);
    void SetForward(Vector3 f);
    void SetVelocity(Vector3 v);
    void SetBool(const char* name, bool v);
    void SetFloat(const char* name, float v);
    void Pull();
    void Probes();
    /// A probe of 1 m from `origin` along `direction`; true on any hit (kept in `out`).
    bool Probe(Vector3 origin, Vector3 direction, RaycastHit& out) const;
    static bool OnWall(const RaycastHit& h);

    ListenerId inputListener_ = 0;
    ListenerId directionListener_ = 0;
    bool climbingOverTop_ = false;
    int roofsReached_ = 0;
    Vector3 lastRoofPosition_;
};

}  // namespace game
