#pragma once
// The player's web rope, on the player character: anchors the rope at the target the player hub's
// web-target ray found, draws it on the hub's line renderer as a straight line from the hand to the anchor,
// starts what follows (a wall: climbing; an enemy, a vehicle or a draggable object: the pull) and takes it
// down again.
//
// The rope goes out only at a target tagged "Wall", "Vehicle", "Enemy" or "Drageable"; any other target
// (or none) is refused and leaves the rope down. After a take-down no rope can be anchored for
// grapplingCd seconds, except through a re-throw: a throw while a rope is out takes it down, clears the
// countdown at the end of that frame and anchors again at the end of the next one. A new throw stops a
// re-throw still waiting.
//
// Virtual entry points so a stand-in can take its place in tests.
#include "engine/input/KeyCode.h"
#include "game/core/helpers/Prelude.h"

namespace engine {
class LineRenderer;
}

namespace game {

class PlayerCharacterScriptsContainer;

class Grappling : public Behaviour {
public:
    static constexpr float kDefaultMaxGrappleDistance = 150.0f;

    int whatIsGrappleable = -1;  ///< layer mask the web-target ray tests; default all
    float maxGrappleDistance = kDefaultMaxGrappleDistance;  ///< m, the web-target ray's length
    float grappleDelayTime = 20.0f;                         ///< carried; not used
    float overshootYAxis = 2.0f;                            ///< carried; not used
    KeyCode grappleKey = KeyCode::Mouse1;                   ///< carried; not used (the web button throws)
    Vector3 grapplePoint;                                   ///< world point the rope is anchored at
    float grapplingCd = 0.01f;                              ///< s after a take-down before another anchor
    float grapplingCdTimer = 0.0f;                          ///< s left of that wait
    bool grappling = false;                                 ///< a rope is out
    CoroutineHandle lastCoroutine;                          ///< the running throw routine

    /// The player hub (the one on this object, else the current one); null without a player.
    PlayerCharacterScriptsContainer* PCSCInstance() const;
    /// The main camera's transform; null without a camera controller or camera.
    Transform* cameraTransform() const;
    /// The hub's grapplingHandReference: where the rope leaves the hand.
    Transform* handObjectReference() const;
    /// The hub's grapplingLineRenderer: the two-point web line; null when the character has none.
    LineRenderer* lineRenderer() const;

    /// Throws (or re-throws) the rope at the current target; stops a throw still waiting.
    virtual void ThrowWeb();
    /// Anchors the rope at the current target, unless the countdown runs or the target is refused.
    void StartGrapple();
    /// Takes a rope that is out down and starts the countdown; nothing when no rope is out.
    void StopGrapple();
    bool IsGrappling() const { return grappling; }
    Vector3 GetGrapplePoint() const { return grapplePoint; }
    /// Reads the character's position; has no effect.
    void ExecuteGrapple();

    void Update() override;      ///< the countdown
    void LateUpdate() override;  ///< the line's first point follows the hand

private:
    Coroutine ThrowRoutine();
};

}  // namespace game
