/*
 * Switches the player between modes (on foot, shooting, climbing, flying, swimming) and handles
 * turning, web targets, bumps and death. The mode switches share one pattern: set the hub's
 * controllers, record the state, choose the camera, show the matching control panel and set root
 * motion. The physics step casts the ray that stores the web target, and the web-hit coroutines
 * act on it later. Update carries out requests left as flags once the unit is free, and LateUpdate
 * settles the animator layers. Much of the state lives in the hub and in shared singletons, so
 * steps test for null and skip what the scene lacks.
 */
#include "game/player/PlayerAdvanceController.h"

#include <algorithm>
#include <cmath>

#include "app/ReportHooks.h"
#include "engine/animation/Animator.h"
#include "engine/core/Reflect.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/ai/audio/GlobalAudioPlayer.h"
#include "game/ai/characters/AIAdvanceController.h"
#include "game/ai/enemies/EnemyManager.h"
#include "game/ai/population/CreateAI.h"
#include "game/combat/damage/HealthSystem.h"
#include "game/combat/guns/PlayerShootingController.h"
#include "game/combat/guns/WeaponSelector.h"
#include "game/combat/melee/PlayerCombat.h"
#include "game/combat/melee/UnitAnimator.h"
#include "game/combat/melee/UnitState.h"
#include "game/core/camera/CM_CameraConfig.h"
#include "game/core/camera/CM_CameraController.h"
#include "game/core/flow/SceneLoader.h"
#include "game/core/helpers/LumenDebugExtensions.h"
#include "game/core/saves/PlayerPrefsHandler.h"
#include "game/core/state/AICharacterScriptsContainer.h"
#include "game/core/state/GameObjectsContainer.h"
#include "game/core/state/GameStateController.h"
#include "game/core/state/PlayerCharacterScriptsContainer.h"
#include "game/core/state/UIObjectsContainer.h"
#include "game/core/time_audio/TimeManager.h"
#include "game/missions/LevelController.h"
#include "game/player/EmotsController.h"
#include "game/player/Grappling.h"
#include "game/player/PlayerFlyingController.h"
#include "game/player/PlayerMovement.h"
#include "game/player/PlayerRagdollController.h"
#include "game/player/PlayerSwimmingController.h"
#include "game/player/WallClimbingController.h"
#include "game/services/GameAnalyticsController.h"

namespace game {

namespace {

bool Contains(const std::vector<UNITSTATE>& states, UNITSTATE s) {
    return std::find(states.begin(), states.end(), s) != states.end();
}

void SetWebButtonColor(Color c) {
    if (auto* ui = UIObjectsContainer::Instance())
        for (auto& image : ui->throwWebButtons)
            if (image) image->color = c;
}

void SetState(CurrentPlayerStateEnum state) {
    if (auto* objects = GameObjectsContainer::Instance())
        if (auto* record = objects->CurrentPlayer()) record->SetState(state);
}

// Without a container or a player record the answer is TPCombatMode, so callers such as LateUpdate
// treat an unrecorded player as being on foot.
CurrentPlayerStateEnum CurrentState() {
    if (auto* objects = GameObjectsContainer::Instance())
        if (auto* record = objects->CurrentPlayer()) return record->State();
    return CurrentPlayerStateEnum::TPCombatMode;
}

// The yaw-only part of a rotation: the rotation about the vertical axis that turns forward the same way.
Quaternion YawOnly(Quaternion q) {
    Vector3 f = q * Vector3::forward();
    f.y = 0.0f;
    // A forward that points straight up or down has no heading left once y is cleared, and
    // normalizing it would divide by nearly zero. Identity, facing world forward, is returned
    // instead. Otherwise a forward of (0, -0.8, 0.6) becomes (0, 0, 0.6) and then (0, 0, 1): the
    // downward pitch is gone and the heading stays.
    if (f.sqrMagnitude() <= 1e-10f) return Quaternion::identity();
    return Quaternion::LookRotation(f.normalized(), Vector3::up());
}

// Gives exactly zero for vectors of 1e-5 or shorter, which lets the turning methods compare the
// result with Vector3::zero() and lets the pull fall back to a purely upward push.
Vector3 SafeNormalized(Vector3 v) { return v.magnitude() > 1e-5f ? v.normalized() : Vector3::zero(); }

}  // namespace

// The hub on this object wins over the global instance, so a character with its own hub works on
// itself even while another one is current. Nothing is cached here: every call looks it up again,
// and callers must expect null.
PlayerCharacterScriptsContainer* PlayerAdvanceController::Hub() const {
    if (auto* own = GetComponent<PlayerCharacterScriptsContainer>()) return own;
    return PlayerCharacterScriptsContainer::Instance();
}

// Looked up on first use and then kept in _unitAnimator. While the hub has none, the reference
// stays empty and each call tries again.
UnitAnimator* PlayerAdvanceController::UnitAnimatorInstance() {
    if (!_unitAnimator)
        if (auto* hub = Hub()) _unitAnimator = hub->unitAnimator;
    return _unitAnimator.get();
}

// Prefers the body the hub names and falls back to the one on this object. The result is cached,
// so changing the hub's _rigidBody later has no effect here while the cached reference still
// holds.
Rigidbody* PlayerAdvanceController::rb() {
    if (!_rb) {
        if (auto* hub = Hub()) _rb = hub->_rigidBody;
        if (!_rb) _rb = GetComponent<Rigidbody>();
    }
    return _rb.get();
}

// ---- modes ----

namespace {

// The HUD's controls for the player's state: every control panel hidden, then the state's own shown.
void ShowControlsPanelForState(CurrentPlayerStateEnum state) {
    auto* ui = UIObjectsContainer::Instance();
    if (!ui) return;
    // The list holds the addresses of the UI container's references, so an unassigned panel can be
    // tested and skipped below. A new mode panel must be added here as well as to the switch, or
    // it stays visible after the mode ends.
    Ref<GameObject>* panels[] = {&ui->vehicleControls,
                                 &ui->tpsControlsPanel,
                                 &ui->wallClimbingControlsPanel,
                                 &ui->shootingControlsPanel,
                                 &ui->flyingControlsPanel,
                                 &ui->swimmingControlsPanel,
                                 &ui->helicopterFlyingControlsPanel,
                                 &ui->horseRiddingControlsPanel,
                                 &ui->torvoSpecificButtons};
    // Hiding everything first means the previous mode need not be known, and at most one of these
    // panels is on afterwards. The torvoSpecificButtons panel is hidden with the others and has no
    // case that shows it again.
    for (Ref<GameObject>* panel : panels)
        if (*panel) (*panel)->SetActive(false);
    Ref<GameObject>* shown = nullptr;
    switch (state) {
        case CurrentPlayerStateEnum::TPCombatMode:
            shown = &ui->tpsControlsPanel;
            break;
        case CurrentPlayerStateEnum::TPShootingMode:
            shown = &ui->shootingControlsPanel;
            break;
        case CurrentPlayerStateEnum::Driving:
            shown = &ui->vehicleControls;
            break;
        case CurrentPlayerStateEnum::Flying:
            shown = &ui->flyingControlsPanel;
            break;
        case CurrentPlayerStateEnum::WallClimbing:
            shown = &ui->wallClimbingControlsPanel;
            break;
        case CurrentPlayerStateEnum::CopterFlying:
            shown = &ui->helicopterFlyingControlsPanel;
            break;
        case CurrentPlayerStateEnum::HorseRidding:
            shown = &ui->horseRiddingControlsPanel;
            break;
        case CurrentPlayerStateEnum::Swimming:
            shown = &ui->swimmingControlsPanel;
            break;
        case CurrentPlayerStateEnum::None:
            break;
    }
    if (shown && *shown) (*shown)->SetActive(true);
}

// The camera follows and looks where the character's camera config says.
void ResetFollow(PlayerCharacterScriptsContainer* hub, CM_CameraController* cameras) {
    // Accepts null for either argument, so mode switches can call it before they test the camera
    // controller themselves.
    if (!hub || !hub->cameraConfig || !cameras) return;
    cameras->SetFollowTransform(hub->cameraConfig->follow.get(), false);
    cameras->SetLookAtTransform(hub->cameraConfig->lookAt.get(), true);
}

// The gun in hand is hidden (or shown again) by the weapon selector a moment later.
void HideWeapons(PlayerCharacterScriptsContainer* hub, bool hide) {
    if (hub && hub->weaponSelector) hub->weaponSelector->hideweapons = hide;
}

}  // namespace

// Works from any mode because it undoes what the others set: gravity, the controllers, the
// animator's flags and the jet pack. With clearGun the stored gun selection becomes -1 first;
// without it the selection survives the switch to on foot.
void PlayerAdvanceController::EnterGroundMode(bool clearGun) {
    if (clearGun) PlayerPrefsHandler::SetCurrentSelectedGun(-1);
    auto* hub = Hub();
    if (hub) {
        // On foot from any mode: no flying or swimming left running underneath.
        if (hub->playerFlyingController && hub->playerFlyingController->enabled()) {
            hub->playerFlyingController->SetEnabled(false);
            ShowControlsPanelForState(CurrentPlayerStateEnum::TPCombatMode);
        }
        if (hub->playerSwimmingController && hub->playerSwimmingController->enabled()) {
            hub->playerSwimmingController->SetEnabled(false);
            ShowControlsPanelForState(CurrentPlayerStateEnum::TPCombatMode);
        }
        // Flying, swimming and climbing all turn gravity off; without this line a player coming
        // from one of them would stay weightless on foot.
        if (hub->_rigidBody) hub->_rigidBody->useGravity = true;
        if (hub->playerCombat) hub->playerCombat->SetEnabled(true);
        if (hub->playerMovement) hub->playerMovement->SetEnabled(true);
        if (hub->shootingController) hub->shootingController->SetEnabled(false);
        if (hub->wallClimbingController) hub->wallClimbingController->SetEnabled(false);
        HideWeapons(hub, true);
        if (hub->animator) {
            hub->animator->SetBool("IsFlying", false);
            hub->animator->SetBool("IsSwimming", false);
        }
        if (hub->jetPackGameobject) hub->jetPackGameobject->SetActive(false);
    }
    SetState(CurrentPlayerStateEnum::TPCombatMode);
    if (auto* cameras = CM_CameraController::Instance()) {
        ResetFollow(hub, cameras);
        cameras->SetCurrentCameraState(CameraState::TPSimpleCamera);
    }
    ShowControlsPanelForState(CurrentPlayerStateEnum::TPCombatMode);
    SetApplyRootMotion(true);
}

// Stops fighting and walking and hands control to the shooting controller. Unlike EnterGroundMode
// it does not end flying or swimming and does not restore gravity, so those must have been left
// beforehand. Without a hub the error is logged, but the recorded state, the camera and the panel
// still change.
void PlayerAdvanceController::EnableShootingMode() {
    auto* hub = Hub();
    if (hub) {
        if (hub->playerCombat) hub->playerCombat->SetEnabled(false);
        if (hub->playerMovement) hub->playerMovement->PreDisable();
        if (hub->shootingController) hub->shootingController->SetEnabled(true);
        HideWeapons(hub, false);
    } else {
        Log::Error(this, "playerCharacterScriptsContainer is Null");
    }
    SetState(CurrentPlayerStateEnum::TPShootingMode);
    if (auto* cameras = CM_CameraController::Instance())
        cameras->SetCurrentCameraState(CameraState::TPShootingSimpleCamera);
    ShowControlsPanelForState(CurrentPlayerStateEnum::TPShootingMode);
    // Root motion is off in shooting and flying, so animation clips do not move the character
    // there; the modes on foot, on walls and in water turn it back on.
    if (hub) SetApplyRootMotion(false);
}

// Leaving shooting is the full return to on foot, and it also drops the stored gun selection.
// DisableSwimmingMode ends through here too, so coming out of the water clears the selection as
// well.
void PlayerAdvanceController::DisableShootingMode() { EnterGroundMode(true); }
// ---- wall climbing and what follows a web hit ----

void PlayerAdvanceController::EnableClimbingMode() {
    auto* hub = Hub();
    if (hub) {
        if (hub->playerCombat) hub->playerCombat->SetEnabled(false);
        if (hub->playerMovement) hub->playerMovement->PreDisable();
        if (hub->shootingController) hub->shootingController->SetEnabled(false);
        if (hub->wallClimbingController) hub->wallClimbingController->SetEnabled(true);
        HideWeapons(hub, true);
        SetApplyRootMotion(true);
    } else {
        Log::Error(this, "playerCharacterScriptsContainer is Null");
    }
    SetState(CurrentPlayerStateEnum::WallClimbing);
    if (auto* cameras = CM_CameraController::Instance())
        cameras->SetCurrentCameraState(CameraState::TPWallClimbing);
    ShowControlsPanelForState(CurrentPlayerStateEnum::WallClimbing);
    if (hub) {
        SetApplyRootMotion(true);
        // With gravity on, the body would be pulled down the wall while climbing.
        // DisableClimbingMode, or any later EnterGroundMode, turns it on again.
        if (hub->_rigidBody) hub->_rigidBody->useGravity = false;
    }
}

// Returns to on foot without touching the stored gun selection, which EnterGroundMode(true) would
// clear. It also puts the unit state back to IDLE, so that WebHittedToWall does not take the
// player for still climbing at the next wall hit.
void PlayerAdvanceController::DisableClimbingMode() {
    auto* hub = Hub();
    if (hub) {
        if (hub->playerCombat) hub->playerCombat->SetEnabled(true);
        if (hub->playerMovement) hub->playerMovement->SetEnabled(true);
        if (hub->shootingController) hub->shootingController->SetEnabled(false);
        if (hub->wallClimbingController) hub->wallClimbingController->SetEnabled(false);
        HideWeapons(hub, true);
    } else {
        Log::Error(this, "playerCharacterScriptsContainer is Null");
    }
    SetState(CurrentPlayerStateEnum::TPCombatMode);
    if (auto* cameras = CM_CameraController::Instance()) {
        ResetFollow(hub, cameras);
        cameras->SetCurrentCameraState(CameraState::TPSimpleCamera);
    }
    ShowControlsPanelForState(CurrentPlayerStateEnum::TPCombatMode);
    if (hub) {
        if (hub->unitState) hub->unitState->SetState(UNITSTATE::IDLE);
        SetApplyRootMotion(true);
        if (hub->_rigidBody) hub->_rigidBody->useGravity = true;
    }
}

void PlayerAdvanceController::WebHittedToWall() {
    // The lambda captures nothing and takes self as a parameter on purpose. Coroutine parameters
    // are copied into the coroutine's frame, while captures would live in the temporary lambda,
    // which is gone after this statement and before the first wait ends.
    StartCoroutine([](Ref<PlayerAdvanceController> self) -> Coroutine {
        co_await WaitForSeconds(0.15f);
        // The object can be destroyed during a wait, so the reference is tested again after it,
        // before any member is touched.
        if (!self) co_return;
        if (UnitAnimator* unit = self->UnitAnimatorInstance()) unit->SetAnimatorTrigger("IsWebHittedWall");
        auto* hub = self->Hub();
        // A player already in the Climbing state keeps the running mode; only the animator trigger
        // above is repeated. Otherwise climbing starts 0.15 s after the hit.
        const bool climbing = hub && hub->unitState && hub->unitState->currentState == UNITSTATE::Climbing;
        if (!climbing) self->EnableClimbingMode();
    }(Ref<PlayerAdvanceController>(this)));
}

// Pulls the hit object towards the player in timed steps: the animation trigger after 0.15 s, the
// target and direction read at about 0.65 s, three small pushes and a large one over successive
// frames, and the rope taken down 0.15 s later. The target is whatever currentlyHittedTransform
// holds at 0.65 s, not necessarily what it held at the call.
void PlayerAdvanceController::WebHittedToDrageable() {
    StartCoroutine([](Ref<PlayerAdvanceController> self) -> Coroutine {
        co_await WaitForSeconds(0.15f);
        if (!self) co_return;
        if (UnitAnimator* unit = self->UnitAnimatorInstance()) unit->SetAnimatorTrigger("IsWebHittedObject");
        co_await WaitForSeconds(0.5f);
        if (!self) co_return;
        auto* hub = self->Hub();
        Grappling* rope = hub ? hub->grapplingComponent.get() : nullptr;
        Transform* target = self->currentlyHittedTransform.get();
        // Points from the target to the player. With the player at the origin and the target at
        // (0, 0, 10) it is (0, 0, -1), which makes the default final push (0, 5, -30). A missing
        // target, or one at the player's own position, gives zero.
        const Vector3 direction =
            target ? SafeNormalized(self->transform()->position() - target->position()) : Vector3::zero();
        self->rigidbodyOfHittedDragable = target ? target->GetComponent<Rigidbody>() : nullptr;
        // The body must sit on the hit object itself, not on a parent. Without one nothing can be
        // pulled, so the rope comes down now; otherwise it would stay out, since the take-down at
        // the end is not reached.
        if (!self->rigidbodyOfHittedDragable) {
            if (rope) rope->StopGrapple();
            co_return;
        }
        Vector3 small = direction * 5.0f + Vector3(0, 2, 0);
        // The pushes add up. By default that is 3 x 5 + 30 = 45 m/s towards the player and 3 x 2 +
        // 5 = 11 m/s upwards, before gravity, drag and contacts take their share.
        Vector3 finalPush = direction * 30.0f + Vector3(0, 5, 0);
        if (target->CompareTag(PlayerPrefsHandler::enemyTagString)) {
            // The enemy goes limp (its hub wakes it again ten seconds later) and is pulled by its pelvis.
            auto* enemy = target->GetComponentInParent<AICharacterScriptsContainer>();
            if (enemy && enemy->aIAdvanceController) enemy->aIAdvanceController->DisableRagdollComplete(true);
            // If the pelvis is missing or has no body, the body found on the hit object stays the
            // one that is pulled.
            if (enemy && enemy->pelvisTransform)
                if (auto* pelvis = enemy->pelvisTransform->GetComponent<Rigidbody>())
                    self->rigidbodyOfHittedDragable = pelvis;
            // Far stronger than for other targets: 3 x 10 + 150 = 180 m/s towards the player and 3
            // x 5 + 30 = 45 m/s upwards in total.
            small = direction * 10.0f + Vector3(0, 5, 0);
            finalPush = direction * 150.0f + Vector3(0, 30, 0);
        } else if (target->CompareTag(PlayerPrefsHandler::vehicleTagString)) {
            // A bike would crash here; the bike controller has no crash step yet.
            small = direction * 5.0f + Vector3(0, 2, 0);
            finalPush = direction * 50.0f + Vector3(0, 5, 0);
        }
        // Capturing self by reference is valid across the waits because self lives in the
        // coroutine's frame, as this lambda does. Both self and the body are tested at each push,
        // since either can be destroyed between two frames.
        auto push = [&self](Vector3 v) {
            Rigidbody* body = self ? self->rigidbodyOfHittedDragable.get() : nullptr;
            // VelocityChange ignores mass, so a heavy vehicle and a light crate gain the speed
            // given by the vector alike.
            if (body) body->AddForce(v, ForceMode::VelocityChange);
        };
        push(small);
        co_await WaitForEndOfFrame();
        push(small);
        co_await WaitForEndOfFrame();
        push(small);
        co_await WaitForEndOfFrame();
        push(finalPush);
        co_await WaitForSeconds(0.15f);
        if (!self) co_return;
        // The hub and the rope are fetched again, because the raw pointers read before the waits
        // may no longer be valid.
        if (auto* h = self->Hub())
            if (h->grapplingComponent) h->grapplingComponent->StopGrapple();
    }(Ref<PlayerAdvanceController>(this)));
}

// ---- flying and swimming ----

void PlayerAdvanceController::EnableFlyingMode() {
    auto* hub = Hub();
    if (!hub) Log::Error(this, "playerCharacterScriptsContainer is Null");
    if (hub) {
        if (hub->_rigidBody) hub->_rigidBody->useGravity = false;
        if (hub->playerCombat) hub->playerCombat->SetEnabled(false);
        if (hub->playerMovement) hub->playerMovement->PreDisable();
        if (hub->shootingController) hub->shootingController->SetEnabled(false);
        if (hub->playerFlyingController) hub->playerFlyingController->SetEnabled(true);
        HideWeapons(hub, true);
    }
    SetState(CurrentPlayerStateEnum::Flying);
    if (auto* cameras = CM_CameraController::Instance())
        cameras->SetCurrentCameraState(CameraState::TPFlyingCamera);
    ShowControlsPanelForState(CurrentPlayerStateEnum::Flying);
    if (hub) {
        SetApplyRootMotion(false);
        if (hub->jetPackGameobject) hub->jetPackGameobject->SetActive(true);
    }
}

// The counterpart of EnableFlyingMode. Like DisableClimbingMode it keeps the stored gun selection,
// and it clears the animator's IsFlying flag so that the flying animation can end.
void PlayerAdvanceController::DisableFlyingMode() {
    auto* hub = Hub();
    if (hub) {
        if (hub->_rigidBody) hub->_rigidBody->useGravity = true;
        if (hub->playerFlyingController) hub->playerFlyingController->SetEnabled(false);
        if (hub->playerCombat) hub->playerCombat->SetEnabled(true);
        if (hub->playerMovement) hub->playerMovement->SetEnabled(true);
        if (hub->shootingController) hub->shootingController->SetEnabled(false);
        if (hub->animator) hub->animator->SetBool("IsFlying", false);
        HideWeapons(hub, true);
    }
    SetState(CurrentPlayerStateEnum::TPCombatMode);
    auto* cameras = CM_CameraController::Instance();
    ResetFollow(hub, cameras);
    if (cameras) cameras->SetCurrentCameraState(CameraState::TPSimpleCamera);
    ShowControlsPanelForState(CurrentPlayerStateEnum::TPCombatMode);
    if (hub) {
        SetApplyRootMotion(true);
        if (hub->jetPackGameobject) hub->jetPackGameobject->SetActive(false);
    }
}

// Can be entered straight from the air, so it also ends flying: the controller, the IsFlying flag
// and the jet pack all go off. Gravity is off as in flying, but root motion is on.
void PlayerAdvanceController::EnableSwimmingMode() {
    auto* hub = Hub();
    if (hub) {
        if (hub->_rigidBody) hub->_rigidBody->useGravity = false;
        if (hub->playerFlyingController) hub->playerFlyingController->SetEnabled(false);
        if (hub->playerCombat) hub->playerCombat->SetEnabled(false);
        if (hub->playerMovement) hub->playerMovement->SetEnabled(false);  // no glide to end in the water
        if (hub->shootingController) hub->shootingController->SetEnabled(false);
        if (hub->playerSwimmingController) hub->playerSwimmingController->SetEnabled(true);
        HideWeapons(hub, true);
        if (hub->animator) hub->animator->SetBool("IsFlying", false);
    }
    SetState(CurrentPlayerStateEnum::Swimming);
    auto* cameras = CM_CameraController::Instance();
    ResetFollow(hub, cameras);
    if (cameras) cameras->SetCurrentCameraState(CameraState::Swimming);
    ShowControlsPanelForState(CurrentPlayerStateEnum::Swimming);
    if (hub) {
        SetApplyRootMotion(true);
        if (hub->jetPackGameobject) hub->jetPackGameobject->SetActive(false);
    }
}

// Undoes only what belongs to swimming and leaves the rest to DisableShootingMode, which runs
// EnterGroundMode(true). The swimming controller is switched off first, so EnterGroundMode finds
// it disabled and passes over its own swimming step.
void PlayerAdvanceController::DisableSwimmingMode() {
    if (auto* hub = Hub()) {
        if (hub->_rigidBody) hub->_rigidBody->useGravity = true;
        if (hub->animator) hub->animator->SetBool("IsSwimming", false);
        if (hub->playerSwimmingController) hub->playerSwimmingController->SetEnabled(false);
    }
    ShowControlsPanelForState(CurrentPlayerStateEnum::TPCombatMode);
    DisableShootingMode();
}

void PlayerAdvanceController::SetApplyRootMotion(bool value) {
    if (auto* hub = Hub())
        if (hub->animator) hub->animator->applyRootMotion = value;
}

// ---- turning ----

void PlayerAdvanceController::SetRotation(Quaternion q) {
    // The body's rotation when there is one, so the physics step keeps it.
    if (Rigidbody* body = rb())
        body->SetRotation(q);
    else
        transform()->SetRotation(q);
}

// Turns the character about the vertical axis only, at once when forced and otherwise by part of
// the remaining angle per call. The part is based on the fixed time step, so the turn rate is
// right only when this is called once per physics step.
void PlayerAdvanceController::TurnToTargetDirection(Vector3 targetDirection, bool doForcefully,
                                                    float turnSpeed) {
    const Vector3 d = SafeNormalized(targetDirection);
    // LookRotation needs a direction, so a zero one stands for world forward here; it does not
    // mean keeping the present heading.
    const Quaternion look =
        d == Vector3::zero() ? Quaternion::identity() : Quaternion::LookRotation(d, Vector3::up());
    const Quaternion current = transform()->rotation();
    // With turnSpeed 10 and a 0.02 s step the share is 10 x 3 x 0.02 = 0.6, so a 90 degree turn
    // covers 54 degrees in the first call and 21.6 in the second. The cap at 1 prevents turning
    // past the target at high speeds.
    const Quaternion next =
        doForcefully
            ? look
            : Quaternion::Slerp(current, look, std::min(1.0f, turnSpeed * 3.0f * Time::fixedDeltaTime()));
    // Pitch and roll dropped by rebuilding the rotation from its heading, so it stays a unit rotation.
    SetRotation(YawOnly(next));
}

void PlayerAdvanceController::TurnToTargetDirection(Transform* target, bool doForcefully, float turnSpeed) {
    if (!target) return;
    // A height difference may stay in the direction, since the turn drops pitch at the end.
    TurnToTargetDirection(target->position() - transform()->position(), doForcefully, turnSpeed);
}

void PlayerAdvanceController::TurnTowardsCameraDirection(bool doForcefully, float turnSpeed) {
    auto* cameras = CM_CameraController::Instance();
    if (!cameras || !cameras->cameraForwardTransformWithOffset) return;
    TurnToTargetDirection(cameras->cameraForwardTransformWithOffset->forward(), doForcefully, turnSpeed);
}

// Faces the way the body moves, always by easing. The threshold is compared with the squared
// horizontal speed, so a threshold of 10 needs a little over 3.16 m/s. Vertical speed does not
// count, which keeps a straight fall or jump from turning the character.
void PlayerAdvanceController::TurnToRigidBodyDirection(float threshold, bool /*doForcefully*/,
                                                       float turnSpeed) {
    Rigidbody* body = rb();
    if (!body) return;
    const Vector3 v = body->velocity();
    if (threshold < v.x * v.x + v.z * v.z) TurnToTargetDirection(v, false, turnSpeed);
}

// Eases like TurnToTargetDirection, but skips the yaw-only step, so the body also pitches up or
// down towards the direction of flight.
void PlayerAdvanceController::TurnToTargetDirectionFlying(Vector3 targetDirection, bool doForcefully,
                                                          float turnSpeed) {
    const Vector3 d = SafeNormalized(targetDirection);
    const Quaternion look =
        d == Vector3::zero() ? Quaternion::identity() : Quaternion::LookRotation(d, Vector3::up());
    const Quaternion current = transform()->rotation();
    SetRotation(doForcefully ? look
                             : Quaternion::Slerp(current, look,
                                                 std::min(1.0f, turnSpeed * 3.0f * Time::fixedDeltaTime())));
}

void PlayerAdvanceController::TurnToRigidBodyDirectionFlying(float threshold, bool doForcefully,
                                                             float turnSpeed) {
    Rigidbody* body = rb();
    if (!body) return;
    const Vector3 v = body->velocity();
    // The test looks at horizontal speed only, yet the full velocity is passed on, so climbing or
    // diving tilts the body once it also moves sideways fast enough.
    if (threshold < v.x * v.x + v.z * v.z) TurnToTargetDirectionFlying(v, doForcefully, turnSpeed);
}

// ---- death ----

void PlayerAdvanceController::Death(bool /*isDamageByPlayer*/) {
    // A death in a story level fails its running task.
    if (auto* level = FindObjectOfType<LevelController>(); level && !level->isGenericLevel)
        if (auto* analytics = GameAnalyticsController::Instance())
            analytics->LevelFailEvent(PlayerPrefsHandler::CurrentLevel(), 0, level->currentTaskIndex);
    // Every way of dying (on foot, flying, swimming) ends here: the enemies stop fighting a dead player.
    EnemyManager::PlayerHasDied();
    if (auto* time = TimeManager::Instance()) time->targetFrameRateAfterSlowMotion = 0.25f;
    if (auto* ui = UIObjectsContainer::Instance())
        if (ui->playerDeathWastedPanel) ui->playerDeathWastedPanel->SetActive(true);
    if (auto* hub = Hub()) {
        if (hub->playerMovement) hub->playerMovement->Death();
        if (hub->playerCombat) hub->playerCombat->Death();  // the death pose; fighting input stops
        if (hub->playerRagdollController) hub->playerRagdollController->CancelRecovery();
        // Killed in the air: the body drops as the final ragdoll.
        if (hub->playerFlyingController && hub->playerFlyingController->isActiveAndEnabled()) {
            // Detached with its world pose kept, so the falling body no longer follows whatever it
            // was attached to.
            transform()->SetParent(nullptr, true);
            hub->playerFlyingController->Death();
            if (hub->playerRagdollController) hub->playerRagdollController->EnableDeathFinalRagdoll();
        }
    }
    // The wait counts real seconds, so a slowed game clock does not stretch it. Afterwards the
    // GamePlay scene is loaded again, which is what ends the death state.
    StartCoroutine([](Ref<PlayerAdvanceController> self) -> Coroutine {
        co_await WaitForSecondsRealtime(5.0f);
        auto* objects = GameObjectsContainer::Instance();
        if (objects && objects->sceneLoader)
            objects->sceneLoader->LoadScene("GamePlay");
        else
            Log::Warning(self.get(), "the player died but there is no scene loader to restart the level");
    }(Ref<PlayerAdvanceController>(this)));
}

// ---- engine steps ----

void PlayerAdvanceController::WebTargetRay() {
    // Set again below only when this step's ray lands on a target the web accepts (the aim mark reads it).
    webTargetInSight = false;
    auto* state = GameStateController::Instance();
    if (!state) return;
    // No web for one second after climbing stops: with a stop at 12.0 s the first step at or after
    // 13.0 s may aim again. This keeps the player from being thrown straight back onto the wall
    // just left.
    if (Time::time() < state->lastClimbingStopTime + 1.0f) {
        SetWebButtonColor(Color(1, 0, 0, 1));
        state->canShootWeb = false;
        return;
    }
    if (state->isGoingIntoWater && CurrentState() != CurrentPlayerStateEnum::Swimming)
        state->isGoingIntoWater = false;

    auto* cameras = CM_CameraController::Instance();
    Camera* camera = cameras ? cameras->mainCamera.get() : nullptr;
    if (!camera) return;
    auto* hub = Hub();
    Grappling* grappling = hub ? hub->grapplingComponent.get() : nullptr;
    // A character without a rope component still gets a ray, with the default length and layers,
    // so the button colour works for it too.
    const float length = grappling ? grappling->maxGrappleDistance : Grappling::kDefaultMaxGrappleDistance;
    const int layers = grappling ? grappling->whatIsGrappleable : Physics::DefaultRaycastLayers;
    Transform* eye = camera->transform();
    RaycastHit result;
    // Trigger volumes (water, pick-up zones, route nodes) are invisible: the web passes through them.
    if (!Physics::Raycast(eye->position(), eye->forward(), result, length, layers,
                          QueryTriggerInteraction::Ignore))
        return;
    // Holds the latest hit of any kind, including refused ones. The fields set at the end change
    // only for accepted targets, so the two can describe different objects.
    hit = result;
    GameObject* object = result.collider ? result.collider->gameObject() : nullptr;
    if (!object) return;
    if (object->CompareTag("Wall")) {
        // The Wall tag alone is not enough: the surface normal at the hit point must also pass the
        // climbing controller's check, so one wall can be accepted in one place and refused in
        // another.
        if (!WallClimbingController::CheckNormals(result.normal)) {
            SetWebButtonColor(Color(1, 0, 0, 1));
            state->canShootWeb = false;
            return;
        }
        SetWebButtonColor(Color(1, 1, 1, 1));
    } else if (object->CompareTag("Vehicle") || object->CompareTag("Enemy")) {
        SetWebButtonColor(Color(0, 1, 0, 1));
    } else if (object->CompareTag("Drageable")) {
        SetWebButtonColor(Color(0, 1, 1, 1));
    } else {
        SetWebButtonColor(Color(1, 0, 0, 1));
        state->canShootWeb = false;
        return;
    }
    // Written together, so that transform, normal and point describe the same hit when the web-hit
    // steps read them.
    currentlyHittedTransform = object->transform();
    hittedNormal = result.normal;
    hittedPosition = result.point;
    state->canShootWeb = true;
    webTargetInSight = true;
}

void PlayerAdvanceController::FixedUpdate() { WebTargetRay(); }

// Each request flag stays set until the unit is in a free state, so a request made during an
// attack waits instead of being lost. The flag is cleared and its button enabled again even when
// the component that would do the work is missing, so a button cannot stay locked for that reason.
void PlayerAdvanceController::Update() {
    auto* hub = Hub();
    if (!hub || !hub->unitState) return;
    HealthSystem* health = hub->healthSystem.get();
    static const std::vector<UNITSTATE> kFree{UNITSTATE::IDLE, UNITSTATE::WALK, UNITSTATE::RUN};
    // The health system's own list decides what counts as free; the idle, walk and run list is
    // only the fallback for a character without one.
    const std::vector<UNITSTATE>& free = health ? health->PlayerHealthRefillStates : kFree;
    // Reads the state anew for each request. If one action moves the unit out of the free states,
    // the requests after it wait for a later frame.
    auto isFree = [&] { return Contains(free, hub->unitState->currentState); };
    auto* ui = UIObjectsContainer::Instance();
    // Takes a pointer to a member, so the null tests for the UI container and for the button are
    // written once for all requests.
    auto buttonOn = [&](Ref<Button> UIObjectsContainer::*button) {
        if (ui && (ui->*button)) (ui->*button)->interactable = true;
    };
    EmotsController* emotes = hub->emotsController.get();
    if (doHealthRefillOnNextUpdate && isFree()) {
        if (health) health->HealthRefillCallBack();
        doHealthRefillOnNextUpdate = false;
        buttonOn(&UIObjectsContainer::healthRefillButton);
    }
    if (doUrinateOnNextUpdate && isFree()) {
        if (emotes) emotes->StartPeeing();
        doUrinateOnNextUpdate = false;
        buttonOn(&UIObjectsContainer::urinateButton);
    }
    if (doThrowCashOnNextUpdate && isFree()) {
        if (emotes) emotes->ThrowCash();
        doThrowCashOnNextUpdate = false;
        buttonOn(&UIObjectsContainer::throwCashButton);
    }
    if (doShoutOnNextUpdate && isFree()) {
        if (emotes) emotes->ShoutOut();
        doShoutOnNextUpdate = false;
        buttonOn(&UIObjectsContainer::shoutButton);
    }
    if (doPlayEmotOnNextUpdate && isFree()) {
        if (emotes) emotes->PlayCustomEmots();
        doPlayEmotOnNextUpdate = false;
    }
}

// Applies the wanted layers, animator state and root motion once, then does nothing while
// layerWeightSetted is true. After changing layersToEnable, stateToSetToAnimator or
// doApplyRootMotion, the flag must be cleared, or the change is not applied.
void PlayerAdvanceController::AnimationLayerSetter(const std::vector<int>& layers) {
    if (layerWeightSetted) return;
    layerWeightSetted = true;
    SetApplyRootMotion(doApplyRootMotion);
    auto* hub = Hub();
    if (UnitAnimator* unit = UnitAnimatorInstance())
        unit->SetAnimatorInt("PlayerState", static_cast<int>(stateToSetToAnimator));
    Animator* animator = hub ? hub->animator.get() : nullptr;
    if (!animator) return;
    // The smaller of the two counts keeps the index inside the layers the animator really has. The
    // loop starts at 1, since layer 0 is the base layer and its weight is left alone.
    const int count = std::min(hub->totalNumberOfAnimatorLayers, animator->layerCount());
    for (int i = 1; i < count; ++i) {
        if (std::find(layers.begin(), layers.end(), i) != layers.end()) {
            animator->SetLayerWeight(i, 1.0f);
        } else if (animator->GetLayerWeight(i) != 0.0f) {
            animator->SetLayerWeight(i, 0.0f);
            // Clearing the flag asks for another pass next frame. With layers {2} and layer 1
            // still at weight 1, the first pass sets layer 1 to 0 and clears the flag; the second
            // finds nothing to lower and the work is done. A weight that something else raises in
            // between is therefore caught.
            layerWeightSetted = false;
        }
    }
}

void PlayerAdvanceController::LateUpdate() {
    AnimationLayerSetter(layersToEnable);
    // The population reads how fast the player moves on foot, in the air and on walls.
    const CurrentPlayerStateEnum state = CurrentState();
    // In other modes, such as driving or swimming, this method leaves the population's value
    // alone.
    if (state != CurrentPlayerStateEnum::TPCombatMode && state != CurrentPlayerStateEnum::TPShootingMode &&
        state != CurrentPlayerStateEnum::Flying && state != CurrentPlayerStateEnum::WallClimbing)
        return;
    auto* objects = GameObjectsContainer::Instance();
    CreateAI* population = objects ? objects->createAIScriptReference.get() : nullptr;
    if (auto* body = gameObject()->GetComponent<Rigidbody>(); population && body)
        population->currentPlayerVelocity = body->velocity().magnitude();
}

// A cascade of refusals, so that a bump happens only when the player is in one of BumpedStates,
// touches an enemy and has not attacked within the last two seconds. When it does happen, both
// sides react.
void PlayerAdvanceController::OnCollisionEnter(const Collision& collision) {
    if (Time::time() < lastCollisionTime + maxWaitTimeBetweenCollision) return;
    lastCollisionTime = Time::time();  // any contact, a wall too, holds the next bump back
    GameObject* other = collision.gameObject;
    if (!other || !other->CompareTag(PlayerPrefsHandler::enemyTagString)) return;
    auto* hub = Hub();
    const UNITSTATE state = hub && hub->unitState ? hub->unitState->currentState : UNITSTATE::IDLE;
    const bool bumpable = std::find(BumpedStates.begin(), BumpedStates.end(), state) != BumpedStates.end();
    const PlayerMovement* movement = hub ? hub->playerMovement.get() : nullptr;
    if (!bumpable && movement && (movement->isMovingTowardsTarget || movement->isSlashingTowardsTarget))
        return;
    if (hub && hub->playerCombat && Time::time() < hub->playerCombat->lastAttackTime + 2.0f) return;
    if (!bumpable) return;
    auto* enemy = other->GetComponent<AIAdvanceController>();
    if (!enemy) return;
    const int hitIndexBumped = Random::Range(0, 2);
    // The same index goes to both characters, so their reactions are chosen as a pair. Each side
    // receives the other's transform to work out the direction of the bump.
    enemy->BumpedIntoCharacter(transform(), hitIndexBumped);
    BumpedIntoCharacter(other->transform(), hitIndexBumped);
}

// Plays the player's half of a bump. The Hit trigger is raised before the target is tested, so a
// missing target still gives a reaction, but without direction, state change or sound.
void PlayerAdvanceController::BumpedIntoCharacter(Transform* target, int hitIndexBumped) {
    UnitAnimator* unit = UnitAnimatorInstance();
    if (unit) unit->SetAnimatorTrigger("Hit");
    if (!target) {
        LumenDebugExtensions::LogDebug("Target GameObject is not assigned.", this);
        return;
    }
    // The angle is measured at the target, from its forward to the line towards the player: 0 when
    // the player stands in front of it, 180 in size when directly behind. BumpHitIndex turns it
    // into the index that selects the animation.
    const float angle =
        Vector3::SignedAngle(target->forward(), transform()->position() - target->position(), target->up());
    const int hitIndex = AIAdvanceController::BumpHitIndex(angle);
    auto* hub = Hub();
    if (hub && hub->playerMovement) hub->playerMovement->rigidBodyVelocityRotationThreashhold = 10.0f;
    if (unit) {
        unit->SetAnimatorFloat("HitIndex", static_cast<float>(hitIndex));
        unit->SetAnimatorFloat("HitIndexBumped", static_cast<float>(hitIndexBumped));
    }
    if (hub && hub->unitState) hub->unitState->SetState(UNITSTATE::BumpedIntoCharacter);
    // The stagger ends like a hit reaction, back to the fighting stance.
    if (hub && hub->playerCombat && hub->playerCombat->isActiveAndEnabled())
        hub->playerCombat->Invoke("Ready", hub->playerCombat->hitRecoveryTime);
    GlobalAudioPlayer::PlaySFX("BumpedSounds");
}

namespace {

// The end-state report: what the player is doing and how healthy it is.
// "TPCombatMode RUN grounded": the mode, the unit state and, on foot, grounded / airborne / gliding.
nlohmann::json PlayerStateReport() {
    // Uses the global hub, since a plain function has no character of its own.
    auto* hub = PlayerCharacterScriptsContainer::Instance();
    if (!hub) return nullptr;  // a scene without a playable character
    std::string s = ToString(CurrentState());
    if (hub && hub->unitState) s += std::string(" ") + ToString(hub->unitState->currentState);
    if (hub && hub->playerRagdollController && hub->playerRagdollController->ragdollInProgress)
        s += " ragdoll";
    if (hub && hub->playerMovement && hub->playerMovement->enabled())
        s += hub->playerMovement->isGliding      ? " gliding"
             : hub->playerMovement->IsGrounded() ? " grounded"
                                                 : " airborne";
    return s;
}

nlohmann::json PlayerVelocityReport() {
    auto* hub = PlayerCharacterScriptsContainer::Instance();
    if (!hub || !hub->_rigidBody) return nullptr;
    const Vector3 v = hub->_rigidBody->velocity();
    // A braced list of plain numbers becomes a JSON array, here x, y and z in world space.
    return {v.x, v.y, v.z};
}

nlohmann::json PlayerHealthReport() {
    auto* hub = PlayerCharacterScriptsContainer::Instance();
    HealthSystem* health = hub ? hub->healthSystem.get() : nullptr;
    if (!health) return nullptr;
    // Every inner pair starts with a string, so the JSON library builds an object from the list
    // rather than an array of arrays.
    return {{"current", health->CurrentHp},
            {"max", health->MaxHp},
            {"percent", health->CurrentHpPercentage()},
            {"dead", health->isDeathMessageSent}};
}

}  // namespace

// The report functions look the player up when they are called, so they can be registered before
// any player exists, and they return null while there is none.
static Registrar reg([] {
    app::ReportHooks::Set("player.state", &PlayerStateReport);
    app::ReportHooks::Set("player.health", &PlayerHealthReport);
    app::ReportHooks::Set("player.velocity", &PlayerVelocityReport);
    using C = PlayerAdvanceController;
    Class<C, Behaviour>("PlayerAdvanceController")
        .Field("maxWaitTimeBetweenCollision", &C::maxWaitTimeBetweenCollision)
        .Field("BumpedStates", &C::BumpedStates)
        .Field("layersToEnable", &C::layersToEnable)
        .Method("EnableShootingMode", &C::EnableShootingMode)
        .Method("DisableShootingMode", &C::DisableShootingMode)
        .Method("EnableFlyingMode", &C::EnableFlyingMode)
        .Method("DisableFlyingMode", &C::DisableFlyingMode)
        .Method("EnableSwimmingMode", &C::EnableSwimmingMode)
        .Method("DisableSwimmingMode", &C::DisableSwimmingMode)
        .Method("DisableClimbingMode", &C::DisableClimbingMode);
});

}  // namespace game
