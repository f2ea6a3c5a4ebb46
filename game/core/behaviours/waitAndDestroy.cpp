/*
 * Each activation starts a coroutine that waits waitTime seconds and then calls DestroyGameObject.
 */
#include "game/core/behaviours/waitAndDestroy.h"

#include "engine/core/Reflect.h"

namespace game {

void waitAndDestroy::OnEnable() { StartCoroutine(After(waitTime)); }

Coroutine waitAndDestroy::After(float seconds) {
    co_await WaitForSeconds(seconds);
    DestroyGameObject();
}

// Shared by the timed path and by callers that reach it by its registered name; the latter end the
// object at once.
void waitAndDestroy::DestroyGameObject() {
    if (dontDestroy)
        gameObject()->SetActive(false);
    else
        Object::Destroy(gameObject());
}

static Registrar reg([] {
    Class<waitAndDestroy, Behaviour>("waitAndDestroy")
        .Field("waitTime", &waitAndDestroy::waitTime)
        .Field("dontDestroy", &waitAndDestroy::dontDestroy)
        .Method("DestroyGameObject", &waitAndDestroy::DestroyGameObject);
});

}  // namespace game
