/*
 * Drives the player's body from a web anchor onto a wall and along it. FixedUpdate does the work:
 * while IsWallClimbing is false it runs Pull, which ends in StickOnWall or in letting go; once it
 * is true, Probes reads the wall around the body and the step then picks a velocity. Input events
 * and animator clip events arrive between steps and leave their wishes in fields such as
 * inputDirection, stopWallDetectionRayCasting and fixedVelocity, which the next step reads. Each
 * way of letting go passes through ResetClimbingControlInBetween, which clears the phase flags.
 */
#include "game/player/WallClimbingController.h"

#include <algorithm>
#include <cmath>

#include "app/ReportHooks.h"
#include "engine/animation/Animator.h"
#include "engine/core/Reflect.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/combat/melee/UnitAnimator.h"
#include "game/combat/melee/UnitState.h"
#include "game/core/input/InputsHandler.h"
#include "game/core/saves/PlayerPrefsHandler.h"
#include "game/core/state/GameStateController.h"
#include "game/core/state/PlayerCharacterScriptsContainer.h"
#include "game/core/time_audio/TimeManager.h"
#include "game/player/Grappling.h"
#include "game/player/PlayerAdvanceController.h"

namespace game {

namespace {

constexpr float kProbeLength = 1.0f;        // m each probe reaches
constexpr float kWallDistance = 0.5f;       // m the body keeps off the wall
constexpr float kPullDistance = 5.0f;       // m from the anchor where the pull eases in
constexpr float kSnapDistance = 2.0f;       // m from the anchor where the body sticks
constexpr float kBodyCentreHeight = 0.9f;   // m, the body's middle above its feet
constexpr float kBodyRadius = 0.3f;         // m, half its shoulders' width
constexpr float kNominalFixedStep = 0.02f;  // s, the physics step at time scale 1 without a TimeManager

// The physics step at time scale 1: the pull speed is set against it so slow motion slows the pull only by
// the time scale, as it does every other speed.
float NominalFixedStep() {
    if (auto* time = TimeManager::Instance()) return time->defaultFixedDeltaTime;
    return kNominalFixedStep;
}

// A vector too short to have a direction gives zero instead of a division by almost nothing;
// SetForward takes that zero as "keep the current facing".
Vector3 SafeNormalized(Vector3 v) { return v.magnitude() > 1e-5f ? v.normalized() : Vector3::zero(); }

}  // namespace

// ---- references ----

PlayerCharacterScriptsContainer* WallClimbingController::Hub() const {
    // A hub on this same object is preferred to the global instance. Both can be null, so the
    // helpers below check it before use.
    if (auto* own = GetComponent<PlayerCharacterScriptsContainer>()) return own;
    return PlayerCharacterScriptsContainer::Instance();
}

PlayerAdvanceController* WallClimbingController::Advance() const {
    auto* hub = Hub();
    return hub ? hub->playerAdvanceController.get() : nullptr;
}

Rigidbody* WallClimbingController::Body() const {
    auto* hub = Hub();
    if (hub && hub->_rigidBody) return hub->_rigidBody.get();
    return GetComponent<Rigidbody>();
}

UnitAnimator* WallClimbingController::animator() {
    // The cache is filled on first need and tried again on later calls for as long as it is empty,
    // so the hub may get its animator after this component wakes.
    if (!_animator)
        if (auto* hub = Hub()) _animator = hub->unitAnimator;
    return _animator.get();
}

Grappling* WallClimbingController::grapplingComponent() {
    if (!_grapplingComponent)
        if (auto* hub = Hub()) _grapplingComponent = hub->grapplingComponent;
    return _grapplingComponent.get();
}

// ---- small moves ----

void WallClimbingController::SetPosition(Vector3 p) {
    if (Rigidbody* body = Body())
        body->SetPosition(p);
    else
        transform()->SetPosition(p);
}

void WallClimbingController::SetForward(Vector3 f) {
    const Vector3 d = SafeNormalized(f);
    if (d == Vector3::zero()) return;
    const Quaternion q = Quaternion::LookRotation(d, Vector3::up());
    if (Rigidbody* body = Body())
        body->SetRotation(q);
    else
        transform()->SetRotation(q);
}

void WallClimbingController::SetVelocity(Vector3 v) {
    Rigidbody* body = Body();
    // A kinematic body gets no velocity, so the climb and the far part of the pull do not move it;
    // the direct position moves do not depend on this.
    if (body && !body->isKinematic()) body->SetVelocity(v);
}

void WallClimbingController::SetBool(const char* parameter, bool v) {
    if (UnitAnimator* unit = animator()) unit->SetAnimatorBool(parameter, v);
}

void WallClimbingController::SetFloat(const char* parameter, float v) {
    if (UnitAnimator* unit = animator()) unit->SetAnimatorFloat(parameter, v);
}

// ---- life cycle ----

void WallClimbingController::OnEnable() {
    // The listener ids are kept because OnDisable needs them to unsubscribe; input reaches this
    // component only while it is enabled.
    inputListener_ = InputsHandler::OnInputEvent.AddListener(
        this, [this](std::string action, BUTTONSTATE state) { OnInputEvent(action, state); });
    directionListener_ = InputsHandler::onDirectionInputEvent.AddListener(
        this, [this](Vector2 dir, bool doubleTap) { OnDirectionInputEvent(dir, doubleTap); });
    if (auto* hub = Hub())
        if (hub->unitState) hub->unitState->SetState(UNITSTATE::Climbing);
    // Leaves the hand-over of the animator layers to the first LateUpdate after enabling.
    isAnimatorLayerSetted = false;
}

void WallClimbingController::OnDisable() {
    InputsHandler::OnInputEvent.RemoveListener(inputListener_);
    InputsHandler::onDirectionInputEvent.RemoveListener(directionListener_);
    inputListener_ = directionListener_ = 0;
    isAnimatorLayerSetted = false;
}

void WallClimbingController::LateUpdate() {
    if (!isAnimatorLayerSetted) SetAnimatorLayer();
}

void WallClimbingController::SetAnimatorLayer() {
    if (PlayerAdvanceController* advance = Advance()) {
        advance->stateToSetToAnimator = CurrentPlayerStateEnum::WallClimbing;
        advance->doApplyRootMotion = true;
        advance->layersToEnable = layersToEnable;
        // Comes after the three assignments, so that the update works with this mode's state, root
        // motion and layers.
        advance->UpdateLayers();
    }
    SetBool("Run", false);
    // Set even when no PlayerAdvanceController was found, so LateUpdate tries once per enabling.
    isAnimatorLayerSetted = true;
}

// ---- the physics step ----

bool WallClimbingController::BlockedOnTheWay(float travel) {
    // The body's middle, as wide as its shoulders, swept along this step's stretch of the rope's line.
    const Vector3 position = transform()->position();
    const Vector3 centre = position + Vector3::up() * kBodyCentreHeight;
    const Vector3 toAnchor = hittedPosition - position;
    const float dist = toAnchor.magnitude();
    // Already at the anchor: there is no direction to sweep in, and the division below would be by
    // almost zero.
    if (dist < 1e-4f) return false;
    RaycastHit h;
    // The sweep reaches one body radius beyond the step but not past the anchor distance. With the
    // default speed and a 0.02 s step, travel is 0.52 m and the sweep 0.82 m.
    if (!Physics::SphereCast(centre, kBodyRadius, toAnchor / dist, h, std::min(dist, travel + kBodyRadius),
                             CollisionLayer, QueryTriggerInteraction::Ignore))
        return false;
    // The anchor's own wall is where the pull should end, not something in the way: a hit near the anchor,
    // or on the anchor's face (the pull may run along the wall, as after a throw from it).
    if (Vector3::Distance(h.point, hittedPosition + Vector3::up() * kBodyCentreHeight) < 1.0f) return false;
    const Vector3 normal = SafeNormalized(h.normal);
    const Vector3 anchorNormal = SafeNormalized(hittedNormal);
    // 0.95 lets the two faces differ by about 18 degrees. The second test measures how far the hit
    // lies from the anchor's plane, so a parallel wall standing 0.3 m or more in front of it still
    // counts as an obstacle.
    if (Vector3::Dot(normal, anchorNormal) > 0.95f &&
        std::abs(Vector3::Dot(h.point - hittedPosition, anchorNormal)) < 0.3f)
        return false;
    // The tag alone is not enough: the flat top of an object tagged as wall has a normal with y
    // near 1 and must end the pull instead.
    if (OnWall(h) && CheckNormals(normal)) {
        // A nearer wall: the body sticks to it where it meets it.
        hittedPosition = h.point - Vector3::up() * kBodyCentreHeight;
        // Anchor point and normal are replaced together. The point was lowered by 0.9 m because
        // the sweep ran at the height of the body's middle, while the body's position is at its
        // feet.
        hittedNormal = normal;
        SetPosition(hittedPosition + normal * kWallDistance);
        SetForward(-normal);
        StickOnWall();
        return true;
    }
    // A roof, a ledge or anything else that cannot be climbed: the rope lets go and the body drops there.
    SetVelocity(Vector3::zero());
    // Pull switches gravity off while far from the anchor; without switching it on again the body,
    // now at zero velocity, would hang in the air.
    if (Rigidbody* body = Body()) body->useGravity = true;
    if (Grappling* rope = grapplingComponent()) rope->StopGrapple();
    ResetClimbingControl();
    return true;
}

void WallClimbingController::Pull() {
    const Vector3 position = transform()->position();
    // Measured once at the start of the step, so exactly one of the three moves below runs, chosen
    // by the distance before moving.
    const float dist = Vector3::Distance(position, hittedPosition);
    PlayerAdvanceController* advance = Advance();
    if (dist >= kSnapDistance) {
        // The length this step is about to cover, matching the moves below. With the defaults and
        // 0.02 s steps, a body 10 m away flies 26 m/s x 0.02 s = 0.52 m, and one 4 m away eases in
        // by 4 x 0.02 = 0.08 m.
        const float travel = dist >= kPullDistance ? NominalFixedStep() * ropeSpeed * Time::fixedDeltaTime()
                                                   : dist * Mathf::Clamp01(Time::deltaTime());
        // Must come before the move: on true the body has already stuck or let go, and carrying on
        // would give it the pull velocity and take its gravity away again.
        if (BlockedOnTheWay(travel)) return;
    }
    if (dist >= kPullDistance) {
        if (advance) {
            // Root motion is off here so that the clip's own movement does not add to the pull
            // velocity.
            advance->SetApplyRootMotion(false);
            advance->TurnToRigidBodyDirection(rigidBodyVelocityRotationThreashhold, false, rotationSpeed);
        }
        // Set anew each step from the current position, so the flight keeps aiming at the anchor.
        SetVelocity(SafeNormalized(hittedPosition - position) * (NominalFixedStep() * ropeSpeed));
        if (Rigidbody* body = Body()) body->useGravity = false;
    } else if (dist >= kSnapDistance) {
        SetPosition(Vector3::Lerp(position, hittedPosition, Mathf::Clamp01(Time::deltaTime())));
    } else {
        // Off the wall along its normal, then facing it: the body never ends up inside the wall, whichever
        // way it arrived.
        const Vector3 normal = SafeNormalized(hittedNormal);
        // The zero test is needed beside CheckNormals, which accepts a zero vector because its y
        // of 0 lies within the range.
        if (CheckNormals(normal) && normal != Vector3::zero()) {
            SetPosition(hittedPosition + normal * kWallDistance);
            SetForward(-normal);
        } else {
            // Without a usable wall normal the body backs off 0.5 m against its own facing and
            // keeps its rotation.
            SetPosition(hittedPosition - SafeNormalized(transform()->forward()) * kWallDistance);
        }
        StickOnWall();
    }
}

bool WallClimbingController::Probe(Vector3 origin, Vector3 direction, RaycastHit& out) const {
    return Physics::Raycast(origin, direction, out, kProbeLength, CollisionLayer,
                            QueryTriggerInteraction::Ignore);
}

bool WallClimbingController::OnWall(const RaycastHit& h) {
    return h.collider && h.collider->gameObject()->CompareTag(PlayerPrefsHandler::wallTagString);
}

void WallClimbingController::Probes() {
    // Reads head, feet, right and left in that order, then decides at the end. `hit` is
    // overwritten along the way, so it holds the last probe that stored one.
    isRightExtraRayCast = isLeftExtraRayCast = false;
    RaycastHit h, corner;
    bool haveCorner = false;

    isHeadRayCast = false;
    if (Transform* head = headRaycastPoint.get(); head && Probe(head->position(), head->forward(), h)) {
        hit = h;
        isHeadRayCast = OnWall(h);
        // The surface normal points out of the wall, so its opposite makes the body face it.
        if (isHeadRayCast && CheckNormals(h.normal)) SetForward(-h.normal);
    }

    isFootRayCast = false;
    if (Transform* foot = footRaycastPoint.get();
        foot && Probe(foot->position(), foot->forward(), h) && OnWall(h)) {
        hit = h;
        // The head's wall decides the facing; the feet turn the body only when the head has none.
        if (!isHeadRayCast && CheckNormals(h.normal)) SetForward(-h.normal);
        isFootRayCast = true;
        // Keeps the distance to the wall from the feet: a hit at z = 10 while facing +z puts the
        // body at z = 9.5.
        SetPosition(h.point - SafeNormalized(transform()->forward()) * kWallDistance);
    }

    isRightRayCast = false;
    if (Transform* right = rightRaycastPoint.get()) {
        if (Probe(right->position(), right->forward(), h)) {
            hit = h;
            isRightRayCast = OnWall(h);
        } else if (Probe(right->position() + right->forward() * kProbeLength, -right->right(), h)) {
            // The corner probe starts at the far end of the side probe and looks back across the
            // body. It is tried only when the straight probe met nothing at all; a hit on
            // something untagged just leaves isRightRayCast false.
            isRightExtraRayCast = true;
            corner = h;
            haveCorner = true;
        }
    }

    isLeftRayCast = false;
    if (Transform* left = leftRaycastPoint.get()) {
        if (Probe(left->position(), left->forward(), h)) {
            hit = h;
            isLeftRayCast = OnWall(h);
        } else if (Probe(left->position() + left->forward() * kProbeLength, left->right(), h)) {
            // Mirror image of the right side, hence cast along +right instead of -right.
            isLeftExtraRayCast = true;
            corner = h;  // the left corner wins when both find one
            haveCorner = true;
        }
    }

    // With the head on the wall the climb simply goes on. The side and corner results count only
    // when head and feet are both off it.
    if (isHeadRayCast) return;
    if (isFootRayCast) {
        // The head is over the top edge and the feet are still on the wall: climb over.
        SetBool("ClimbToTop", true);
        // Pausing the probes keeps the climb alive: once the feet clear the edge too, another
        // round could find no wall and let go before the clip's event arrives.
        stopWallDetectionRayCasting = true;
        climbingOverTop_ = true;
    } else if (!isRightRayCast && !isLeftRayCast) {
        if (haveCorner) {
            hit = corner;
            // The turn comes before the move because the 0.5 m offset is taken along the body's
            // facing.
            SetForward(-corner.normal);
            SetPosition(corner.point - SafeNormalized(transform()->forward()) * kWallDistance);
            if (UnitAnimator* unit = animator()) unit->SetAnimatorTrigger("ClimbCornerTurn");
        } else {
            ResetClimbingControl();  // the wall has ended
        }
    }
}

void WallClimbingController::FixedUpdate() {
    // The two phases do not share a step: a body that sticks during Pull begins its wall work in
    // the next one.
    if (!IsWallClimbing) {
        Pull();
        return;
    }
    if (Grappling* rope = grapplingComponent()) rope->StopGrapple();
    // Probes may let go of the wall, which is why the phase is checked again right after it.
    if (!stopWallDetectionRayCasting) Probes();
    if (!IsWallClimbing) return;  // let go this step

    // A dead player gets no climbing velocity, not even the zero that holds the body still; a
    // waiting push from the animation is still applied below.
    if (!isDead) {
        if (climbingOverTop_) {
            // Up until the feet are past the top edge, then hold there for the clip's event.
            RaycastHit h;
            Transform* foot = footRaycastPoint.get();
            // The feet are probed separately here because Probes is paused during the climb over
            // the top.
            const bool below = foot && Probe(foot->position(), foot->forward(), h) && OnWall(h);
            SetVelocity(below ? Vector3::up() * climbOverSpeed : Vector3::zero());
        } else if (stopWallDetectionRayCasting) {
            // Jumping off: the jump clip's push owns the velocity.
        } else if (inputDirection.sqrMagnitude() > 0.0f) {
            if (PlayerAdvanceController* advance = Advance()) advance->SetApplyRootMotion(true);
            Transform* t = transform();
            // Stick input runs along the body's own axes, so the move follows the wall it faces.
            // Input (0.6, 0.8) at climbSpeed 3 gives 1.8 m/s sideways and 2.4 m/s up, a speed of
            // 3, which scales to 1 with walkSpeed 3.
            const Vector3 v = (t->right() * inputDirection.x + t->up() * inputDirection.y) * climbSpeed;
            SetVelocity(v);
            const float speed = v.magnitude();
            SetFloat("MovementSpeed", speed);
            // The test keeps a walkSpeed of zero from dividing.
            SetFloat("MovementSpeedScaledToOne", walkSpeed > 0.0f ? speed / walkSpeed : 0.0f);
            rigidBodyVelocityRotationThreashhold = 0.2f;
        } else {
            SetVelocity(Vector3::zero());
            SetFloat("MovementSpeed", 0.0f);
            SetFloat("MovementSpeedScaledToOne", 0.0f);
        }
    }
    // Placed last so that an authored push replaces whatever this step chose. It is written once;
    // during a jump off the wall no later step overwrites it.
    if (updateVelocity) {
        SetVelocity(fixedVelocity);
        updateVelocity = false;
    }
}

// ---- states ----

void WallClimbingController::StickOnWall() {
    // From the next physics step on, this flag sends FixedUpdate into the wall phase instead of
    // Pull.
    IsWallClimbing = true;
    SetVelocity(Vector3::zero());
    SetBool("IsWallClimbing", true);
    if (auto* hub = Hub())
        if (hub->animator) hub->animator->ResetTrigger("IsWebHittedWall");
    // ThrowWebButton reads this flag and ignores presses while it is false.
    if (auto* state = GameStateController::Instance()) state->canShootWeb = false;
}

void WallClimbingController::ResetClimbingControl() {
    if (PlayerAdvanceController* advance = Advance())
        advance->DisableClimbingMode();
    else
        Log::Warning(this, "WallClimbingController: no PlayerAdvanceController to leave the climbing mode");
    // Runs even without a PlayerAdvanceController, so the phase flags are cleared in either case.
    ResetClimbingControlInBetween();
}

void WallClimbingController::ResetClimbingControlInBetween() {
    // The component is not disabled here, so while it stays enabled the next physics step pulls
    // toward whatever hittedPosition then holds.
    IsWallClimbing = false;
    stopWallDetectionRayCasting = false;
    climbingOverTop_ = false;
    SetBool("IsWallClimbing", false);
}

void WallClimbingController::StopWallClimbing() {
    // Reached from the jump clip's event and from a jump that cancels the pull; both animator
    // switches are cleared, whichever of them was on.
    SetBool("JumpFromWall", false);
    ResetClimbingControl();
    SetBool("ClimbToTop", false);
}

void WallClimbingController::ClimbToTopEnd() {
    if (auto* hub = Hub())
        if (hub->animator) hub->animator->ResetTrigger("IsWebHittedWall");
    // Copied first because ResetClimbingControl clears the flag. If a jump has already cleared it,
    // the event still moves the body and lets go, but no roof is counted.
    const bool overTop = climbingOverTop_;
    SetPosition(transform()->position() + SafeNormalized(transform()->forward()));
    if (overTop) {
        ++roofsReached_;
        lastRoofPosition_ = transform()->position();
    }
    ResetClimbingControl();
    SetBool("ClimbToTop", false);
}

void WallClimbingController::SetVelocityFromAnimator(Vector3 velocity) {
    // Only stored here, since clip events do not arrive in the physics step; a second push before
    // that step replaces the first.
    fixedVelocity = velocity;
    updateVelocity = true;
}

// ---- input ----

void WallClimbingController::OnDirectionInputEvent(Vector2 dir, bool /*doubleTapActive*/) {
    SetFloat("Horizontal", dir.x);
    SetFloat("Vertical", dir.y);
    // The animator gets the raw stick, the climb only its direction: (0.3, 0.4) becomes (0.6,
    // 0.8), so a half-pushed stick climbs at full speed. A stick near zero becomes exactly zero,
    // which FixedUpdate takes as "hold still".
    inputDirection = dir.magnitude() > 1e-5f ? dir.normalized() : Vector2();
}

void WallClimbingController::OnInputEvent(const std::string& action, BUTTONSTATE state) {
    if (action != "Jump" || state != BUTTONSTATE::PRESS) return;
    auto* gameState = GameStateController::Instance();
    if (IsWallClimbing) {
        if (PlayerAdvanceController* advance = Advance()) advance->SetApplyRootMotion(true);
        // Paused probes keep the body from being set back onto the wall during the jump. Together
        // with climbingOverTop_ being false, this selects the branch of FixedUpdate that leaves
        // the velocity alone.
        stopWallDetectionRayCasting = true;
        climbingOverTop_ = false;
        if (gameState) gameState->lastClimbingStopTime = Time::time();
        SetBool("JumpFromWall", true);
    } else {
        stopWallDetectionRayCasting = true;
        if (gameState) gameState->lastClimbingStopTime = Time::time();
        // No jump clip plays while still being pulled, so there is no event to wait for: the
        // flags, the rope and the mode are all dropped within this call.
        ResetClimbingControlInBetween();
        if (Grappling* rope = grapplingComponent()) rope->StopGrapple();
        StopWallClimbing();
    }
}

namespace {

// The end-state report: how often the player got over a top edge, and where the last time ended.
nlohmann::json ClimbingReport() {
    auto* hub = PlayerCharacterScriptsContainer::Instance();
    WallClimbingController* climbing = hub ? hub->wallClimbingController.get() : nullptr;
    // Without a hub or a climbing controller the whole report is null rather than an object of
    // zeros.
    if (!climbing) return nullptr;
    nlohmann::json j;
    // Both are required, so a disabled controller is reported as off the wall whatever its flag
    // says.
    j["onWall"] = climbing->enabled() && climbing->IsWallClimbing;
    j["roofsReached"] = climbing->roofsReached();
    if (climbing->roofsReached() > 0) {
        const Vector3 p = climbing->lastRoofPosition();
        j["lastRoof"] = {p.x, p.y, p.z};
    } else {
        // Null tells "no roof reached yet" apart from a roof at the world's origin.
        j["lastRoof"] = nullptr;
    }
    return j;
}

}  // namespace

static Registrar reg([] {
    // Only the function is registered here; it looks the hub up each time it is called, so no
    // player has to exist yet.
    app::ReportHooks::Set("player.climbing", &ClimbingReport);
    using W = WallClimbingController;
    // StopWallClimbing is no registered method: it is also a clip event's name, which the unit animator
    // on the same object forwards here.
    Class<W, Behaviour>("WallClimbingController")
        .Field("rotationSpeed", &W::rotationSpeed)
        .Field("walkSpeed", &W::walkSpeed)
        .Field("ropeSpeed", &W::ropeSpeed)
        .Field("climbSpeed", &W::climbSpeed)
        .Field("climbOverSpeed", &W::climbOverSpeed)
        .Field("CollisionLayer", &W::CollisionLayer)
        .Field("layersToEnable", &W::layersToEnable)
        .Field("headRaycastPoint", &W::headRaycastPoint)
        .Field("footRaycastPoint", &W::footRaycastPoint)
        .Field("rightRaycastPoint", &W::rightRaycastPoint)
        .Field("leftRaycastPoint", &W::leftRaycastPoint)
        .Field("rigidBodyVelocityRotationThreashhold", &W::rigidBodyVelocityRotationThreashhold)
        .Method("StickOnWall", &W::StickOnWall)
        .Method("ResetClimbingControl", &W::ResetClimbingControl)
        .Method("ResetClimbingControlInBetween", &W::ResetClimbingControlInBetween)
        .Method("ClimbToTopEnd", &W::ClimbToTopEnd)
        .Method("SetAnimatorLayer", &W::SetAnimatorLayer);
});

}  // namespace game
