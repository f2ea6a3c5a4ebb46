#include "game/player/PlayerAdvanceController.h"

#include <algorithm>
#include <cmath>

#include "app/ReportHooks.h"
#include "engine/animation/Animator.h"
#include "engine/core/Reflect.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/combat/HealthSystem.h"
#include "game/combat/PlayerCombat.h"
#include "game/combat/UnitAnimator.h"
#include "game/combat/UnitState.h"
#include "game/core/CM_CameraConfig.h"
#include "game/core/CM_CameraController.h"
#include "game/core/GameObjectsContainer.h"
#include "game/core/GameStateController.h"
#include "game/core/PlayerCharacterScriptsContainer.h"
#include "game/core/PlayerPrefsHandler.h"
#include "game/core/SceneLoader.h"
#include "game/core/TimeManager.h"
#include "game/core/UIObjectsContainer.h"
#include "game/player/EmotsController.h"
#include "game/player/Grappling.h"
#include "game/player/PlayerMovement.h"
#include "game/player/PlayerRagdollController.h"
#include "game/player/WallClimbingController.h"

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

CurrentPlayerStateEnum CurrentState() {
    if (auto* objects = GameObjectsContainer::Instance())
        if (auto* record = objects->CurrentPlayer()) return record->State();
    return CurrentPlayerStateEnum::TPCombatMode;
}

// The yaw-only part of a rotation: the rotation about the vertical axis that turns forward the same way.
Quaternion YawOnly(Quaternion q) {
    Vector3 f = q * Vector3::forward();
    f.y = 0.0f;
    if (f.sqrMagnitude() <= 1e-10f) return Quaternion::identity();
    return Quaternion::LookRotation(f.normalized(), Vector3::up());
}

Vector3 SafeNormalized(Vector3 v) { return v.magnitude() > 1e-5f ? v.normalized() : Vector3::zero(); }

}  // namespace

PlayerCharacterScriptsContainer* PlayerAdvanceController::Hub() const {
    if (auto* own = GetComponent<PlayerCharacterScriptsContainer>()) return own;
    return PlayerCharacterScriptsContainer::Instance();
}

UnitAnimator* PlayerAdvanceController::UnitAnimatorInstance() {
    if (!_unitAnimator)
        if (auto* hub = Hub()) _unitAnimator = hub->unitAnimator;
    return _unitAnimator.get();
}

Rigidbody* PlayerAdvanceController::rb() {
    if (!_rb) {
        if (auto* hub = Hub()) _rb = hub->_rigidBody;
        if (!_rb) _rb = GetComponent<Rigidbody>();
    }
    return _rb.get();
}

// ---- modes ----

void PlayerAdvanceController::ModeNotAvailable(const char* mode) {
    Log::Warning(this, "{} mode is not available for this character yet; staying on foot", mode);
    if (CurrentState() != CurrentPlayerStateEnum::TPCombatMode) EnterGroundMode(false);
}

void PlayerAdvanceController::EnterGroundMode(bool clearGun) {
    if (clearGun) PlayerPrefsHandler::SetCurrentSelectedGun(-1);
    auto* hub = Hub();
    if (hub) {
        if (hub->_rigidBody) hub->_rigidBody->useGravity = true;
        if (hub->playerCombat) hub->playerCombat->SetEnabled(true);
        if (hub->playerMovement) hub->playerMovement->SetEnabled(true);
        if (hub->wallClimbingController) hub->wallClimbingController->SetEnabled(false);
        if (hub->animator) {
            hub->animator->SetBool("IsFlying", false);
            hub->animator->SetBool("IsSwimming", false);
        }
        if (hub->jetPackGameobject) hub->jetPackGameobject->SetActive(false);
    }
    SetState(CurrentPlayerStateEnum::TPCombatMode);
    if (auto* cameras = CM_CameraController::Instance()) {
        if (hub && hub->cameraConfig) {
            cameras->SetFollowTransform(hub->cameraConfig->follow.get(), false);
            cameras->SetLookAtTransform(hub->cameraConfig->lookAt.get(), true);
        }
        cameras->SetCurrentCameraState(CameraState::TPSimpleCamera);
    }
    SetApplyRootMotion(true);
}

void PlayerAdvanceController::EnableShootingMode() { ModeNotAvailable("Shooting"); }
void PlayerAdvanceController::DisableShootingMode() { EnterGroundMode(true); }
void PlayerAdvanceController::EnableFlyingMode() { ModeNotAvailable("Flying"); }
void PlayerAdvanceController::DisableFlyingMode() { EnterGroundMode(false); }
void PlayerAdvanceController::EnableSwimmingMode() { ModeNotAvailable("Swimming"); }
void PlayerAdvanceController::DisableSwimmingMode() { EnterGroundMode(true); }
void PlayerAdvanceController::EnableClimbingMode() { ModeNotAvailable("Wall climbing"); }
void PlayerAdvanceController::DisableClimbingMode() {
    EnterGroundMode(false);
    if (auto* hub = Hub())
        if (hub->unitState) hub->unitState->SetState(UNITSTATE::IDLE);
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

void PlayerAdvanceController::TurnToTargetDirection(Vector3 targetDirection, bool doForcefully,
                                                    float turnSpeed) {
    const Vector3 d = SafeNormalized(targetDirection);
    const Quaternion look =
        d == Vector3::zero() ? Quaternion::identity() : Quaternion::LookRotation(d, Vector3::up());
    const Quaternion current = transform()->rotation();
    const Quaternion next =
        doForcefully
            ? look
            : Quaternion::Slerp(current, look, std::min(1.0f, turnSpeed * 3.0f * Time::fixedDeltaTime()));
    // Pitch and roll dropped by rebuilding the rotation from its heading, so it stays a unit rotation.
    SetRotation(YawOnly(next));
}

void PlayerAdvanceController::TurnToTargetDirection(Transform* target, bool doForcefully, float turnSpeed) {
    if (!target) return;
    TurnToTargetDirection(target->position() - transform()->position(), doForcefully, turnSpeed);
}

void PlayerAdvanceController::TurnTowardsCameraDirection(bool doForcefully, float turnSpeed) {
    auto* cameras = CM_CameraController::Instance();
    if (!cameras || !cameras->cameraForwardTransformWithOffset) return;
    TurnToTargetDirection(cameras->cameraForwardTransformWithOffset->forward(), doForcefully, turnSpeed);
}

void PlayerAdvanceController::TurnToRigidBodyDirection(float threshold, bool /*doForcefully*/,
                                                       float turnSpeed) {
    Rigidbody* body = rb();
    if (!body) return;
    const Vector3 v = body->velocity();
    if (threshold < v.x * v.x + v.z * v.z) TurnToTargetDirection(v, false, turnSpeed);
}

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
    if (threshold < v.x * v.x + v.z * v.z) TurnToTargetDirectionFlying(v, doForcefully, turnSpeed);
}

// ---- death ----

void PlayerAdvanceController::Death(bool /*isDamageByPlayer*/) {
    if (auto* time = TimeManager::Instance()) time->targetFrameRateAfterSlowMotion = 0.25f;
    if (auto* ui = UIObjectsContainer::Instance())
        if (ui->playerDeathWastedPanel) ui->playerDeathWastedPanel->SetActive(true);
    if (auto* hub = Hub()) {
        if (hub->playerMovement) hub->playerMovement->Death();
        if (hub->playerRagdollController) hub->playerRagdollController->CancelRecovery();
    }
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
    auto* state = GameStateController::Instance();
    if (!state) return;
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
    const float length = grappling ? grappling->maxGrappleDistance : Grappling::kDefaultMaxGrappleDistance;
    const int layers = grappling ? grappling->whatIsGrappleable : Physics::DefaultRaycastLayers;
    Transform* eye = camera->transform();
    RaycastHit result;
    if (!Physics::Raycast(eye->position(), eye->forward(), result, length, layers)) return;
    hit = result;
    GameObject* object = result.collider ? result.collider->gameObject() : nullptr;
    if (!object) return;
    if (object->CompareTag("Wall")) {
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
    currentlyHittedTransform = object->transform();
    hittedNormal = result.normal;
    hittedPosition = result.point;
    state->canShootWeb = true;
}

void PlayerAdvanceController::FixedUpdate() { WebTargetRay(); }

void PlayerAdvanceController::Update() {
    auto* hub = Hub();
    if (!hub || !hub->unitState) return;
    HealthSystem* health = hub->healthSystem.get();
    static const std::vector<UNITSTATE> kFree{UNITSTATE::IDLE, UNITSTATE::WALK, UNITSTATE::RUN};
    const std::vector<UNITSTATE>& free = health ? health->PlayerHealthRefillStates : kFree;
    auto isFree = [&] { return Contains(free, hub->unitState->currentState); };
    auto* ui = UIObjectsContainer::Instance();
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

void PlayerAdvanceController::AnimationLayerSetter(const std::vector<int>& layers) {
    if (layerWeightSetted) return;
    layerWeightSetted = true;
    SetApplyRootMotion(doApplyRootMotion);
    auto* hub = Hub();
    if (UnitAnimator* unit = UnitAnimatorInstance())
        unit->SetAnimatorInt("PlayerState", static_cast<int>(stateToSetToAnimator));
    Animator* animator = hub ? hub->animator.get() : nullptr;
    if (!animator) return;
    const int count = std::min(hub->totalNumberOfAnimatorLayers, animator->layerCount());
    for (int i = 1; i < count; ++i) {
        if (std::find(layers.begin(), layers.end(), i) != layers.end()) {
            animator->SetLayerWeight(i, 1.0f);
        } else if (animator->GetLayerWeight(i) != 0.0f) {
            animator->SetLayerWeight(i, 0.0f);
            layerWeightSetted = false;
        }
    }
}

void PlayerAdvanceController::LateUpdate() { AnimationLayerSetter(layersToEnable); }

void PlayerAdvanceController::OnCollisionEnter(const Collision& collision) {
    if (Time::time() < lastCollisionTime + maxWaitTimeBetweenCollision) return;
    lastCollisionTime = Time::time();
    // Bumping into an enemy needs the enemy's controller, which does not exist yet; the timer above already
    // holds the next bump back as it should.
    (void)collision;
}

namespace {

// The end-state report: what the player is doing and how healthy it is.
// "TPCombatMode RUN grounded": the mode, the unit state and, on foot, grounded / airborne / gliding.
nlohmann::json PlayerStateReport() {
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
    return {v.x, v.y, v.z};
}

nlohmann::json PlayerHealthReport() {
    auto* hub = PlayerCharacterScriptsContainer::Instance();
    HealthSystem* health = hub ? hub->healthSystem.get() : nullptr;
    if (!health) return nullptr;
    return {{"current", health->CurrentHp},
            {"max", health->MaxHp},
            {"percent", health->CurrentHpPercentage()},
            {"dead", health->isDeathMessageSent}};
}

}  // namespace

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
