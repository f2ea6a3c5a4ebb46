/*
 * Switches the player between the animated character and a limp body driven by physics, and back.
 * Going limp frees the bone bodies and turns off the animator, the capsule and the main body's
 * dynamics; standing up reverses this after moving the character to where its pelvis lies. A
 * vehicle hit also slows time, throws the pelvis and starts a timer that stands the player up,
 * while death cancels that timer and leaves the body down. The rest position of the pelvis, taken
 * on the way in, is needed on the way out, so the two halves must stay paired.
 */
#include "game/player/PlayerRagdollController.h"

#include "engine/animation/Animator.h"
#include "engine/core/Reflect.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/combat/damage/HealthSystem.h"
#include "game/combat/guns/PlayerShootingController.h"
#include "game/combat/melee/PlayerCombat.h"
#include "game/combat/melee/UnitAnimator.h"
#include "game/combat/melee/UnitState.h"
#include "game/core/camera/CM_CameraConfig.h"
#include "game/core/camera/CM_CameraController.h"
#include "game/core/state/GameObjectsContainer.h"
#include "game/core/state/PlayerCharacterScriptsContainer.h"
#include "game/core/time_audio/TimeManager.h"
#include "game/player/PlayerAdvanceController.h"
#include "game/player/PlayerMovement.h"
#include "game/player/WallClimbingController.h"
#include "game/ui/UIController.h"

namespace game {

PlayerCharacterScriptsContainer* PlayerRagdollController::Hub() const {
    if (auto* own = GetComponent<PlayerCharacterScriptsContainer>()) return own;
    return PlayerCharacterScriptsContainer::Instance();
}

// Either sign of death is enough: the health system's sent message or the movement's isDead flag.
// Without a hub the player counts as alive.
bool PlayerRagdollController::PlayerIsDead() const {
    auto* hub = Hub();
    if (!hub) return false;
    if (hub->healthSystem && hub->healthSystem->isDeathMessageSent) return true;
    return hub->playerMovement && hub->playerMovement->isDead;
}

// Applies a requested velocity once, in the physics step, then leaves the pelvis to the
// simulation. Repeating it would hold the body at constant speed instead of letting it fall.
void PlayerRagdollController::FixedUpdate() {
    if (!updateVelocity) return;
    if (pelvis) pelvis->SetVelocity(fixedVelocity);
    updateVelocity = false;
}

// Only stores the request. A second call before the next physics step replaces the first.
void PlayerRagdollController::SetVelocity(Vector3 velocity) {
    fixedVelocity = velocity;
    updateVelocity = true;
}

// May be called again while the body is already limp, as a second hit or death does. The rest
// position is recorded only on the first call, because by then the pelvis has left its place in
// the rig.
void PlayerRagdollController::EnableRagdoll() {
    // Where the pelvis sits in the standing rig, to put it back there when the character stands up.
    if (pelvis && !ragdollInProgress) pelvisRestLocalPosition_ = pelvis->transform()->localPosition();
    ragdollInProgress = true;
    // No controls while the body flies: the HUD gives them back when the player stands up.
    if (auto* hud = UIController::Instance()) hud->TurnControlPanelsCompletelyOff();
    auto* hub = Hub();
    if (hub && hub->unitState) hub->unitState->SetState(UNITSTATE::Ragdoll);
    for (auto& body : Rigidbodys)
        if (body) body->SetIsKinematic(false);
    for (auto& collider : Colliders)
        if (collider) collider->SetEnabled(true);
    if (!hub) return;
    // A running animator would write its pose over the bones and fight the physics.
    if (hub->animator) hub->animator->SetEnabled(false);
    // The standing capsule would otherwise collide with the loose bones inside it.
    if (hub->capsuleCollider) hub->capsuleCollider->SetEnabled(false);
    // Kinematic, the main body no longer falls, and PlayerMovement leaves its velocity alone.
    if (hub->_rigidBody) hub->_rigidBody->SetIsKinematic(true);
}

// The character's root stays behind while the bones fly, so the camera has to follow the pelvis to
// keep the body in view.
void PlayerRagdollController::CameraOnPelvis() {
    auto* cameras = CM_CameraController::Instance();
    if (!cameras || !pelvis) return;
    cameras->SetFollowTransform(pelvis->transform(), false);
    cameras->SetLookAtTransform(pelvis->transform(), true);
}

void PlayerRagdollController::EnableRagdoll(VehicleType /*vehicleType*/, Rigidbody* vehicleRigidBody,
                                            bool doAddForce) {
    // Both vehicle kinds throw the same way.
    EnableRagdoll();
    if (auto* time = TimeManager::Instance()) time->DoSlowmotion(5.0f);
    CameraOnPelvis();
    if (auto* cameras = CM_CameraController::Instance())
        cameras->SetCurrentCameraState(CameraState::TPSimpleCamera);
    if (doAddForce && vehicleRigidBody) {
        const Vector3 v = vehicleRigidBody->velocity();
        // The throw takes the vehicle's horizontal velocity times _forceMultiplyer and a fixed 1
        // upward, whatever the vehicle's own vertical speed. A vehicle at (10, -2, 5) with a
        // multiplier of 2 gives (20, 1, 10).
        SetVelocity(Vector3(v.x * _forceMultiplyer, 1.0f, v.z * _forceMultiplyer));
    }
    // A new throw restarts the wait: only the latest throw stands the player up.
    CancelRecovery();
    // A dead player gets no timer. One who dies during the wait is caught by the same test in
    // DisableRagdoll.
    if (!PlayerIsDead()) recovery_ = StartCoroutine(RecoverAfter(kRecoveryDelay));
}

Coroutine PlayerRagdollController::RecoverAfter(float seconds) {
    co_await WaitForSeconds(seconds);
    // Cleared before standing up, so that a later CancelRecovery does not try to stop a routine
    // that has already run out.
    recovery_ = {};
    DisableRagdoll();
}

void PlayerRagdollController::CancelRecovery() {
    if (recovery_) StopCoroutine(recovery_);
    recovery_ = {};
}

// The timer from an earlier vehicle hit is cancelled first, so it does not run on behind the final
// fall.
void PlayerRagdollController::EnableDeathFinalRagdoll() {
    CancelRecovery();
    EnableRagdoll();
    if (auto* time = TimeManager::Instance()) time->DoSlowmotion(5.0f);
    CameraOnPelvis();
}

void PlayerRagdollController::EnableRagdollEditor() { EnableDeathFinalRagdoll(); }

void PlayerRagdollController::DisableControls() {
    auto* hub = Hub();
    if (!hub) return;
    if (hub->playerMovement) hub->playerMovement->SetEnabled(false);
    if (hub->playerCombat) hub->playerCombat->SetEnabled(false);
    if (hub->wallClimbingController) hub->wallClimbingController->SetEnabled(false);
    if (hub->shootingController) hub->shootingController->SetEnabled(false);
}

// Does nothing for a dead player, who stays limp with ragdollInProgress still set. For a living
// one the order matters: place the root, freeze the bones, restore the main body, choose the
// get-up animation, then restart the animator.
void PlayerRagdollController::DisableRagdoll() {
    if (PlayerIsDead()) return;
    auto* hub = Hub();
    DisableControls();
    if (hub && hub->unitAnimator) hub->unitAnimator->SetAnimatorBool("Falling", false);
    if (pelvis) {
        Transform* bone = pelvis->transform();
        // The character stands up where its pelvis lies; the pelvis goes back to its place in the rig
        // (not to the root's origin, which would sink the body into the ground by the hip height).
        if ((bone->localPosition() - pelvisRestLocalPosition_).sqrMagnitude() >= 1e-10f) {
            // The root must move before the pelvis is reset, since the reset would lose the place
            // where the body lies. With a rest position of (0, 1, 0) and the pelvis at (5, 0.2, 3)
            // in the world, the root goes to (5, 0.2, 3) and the pelvis returns to local (0, 1,
            // 0).
            transform()->SetPosition(bone->position());
            bone->SetLocalPosition(pelvisRestLocalPosition_);
        }
    }
    // The bones are frozen and their colliders turned off before the capsule comes back, so the
    // two sets do not push each other apart.
    for (auto& body : Rigidbodys)
        if (body) body->SetIsKinematic(true);
    for (auto& collider : Colliders)
        if (collider) collider->SetEnabled(false);
    if (hub) {
        if (hub->capsuleCollider) hub->capsuleCollider->SetEnabled(true);
        if (hub->_rigidBody) hub->_rigidBody->SetIsKinematic(false);
        if (auto* objects = GameObjectsContainer::Instance())
            if (auto* record = objects->CurrentPlayer(); record && hub->cameraConfig)
                record->ChangeCurrentPlayer(hub->cameraConfig->follow.get(),
                                            CurrentPlayerStateEnum::TPCombatMode,
                                            hub->cameraConfig->lookAt.get());
        if (hub->playerAdvanceController) {
            hub->playerAdvanceController->DisableFlyingMode();
            hub->playerAdvanceController->DisableShootingMode();
        }
        if (pelvis && hub->unitAnimator) {
            // Picks the get-up animation from the way the pelvis faces. Pointing straight down
            // gives a dot product of 1 and index 1, straight up gives -1 and index 0; exactly
            // sideways counts as face down.
            const bool faceDown = Vector3::Dot(pelvis->transform()->forward(), Vector3::down()) >= 0.0f;
            hub->unitAnimator->SetAnimatorFloat("WakeFromRagdollIndex", faceDown ? 1.0f : 0.0f);
            hub->unitAnimator->SetAnimatorTrigger("WakeFromRagdoll");
        }
        // The animator restarts last, because the facing above has to be read from the fallen pose
        // before the rig is posed again.
        if (hub->animator) hub->animator->SetEnabled(true);
    }
    ragdollInProgress = false;
    if (auto* hud = UIController::Instance()) hud->TurnControlsPanelOnOff();
}

// Finishes the recovery by selecting the on-foot layers and leaving the Ragdoll state. That state
// is not in the default MovementStates, so PlayerMovement does not move the player until IDLE is
// set.
void PlayerRagdollController::EnableControls() {
    auto* hub = Hub();
    if (hub && hub->playerAdvanceController) hub->playerAdvanceController->DisableShootingMode();
    if (hub && hub->playerMovement) SetAnimatorLayer(hub->playerMovement->layersToEnable);
    if (hub && hub->unitState) hub->unitState->SetState(UNITSTATE::IDLE);
}

// Unlike the method of the same name in PlayerMovement, this turns root motion off and leaves
// stateToSetToAnimator as it is.
void PlayerRagdollController::SetAnimatorLayer(const std::vector<int>& layersToEnable) {
    auto* hub = Hub();
    PlayerAdvanceController* advance = hub ? hub->playerAdvanceController.get() : nullptr;
    if (!advance) return;
    advance->doApplyRootMotion = false;
    advance->layersToEnable = layersToEnable;
    advance->UpdateLayers();
}

// EnableRagdoll has two overloads, so the cast is needed to register the one without arguments.
static Registrar reg([] {
    using C = PlayerRagdollController;
    Class<C, Behaviour>("PlayerRagdollController")
        .Field("Rigidbodys", &C::Rigidbodys)
        .Field("Colliders", &C::Colliders)
        .Field("pelvis", &C::pelvis)
        .Field("_forceMultiplyer", &C::_forceMultiplyer)
        .Method("EnableRagdoll", static_cast<void (C::*)()>(&C::EnableRagdoll))
        .Method("EnableDeathFinalRagdoll", &C::EnableDeathFinalRagdoll)
        .Method("EnableRagdollEditor", &C::EnableRagdollEditor)
        .Method("DisableRagdoll", &C::DisableRagdoll)
        .Method("EnableControls", &C::EnableControls);
});

}  // namespace game
