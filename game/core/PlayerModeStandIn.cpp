/*
 * Turns input events into movement, player state and camera state for one character. The listeners
 * only store what came in, and Update acts on it once per frame. A direction holds until the next
 * direction event, while a button must be reported again for each frame in which it is to count.
 */
#include "game/core/PlayerModeStandIn.h"

#include "engine/core/Reflect.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/CM_CameraController.h"
#include "game/core/GameObjectsContainer.h"
#include "game/core/InputsHandler.h"
#include "game/core/PlayerCharacterScriptsContainer.h"

namespace game {

void PlayerModeStandIn::OnEnable() {
    directionListener_ =
        InputsHandler::onDirectionInputEvent.AddListener(this, [this](Vector2 d, bool) { direction_ = d; });
    buttonListener_ = InputsHandler::OnInputEvent.AddListener(this, [this](std::string name, BUTTONSTATE) {
        if (name == "Run")
            running_ = true;
        else if (name == "Fire")
            firing_ = true;
    });
}

// The listener lambdas capture this, so they are removed here by the ids that OnEnable stored.
void PlayerModeStandIn::OnDisable() {
    InputsHandler::onDirectionInputEvent.RemoveListener(directionListener_);
    InputsHandler::OnInputEvent.RemoveListener(buttonListener_);
    directionListener_ = buttonListener_ = 0;
}

void PlayerModeStandIn::Update() {
    // Taken and cleared before the early returns, so a press made while another character is
    // current is not acted on later.
    const bool running = running_, firing = firing_;
    running_ = firing_ = false;
    auto* hub = GetComponent<PlayerCharacterScriptsContainer>();
    if (!hub || PlayerCharacterScriptsContainer::Instance() != hub) return;

    auto* cameras = CM_CameraController::Instance();
    if (auto* objects = GameObjectsContainer::Instance()) {
        objects->CurrentPlayer()->SetState(firing ? CurrentPlayerStateEnum::TPShootingMode
                                                  : CurrentPlayerStateEnum::TPCombatMode);
    }
    // Firing wins over running for the camera, but the speed below still follows running.
    if (cameras) {
        cameras->SetCurrentCameraState(firing    ? CameraState::TPShootingSimpleCamera
                                       : running ? CameraState::TPSimpleCamera_Running
                                                 : CameraState::TPSimpleCamera);
    }

    Rigidbody* body = GetComponent<Rigidbody>();
    if (!body) return;
    Vector3 forward = Vector3::forward();
    if (cameras && cameras->cameraForwardTransformWithOffset)
        forward = cameras->cameraForwardTransformWithOffset->forward();
    // Flattened so that the camera's pitch does not slow the walk. A camera looking straight down
    // leaves almost no length to normalize, so world forward stands in.
    forward.y = 0.0f;
    forward = forward.sqrMagnitude() > 1e-6f ? forward.normalized() : Vector3::forward();
    // With forward (0, 0, 1), up x forward gives (1, 0, 0).
    const Vector3 right = Vector3::Cross(Vector3::up(), forward);
    const Vector3 move = forward * direction_.y + right * direction_.x;
    const Vector3 v = body->velocity();
    const float speed = running ? runSpeed : walkSpeed;
    // The vertical velocity is passed through, so falling goes on undisturbed.
    body->SetVelocity(Vector3(move.x * speed, v.y, move.z * speed));
    // Without movement there is no direction to face, so the last rotation stays.
    if (move.sqrMagnitude() > 1e-6f) body->SetRotation(Quaternion::LookRotation(move));
}

static Registrar reg([] {
    Class<PlayerModeStandIn, Behaviour>("PlayerModeStandIn")
        .Field("walkSpeed", &PlayerModeStandIn::walkSpeed)
        .Field("runSpeed", &PlayerModeStandIn::runSpeed);
});

}  // namespace game
