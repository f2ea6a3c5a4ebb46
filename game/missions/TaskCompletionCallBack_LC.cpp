/*
 * Reports a finished sub-task to the LevelController: at once, after a delay, or when the
 * component itself notices the player. The trigger and the per-frame ride check share the reached_
 * latch, so between them they report at most once. Direct calls to CallBackFunction, and the
 * delayed ones, neither read nor set that latch.
 */
#include "game/missions/TaskCompletionCallBack_LC.h"

#include "engine/core/Reflect.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/missions/LevelController.h"
#include "game/vehicles/PlayerRide.h"

namespace game {

void TaskCompletionCallBack_LC::CallBackFunction() {
    if (auto* level = LevelController::Instance()) level->SubTaskCompleted();
}

void TaskCompletionCallBack_LC::CallBackFunctionWithDelay(float delay) { StartCoroutine(After(delay)); }

Coroutine TaskCompletionCallBack_LC::After(float seconds) {
    co_await WaitForSeconds(seconds);
    CallBackFunction();
}

void TaskCompletionCallBack_LC::OnTriggerEnter(Collider* other) {
    if (!onPlayerEnter || reached_ || !other) return;
    // The player's capsule, or the vehicle the player sits in.
    Rigidbody* body = other->attachedRigidbody();
    // Hitting a child collider gives the body's object here, which is what the vehicle comparison
    // needs. The collider's own object is still tested for the tag, since the tag may sit on
    // either.
    GameObject* who = body ? body->gameObject() : other->gameObject();
    const bool player = who->CompareTag("Player") || other->gameObject()->CompareTag("Player") ||
                        (PlayerRide::Vehicle() && who == PlayerRide::Vehicle());
    if (!player) return;
    reached_ = true;
    CallBackFunction();
}

void TaskCompletionCallBack_LC::Update() {
    if (!onPlayerRides || reached_ || !PlayerRide::Riding()) return;
    reached_ = true;
    CallBackFunction();
}

static Registrar reg([] {
    using C = TaskCompletionCallBack_LC;
    Class<C, Behaviour>("TaskCompletionCallBack_LC")
        .Field("onPlayerEnter", &C::onPlayerEnter)
        .Field("onPlayerRides", &C::onPlayerRides)
        .Method("CallBackFunction", &C::CallBackFunction)
        .Method("CallBackFunctionWithDelay", &C::CallBackFunctionWithDelay);
});

}  // namespace game
