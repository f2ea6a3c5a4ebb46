/*
 * Turns input events into a stored direction, a jump request and an aiming timer, then spends them
 * in two loops: Update turns the body and picks the camera, while FixedUpdate checks the ground,
 * feeds the animator and sets the body's velocity. The unit state gates both, through
 * RotationStates for turning and MovementStates for motion, and isDead stops both. Camera changes
 * pass through isChangeInCameraMode, which SetAim or Update raises and Update clears once the
 * camera has been told. OnEnable and OnDisable must stay paired, since the input listeners capture
 * this object.
 */
#include "game/combat/guns/PlayerShootingController.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/core/Reflect.h"
#include "engine/input/Input.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/ai/audio/GlobalAudioPlayer.h"
#include "game/combat/guns/PlayerGunsBaseInformation.h"
#include "game/combat/guns/WeaponSelector.h"
#include "game/combat/melee/UnitAnimator.h"
#include "game/combat/melee/UnitState.h"
#include "game/core/camera/CM_CameraController.h"
#include "game/core/input/InputsHandler.h"
#include "game/core/state/GameStateController.h"
#include "game/core/state/PlayerCharacterScriptsContainer.h"
#include "game/player/PlayerAdvanceController.h"

namespace game {

namespace {
bool Contains(const std::vector<UNITSTATE>& list, UNITSTATE s) {
    return std::find(list.begin(), list.end(), s) != list.end();
}
Transform* MainCamera() {
    auto* cameras = CM_CameraController::Instance();
    return cameras && cameras->mainCamera ? cameras->mainCamera->transform() : nullptr;
}
Transform* ShootingPoint() {
    auto* cameras = CM_CameraController::Instance();
    return cameras ? cameras->cameraShootingPoint.get() : nullptr;
}
}  // namespace

// A container on this same object wins over the shared instance. The result can be null, so
// callers test it.
PlayerCharacterScriptsContainer* PlayerShootingController::Hub() const {
    if (auto* own = GetComponent<PlayerCharacterScriptsContainer>()) return own;
    return PlayerCharacterScriptsContainer::Instance();
}

// Without a unit state the answer is IDLE, which is in both default state lists, so input and
// turning still work.
UNITSTATE PlayerShootingController::State() const {
    auto* hub = Hub();
    return hub && hub->unitState ? hub->unitState->currentState : UNITSTATE::IDLE;
}

void PlayerShootingController::SetUnitState(UNITSTATE s) {
    if (auto* hub = Hub())
        if (hub->unitState) hub->unitState->SetState(s);
}

bool PlayerShootingController::IsRunning() const { return State() == UNITSTATE::RUN; }

// The velocity is cleared only once here; it is isDead that keeps later input, turning and
// movement steps from acting on the body.
void PlayerShootingController::Death() {
    isDead = true;
    if (auto* hub = Hub())
        if (hub->_rigidBody) hub->_rigidBody->SetVelocity(Vector3::zero());
}

// Looks the gun up in the weapon selector only while none is known, and keeps it for later calls.
// With no gun at all the count is 0.
int PlayerShootingController::GetCurrentWeaponProjectileCount() {
    if (!playerGunsBaseInformation)
        if (auto* hub = Hub())
            if (hub->weaponSelector) playerGunsBaseInformation = hub->weaponSelector->GetCurrentWeapon();
    return playerGunsBaseInformation ? playerGunsBaseInformation->projectilecount : 0;
}

// The listener ids are kept because OnDisable needs them to unsubscribe. The animator state and
// layers are handed over before UpdateLayers is called.
void PlayerShootingController::OnEnable() {
    directionListener_ = InputsHandler::onDirectionInputEvent.AddListener(
        this, [this](Vector2 d, bool doubleTap) { OnDirection(d, doubleTap); });
    buttonListener_ = InputsHandler::OnInputEvent.AddListener(
        this, [this](std::string action, BUTTONSTATE s) { OnButton(action, s); });
    if (auto* hub = Hub()) {
        if (hub->playerAdvanceController) {
            hub->playerAdvanceController->stateToSetToAnimator = CurrentPlayerStateEnum::TPShootingMode;
            hub->playerAdvanceController->doApplyRootMotion = false;
            hub->playerAdvanceController->layersToEnable = layersToEnable;
            hub->playerAdvanceController->UpdateLayers();
        }
        if (hub->animator) hub->animator->SetTrigger("TakeOutGun");
    }
    tempCurrentTarget = nullptr;
}

void PlayerShootingController::OnDisable() {
    InputsHandler::onDirectionInputEvent.RemoveListener(directionListener_);
    InputsHandler::OnInputEvent.RemoveListener(buttonListener_);
    directionListener_ = buttonListener_ = 0;
    // Forgets the held direction, so enabling the component again does not resume an old movement
    // before new input arrives.
    inputDirection = Vector2();
}

void PlayerShootingController::OnDirection(Vector2 direction, bool doubleTapActive) {
    // A stick at (3, 4) becomes (0.6, 0.8); a length of 1e-5 or less counts as no input, which
    // also avoids dividing by almost zero.
    const Vector2 d = direction.magnitude() > 1e-5f ? direction.normalized() : Vector2();
    // A refused input leaves inputDirection and the animator values as they were.
    if (!Contains(MovementStates, State()) || isDead) return;
    if (auto* hub = Hub())
        if (hub->animator) {
            hub->animator->SetFloat("Horizontal", d.x);
            hub->animator->SetFloat("Vertical", d.y);
        }
    inputDirection = d;
    if (doubleTapActive && _isGrounded && d.magnitude() > 0.0f) SetUnitState(UNITSTATE::RUN);
}

void PlayerShootingController::OnButton(const std::string& action, BUTTONSTATE state) {
    auto* hub = Hub();
    if (action == "Fire") {
        // Tested before SetAim sets the flag, so the turn to the shooting point is requested when
        // aiming begins and not on each further "Fire" input.
        if (!isAiming && hub && hub->playerAdvanceController)
            if (Transform* point = ShootingPoint())
                hub->playerAdvanceController->TurnToTargetDirection(point, true, 10.0f);
        SetAim(true);
        // Each "Fire" input restarts the full countdown. This block stands before the state test
        // below, so aiming also starts in states that refuse movement.
        timeLastAim = aimResetTime;
    }
    if (!Contains(MovementStates, State()) || isDead) return;
    // The press only leaves a request; FixedUpdate performs the jump, so the velocity changes in
    // the physics step.
    if (action == "Jump" && state == BUTTONSTATE::PRESS && _isGrounded && State() != UNITSTATE::JUMPING)
        JumpNextFixedUpdate = true;
    if (action == "Run") {
        // Running pushes forward even with the stick idle, which gives the next movement step a
        // direction to use.
        inputDirection.y = 1.0f;
        if (hub && hub->animator) hub->animator->SetFloat("Vertical", 1.0f);
        SetUnitState(UNITSTATE::RUN);
    }
}

void PlayerShootingController::SetAim(bool value) {
    // Only real changes go further, so the shared state, the animator and the camera are not told
    // again every frame. Because isAiming starts as true, the first SetAim(false) counts as a
    // change and sends the initial value to them all.
    if (value == isAiming) return;
    isAiming = value;
    if (auto* state = GameStateController::Instance()) state->isAiming = value;
    if (auto* hub = Hub())
        if (hub->animator) hub->animator->SetBool("aimming", value);
    isChangeInCameraMode = true;
}

void PlayerShootingController::Update() {
    auto* hub = Hub();
    auto* cameras = CM_CameraController::Instance();
    if (Contains(RotationStates, State()) && !isDead) {
        if (!isAiming) {
            tempCameraStateToSet = CameraState::TPShootingSimpleCamera;
            if (cameras && cameras->CurrentCameraState() != tempCameraStateToSet) isChangeInCameraMode = true;
            // The body turns only while there is movement input, so a standing player keeps facing
            // the same way when the camera moves.
            if (inputDirection.magnitude() > 0.0f && hub && hub->playerAdvanceController)
                if (Transform* point = ShootingPoint())
                    hub->playerAdvanceController->TurnToTargetDirection(point, false, turnSpeed());
        } else {
            tempCameraStateToSet = CameraState::TPShootingAimCamera;
            if (cameras && cameras->CurrentCameraState() != tempCameraStateToSet) {
                // Entering the aiming camera starts the yaw from where the camera looks now. This
                // must be read before the camera state is switched below; otherwise the body would
                // turn towards the yaw left from the previous aiming.
                if (Transform* eye = MainCamera()) tempAimRotation = eye->eulerAngles().y;
                isChangeInCameraMode = true;
            }
            tempAimRotation += Input::GetAxis("Mouse X");
            if (rotationSpeedFromTouch) rotationSpeedFromTouch->text = std::to_string(tempAimRotation);
            Transform* body = transform();
            const Quaternion target = Quaternion::Euler(0, tempAimRotation, 0);
            const Quaternion turned =
                Quaternion::Slerp(body->rotation(), target, Time::deltaTime() * rotationSpeedInAim);
            // Only the yaw of the interpolated rotation is kept, so the body stays upright.
            const Vector3 e = turned.eulerAngles();
            body->SetRotation(Quaternion::Euler(0, e.y, 0));
        }
        // A change requested by SetAim at the end of one frame is applied here on a later one. It
        // stays pending while the unit state is outside RotationStates or the player is dead.
        if (isChangeInCameraMode) {
            if (cameras) cameras->SetCurrentCameraState(tempCameraStateToSet);
            isChangeInCameraMode = false;
        }
        if (auto* state = GameStateController::Instance()) state->isTargetSetted = false;
    }
    // Counts down in every state, even after death. With aimResetTime at 1 and frames of 0.02 s,
    // aiming ends about 50 frames after the last "Fire" input.
    if (timeLastAim > 0.0f) timeLastAim = std::max(0.0f, timeLastAim - Time::deltaTime());
    if (timeLastAim <= 0.0f) SetAim(false);
}

bool PlayerShootingController::WallAhead() const {
    auto* hub = Hub();
    const float r = hub && hub->capsuleCollider ? hub->capsuleCollider->radius : 0.3f;
    // The probe sphere is lifted by its radius plus 0.1, so its lowest point stays 0.1 above the
    // object's position and flat floor is not touched. With a radius of 0.3 it spans heights 0.1
    // to 0.7.
    const Vector3 centre = transform()->position() + Vector3::up() * (r + 0.1f) -
                           Vector3(inputDirection.x, 0.0f, inputDirection.y) * lookAheadDistance;
    // WallsLayer is a bit mask: an object on layer 8 matches when bit 256 is set. A mask of 0
    // finds no walls.
    for (Collider* c : Physics::OverlapSphere(centre, r, WallsLayer))
        if (c && ((1 << c->gameObject()->layer) & WallsLayer)) return true;
    return false;
}

void PlayerShootingController::FixedUpdate() {
    auto* hub = Hub();
    if (horizontalAimSensitivity) {
        // While a slider is assigned its value replaces rotationSpeedInAim every step, so writing
        // that field elsewhere has no lasting effect.
        rotationSpeedInAim = horizontalAimSensitivity->value();
        if (horizontalAimSensitivityText)
            horizontalAimSensitivityText->text = std::to_string(static_cast<int>(rotationSpeedInAim));
    }
    if (hub && hub->capsuleCollider) {
        const Vector3 p = transform()->position();
        const float r = hub->capsuleCollider->radius;
        // The lower sphere's centre is r - 0.1 above the object's position, so the capsule reaches
        // 0.1 below it: with r = 0.3, the centre is at 0.2 and the bottom at -0.1. This overwrites
        // any SetIsGrounded value; without a capsule collider that value stays.
        _isGrounded = Physics::CheckCapsule(p + hub->capsuleCollider->center, p + Vector3::up() * (r - 0.1f),
                                            r, CollisionLayer);
    }
    Animator* animator = hub ? hub->animator.get() : nullptr;
    if (hub && hub->unitAnimator && animator) {
        animator->SetBool("Run", State() == UNITSTATE::RUN);
        float pitch = 0.0f;
        if (Transform* eye = MainCamera()) pitch = eye->eulerAngles().x;
        // Maps angles of 0 to 360 onto -180 to 180. A camera pitch of 350 becomes -10, and the
        // animator gets 10 after the sign change.
        if (pitch > 180.0f) pitch -= 360.0f;
        lookUpOrDownValue = -pitch;
        animator->SetFloat("aimmingAngleY", lookUpOrDownValue);
    }
    if (Contains(MovementStates, State()) && !isDead) {
        // Defending leaves the velocity alone, and a jump requested meanwhile waits until the
        // state changes.
        if (State() == UNITSTATE::DEFEND) return;
        if (JumpNextFixedUpdate) {
            // Returning here keeps the landing test and the grounded movement below from undoing
            // the jump in the same step, while _isGrounded still holds the value from before
            // take-off.
            Jump(1.0f);
            return;
        }
        if (jumpInProgress && _isGrounded) {
            Land();
            return;
        }
        // The LAND state lasts landRecoveryTime, and MoveGrounded does nothing until it ends.
        if (State() == UNITSTATE::LAND && Time::time() - landTime > landRecoveryTime)
            SetUnitState(UNITSTATE::IDLE);
        if (animator) {
            animator->SetBool("isGrounded", _isGrounded);
            if (_isGrounded) animator->SetBool("Falling", false);
        }
    }
    if (Contains(MovementStates, State()) && !isDead) {
        if (_isGrounded)
            MoveGrounded();
        else
            MoveAirborne();
    }
}

void PlayerShootingController::Jump(float factor) {
    auto* hub = Hub();
    SetUnitState(UNITSTATE::JUMPING);
    JumpNextFixedUpdate = false;
    jumpInProgress = true;
    if (Rigidbody* body = hub ? hub->_rigidBody.get() : nullptr)
        if (!body->isKinematic()) {
            const Vector3 v = body->velocity();
            // Sets the upward speed instead of adding to it, and keeps the sideways motion. With
            // JumpForce 8, a factor of 1.5 from ForcedJump gives 12 m/s.
            body->SetVelocity(Vector3(v.x, JumpForce * factor, v.z));
        }
    if (hub && hub->animator) {
        hub->animator->SetBool("JumpInProgress", true);
        hub->animator->SetBool("Run", false);
        hub->animator->SetTrigger("JumpUp");
    }
    if (hub && hub->unitAnimator) hub->unitAnimator->ShowDustEffectJump();
    if (!jumpUpVoice.empty()) GlobalAudioPlayer::PlaySFXAtPosition(jumpUpVoice, transform()->position());
}

void PlayerShootingController::Land() {
    auto* hub = Hub();
    // Cleared first of all, so the next grounded step does not land again.
    jumpInProgress = false;
    SetUnitState(UNITSTATE::LAND);
    landTime = Time::time();
    if (hub && hub->animator) {
        hub->animator->SetFloat("MovementSpeed", 0.0f);
        hub->animator->SetFloat("MovementSpeedScaledToOne", 0.0f);
        hub->animator->SetBool("JumpInProgress", false);
        hub->animator->SetBool("JumpKickActive", false);
        hub->animator->SetBool("Falling", false);
    }
    if (hub && hub->unitAnimator) hub->unitAnimator->ShowDustEffectLand();
    GlobalAudioPlayer::PlaySFX("FootStep");
    if (!jumpLandVoice.empty()) GlobalAudioPlayer::PlaySFXAtPosition(jumpLandVoice, transform()->position());
}

namespace {
// The camera's right and forward axes flattened onto the ground.
void GroundAxes(Vector3& right, Vector3& forward) {
    // The world axes serve when there is no main camera.
    right = Vector3::right();
    forward = Vector3::forward();
    if (Transform* eye = MainCamera()) {
        right = eye->right();
        forward = eye->forward();
    }
    right.y = forward.y = 0.0f;
}
}  // namespace

void PlayerShootingController::MoveGrounded() {
    auto* hub = Hub();
    Animator* animator = hub ? hub->animator.get() : nullptr;
    if (State() == UNITSTATE::LAND) return;
    if (tempCameraStateToSet != CameraState::TPShootingSimpleCamera &&
        tempCameraStateToSet != CameraState::TPShootingAimCamera) {
        if (animator) animator->SetBool("Run", State() == UNITSTATE::RUN);
        return;
    }
    Rigidbody* body = hub ? hub->_rigidBody.get() : nullptr;
    if (body && inputDirection.magnitude() > 0.0f && !WallAhead()) {
        const float s = State() == UNITSTATE::RUN && !isAiming ? runSpeed : walkSpeed;
        Vector3 right, forward;
        GroundAxes(right, forward);
        Vector3 v = (right * inputDirection.x + forward * inputDirection.y) * s;
        // The horizontal part is replaced while the vertical speed is carried over with one step
        // of gravity, so moving does not cancel a fall.
        v.y = body->velocity().y + Physics::gravity().y * Time::fixedDeltaTime();
        if (!body->isKinematic()) body->SetVelocity(v);
        if (animator) {
            const float speed = body->velocity().magnitude();
            animator->SetFloat("MovementSpeed", speed);
            // A ratio to the chosen speed: 3 m/s at walkSpeed 3 gives 1. The test avoids dividing
            // by a speed of zero.
            animator->SetFloat("MovementSpeedScaledToOne", s > 0.0f ? speed / s : 0.0f);
            animator->SetBool("Run", true);
        }
        SetUnitState(UNITSTATE::RUN);
    } else {
        // With no input or a wall in the way, sideways motion stops at once and only the vertical
        // speed remains.
        if (body && !body->isKinematic())
            body->SetVelocity(
                Vector3(0, body->velocity().y + Physics::gravity().y * Time::fixedDeltaTime(), 0));
        if (animator) {
            animator->SetFloat("MovementSpeed", 0.0f);
            animator->SetFloat("MovementSpeedScaledToOne", 0.0f);
            animator->SetBool("Run", false);
        }
        SetUnitState(UNITSTATE::IDLE);
    }
}

void PlayerShootingController::MoveAirborne() {
    auto* hub = Hub();
    Rigidbody* body = hub ? hub->_rigidBody.get() : nullptr;
    if (!body) return;
    // A non-null body proves that hub is non-null here. The threshold of 0.1 starts the falling
    // animation just before the top of the jump.
    if (body->velocity().y < 0.1f && State() != UNITSTATE::KNOCKDOWN && hub->animator)
        hub->animator->SetBool("Falling", true);
    // Near a wall the velocity is left as it is, so the body keeps its momentum but cannot be
    // steered.
    if (WallAhead()) return;
    // Jump sets JUMPING, so a jump is steered at walkSpeed unless the state becomes RUN again in
    // the air.
    const float s = State() == UNITSTATE::RUN ? runSpeed : walkSpeed;
    Vector3 right, forward;
    GroundAxes(right, forward);
    Vector3 v = (right * inputDirection.x + forward * inputDirection.y) * s;
    v.y = body->velocity().y;
    if (!body->isKinematic()) body->SetVelocity(v);
}

// Running state such as isAiming, isDead and inputDirection is not registered here, only settings,
// interface references and three methods.
static Registrar reg([] {
    using P = PlayerShootingController;
    Class<P, Behaviour>("PlayerShootingController")
        .Field("walkSpeed", &P::walkSpeed)
        .Field("runSpeed", &P::runSpeed)
        .Field("JumpForce", &P::JumpForce)
        .Field("rotationSpeed", &P::rotationSpeed)
        .Field("jumpRotationSpeed", &P::jumpRotationSpeed)
        .Field("rotationSpeedInAim", &P::rotationSpeedInAim)
        .Field("lookAheadDistance", &P::lookAheadDistance)
        .Field("landRecoveryTime", &P::landRecoveryTime)
        .Field("CollisionLayer", &P::CollisionLayer)
        .Field("WallsLayer", &P::WallsLayer)
        .Field("jumpUpVoice", &P::jumpUpVoice)
        .Field("jumpLandVoice", &P::jumpLandVoice)
        .Field("layersToEnable", &P::layersToEnable)
        .Field("aimResetTime", &P::aimResetTime)
        .Field("horizontalAimSensitivity", &P::horizontalAimSensitivity)
        .Field("horizontalAimSensitivityText", &P::horizontalAimSensitivityText)
        .Field("rotationSpeedFromTouch", &P::rotationSpeedFromTouch)
        .Method("Death", &P::Death)
        .Method("CancelJump", &P::CancelJump)
        .Method("ForcedJump", &P::ForcedJump);
});

}  // namespace game
