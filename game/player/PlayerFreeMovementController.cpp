/*
 * Moves the player's body freely in three dimensions and keeps the animator, camera and effects in
 * step with it. Each physics step reads the input, builds a direction from the camera, passes it
 * to Move, then lets the derived mode turn the body. Enabling the component requests the mode's
 * layers through fields on the hub's PlayerAdvanceController, which applies them later. Body,
 * animators and hub are looked up on each use, so a missing one skips its own part of the step.
 */
#include "game/player/PlayerFreeMovementController.h"

#include <cmath>
#include <limits>

#include "engine/animation/Animator.h"
#include "engine/core/Reflect.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "game/combat/melee/UnitAnimator.h"
#include "game/core/camera/CM_CameraController.h"
#include "game/core/state/PlayerCharacterScriptsContainer.h"
#include "game/player/PlayerAdvanceController.h"

namespace game {

namespace {

// Tiny vectors become exactly zero, so stick noise or cancelled input gives no random direction.
Vector3 SafeNormalized(Vector3 v) { return v.magnitude() > 1e-5f ? v.normalized() : Vector3::zero(); }

// Camera pitch in degrees, signed: negative looking up. Euler angles read back in [0, 360), so anything
// past half a turn is the upward side.
float SignedPitch(float eulerX) { return eulerX > 180.0f ? eulerX - 360.0f : eulerX; }

}  // namespace

// A hub on the same object wins over the shared instance.
PlayerCharacterScriptsContainer* PlayerFreeMovementController::PCSCInstance() const {
    if (auto* own = GetComponent<PlayerCharacterScriptsContainer>()) return own;
    return PlayerCharacterScriptsContainer::Instance();
}

UnitAnimator* PlayerFreeMovementController::animator() const {
    auto* hub = PCSCInstance();
    return hub ? hub->unitAnimator.get() : nullptr;
}

Rigidbody* PlayerFreeMovementController::rb() const {
    auto* hub = PCSCInstance();
    return hub ? hub->_rigidBody.get() : nullptr;
}

Transform* PlayerFreeMovementController::mainCamera() const {
    auto* cameras = CM_CameraController::Instance();
    return cameras && cameras->mainCamera ? cameras->mainCamera->transform() : nullptr;
}

// The layers, state value and root-motion switch are only requested here and take effect when the
// hub applies them; the mode's bool is set on the animator at once.
void PlayerFreeMovementController::SetAnimatorLayer() {
    auto* hub = PCSCInstance();
    if (PlayerAdvanceController* advance = hub ? hub->playerAdvanceController.get() : nullptr) {
        // Both free modes run the animator under the Flying value; the mode's bool tells them apart.
        advance->stateToSetToAnimator = CurrentPlayerStateEnum::Flying;
        advance->doApplyRootMotion = false;
        advance->layersToEnable = layersToEnable;
        advance->UpdateLayers();
    }
    if (hub && hub->animator) hub->animator->SetBool(ModeAnimatorBool(), true);
}

// The raised flag is consumed in FixedUpdate, so a request made while disabled waits until the
// component runs again.
void PlayerFreeMovementController::UpdateAnimatorLayers() {
    if (isActiveAndEnabled())
        SetAnimatorLayer();
    else
        doUpdateAnimatorLayers = true;
}

// Stops at the shorter of count and list, and skips empty entries.
void PlayerFreeMovementController::SetEffectsActive(bool active, size_t count) {
    for (size_t i = 0; i < count && i < flyingHandFootEffects.size(); ++i)
        if (GameObject* effect = flyingHandFootEffects[i].get()) effect->SetActive(active);
}

void PlayerFreeMovementController::HideWeapons() {
    // The size is unsigned, so subtracting 2 from a list of one would wrap to a huge number; the
    // test below gives 0 instead. With four effects, entries 0 and 1 are switched.
    const size_t n = flyingHandFootEffects.size();
    SetEffectsActive(true, n > 2 ? n - 2 : 0);
}

void PlayerFreeMovementController::ShowWeapons() {
    const size_t n = flyingHandFootEffects.size();
    SetEffectsActive(false, n > 2 ? n - 2 : 0);
}

void PlayerFreeMovementController::OnEnable() {
    SetAnimatorLayer();
    SetEffectsActive(true, flyingHandFootEffects.size());
}

void PlayerFreeMovementController::OnDisable() { SetEffectsActive(false, flyingHandFootEffects.size()); }

void PlayerFreeMovementController::Move(Vector3 move, float upDown) {
    UnitAnimator* unit = animator();
    auto* hub = PCSCInstance();
    Animator* anim = hub ? hub->animator.get() : nullptr;

    // The turn the pose leans into: the move in the body's own frame, flattened onto the horizontal.
    Vector3 m = move.magnitude() > 1.0f ? SafeNormalized(move) : move;
    if (m.magnitude() <= 1e-5f) m = Vector3::zero();
    Vector3 local = transform()->InverseTransformDirection(m);
    const Vector3 up = Vector3::up();
    if (up.sqrMagnitude() >= std::numeric_limits<float>::epsilon())
        local = Vector3::ProjectOnPlane(local, up);
    // The angle is in radians, zero straight ahead and positive to the right. A move directly
    // right gives 1.571 / 3, about 0.52; no input gives 0.
    if (anim) anim->SetFloat("Turn", std::atan2(local.x, local.z) / 3.0f, 0.1f, Time::fixedDeltaTime());

    Rigidbody* body = rb();
    if (body && !body->isKinematic()) {
        // The raw move, not the clamped one: any input gives full speed.
        const Vector3 d = SafeNormalized(Vector3(move.x, AllowedClimb(move.y + upDown), move.z));
        // Replaces the velocity outright, so releasing all input stops the body at once. A stick
        // at 0.3 still normalises to length 1, giving 400 x 0.02 = 8 m/s.
        body->SetVelocity(d * (movementSpeed() * kSpeedFactorStep));
    }

    // Read back from the body after the write above, so a kinematic body is judged by the velocity
    // it already has.
    const bool moving = body && body->velocity() != Vector3::zero();
    PlayerAdvanceController* advance = hub ? hub->playerAdvanceController.get() : nullptr;
    auto* cameras = CM_CameraController::Instance();
    // Root motion stays off while the velocity drives the body, so that the animation does not add
    // its own displacement.
    if (advance) advance->SetApplyRootMotion(!moving);
    if (cameras)
        cameras->SetCurrentCameraState(moving ? CameraState::TPFlyingCamera_Running
                                              : CameraState::TPFlyingCamera);
    // Squared speed: 8 m/s is sent as 64 and 14 m/s as 196, so animator thresholds must be squared
    // too.
    if (unit) unit->SetAnimatorFloat("MovementSpeed", body ? body->velocity().sqrMagnitude() : 0.0f);
}

void PlayerFreeMovementController::FixedUpdate() {
    inputDirection = Vector2(Input::GetAxis("Horizontal"), Input::GetAxis("Vertical"));
    const float upDown = Input::GetAxis("UpDown");
    isSprinting = Input::GetButton("Sprint");
    // Sideways input is kept, so sprinting with the stick fully right flies diagonally.
    if (isSprinting) inputDirection.y = 1.0f;  // full forward whatever the stick says
    UnitAnimator* unit = animator();
    if (unit) unit->SetAnimatorBool("Run", isSprinting);

    Transform* eye = mainCamera();
    float v = upDown;
    // This branch only shapes the pose; Move still receives the raw axis. An Euler pitch of 340
    // reads as -20 and gives 0.2 + 0.4 = 0.6. The clamp is reached at 40 degrees up and 60 degrees
    // down.
    if (upDown == 0.0f && eye) {
        const float pitch = SignedPitch(eye->eulerAngles().x);
        lookUpOrDownValue = pitch;
        if (unit) unit->SetAnimatorFloat("aimmingAngleY", pitch);
        v = Mathf::Clamp(0.2f - 0.02f * pitch, -1.0f, 1.0f);
    }
    if (unit) unit->SetAnimatorFloat("UpDown", v);

    if (eye) {
        // Forward keeps its vertical part, so looking up while pushing forward climbs.
        const Vector3 forward = SafeNormalized(eye->forward());
        m_Move = forward * inputDirection.y + eye->right() * inputDirection.x;
    } else {
        m_Move = Vector3::zero();
    }
    Move(m_Move, upDown);

    // Late step.
    auto* hub = PCSCInstance();
    // Runs after Move, so a turn based on the body's velocity sees the value set in this step.
    if (PlayerAdvanceController* advance = hub ? hub->playerAdvanceController.get() : nullptr) Turn(*advance);
    if (doUpdateAnimatorLayers) {
        SetAnimatorLayer();
        doUpdateAnimatorLayers = false;
    }
    AfterLateStep();
    // MoveTowards lands exactly on its target, which lets the inequality test end the drift. From
    // 0.8 the way back takes 0.2 s.
    if (rigidBodyVelocityRotationThreashhold != 0.2f)
        rigidBodyVelocityRotationThreashhold =
            Mathf::MoveTowards(rigidBodyVelocityRotationThreashhold, 0.2f, 3.0f * Time::deltaTime());
}

void PlayerFreeMovementController::Death() {
    // The latch is not reset in this class, so later calls return here.
    if (isDead) return;
    isDead = true;
    StopAllCoroutines();
    CancelInvoke();
    UnitAnimator* unit = animator();
    if (unit) unit->StopAllCoroutines();
    if (Rigidbody* body = rb()) body->SetVelocity(Vector3::zero());
    if (unit) {
        // The bool is set before the unit animator is disabled.
        unit->SetAnimatorBool("Death", true);
        unit->SetEnabled(false);
    }
    // The enemies are told of the player's death by the enemy manager, which does not exist yet.
    SetEnabled(false);
}

static Registrar reg([] {
    using C = PlayerFreeMovementController;
    // Lists the tunable values; state rebuilt in each step, such as inputDirection, is left out.
    Class<C, Behaviour>("PlayerFreeMovementController")
        .Field("flyingHandFootEffects", &C::flyingHandFootEffects)
        .Field("layersToEnable", &C::layersToEnable)
        .Field("walkSpeed", &C::walkSpeed)
        .Field("runSpeed", &C::runSpeed)
        .Field("rigidBodyVelocityRotationThreashhold", &C::rigidBodyVelocityRotationThreashhold)
        .Method("HideWeapons", &C::HideWeapons)
        .Method("ShowWeapons", &C::ShowWeapons)
        .Method("UpdateAnimatorLayers", &C::UpdateAnimatorLayers);
});

}  // namespace game
