/*
 * Keeps one wait per object in disableCoroutine and, when it runs out, deactivates or destroys the
 * object.
 */
#include "game/core/behaviours/WaitAndDisableCoroutine.h"

#include "engine/core/Reflect.h"

namespace game {

void WaitAndDisableCoroutine::OnEnable() {
    // Without this stop, activations at 0 s and 3 s with waitTime 5 could end the object at 5 s
    // instead of 8 s.
    if (disableCoroutine.running()) StopCoroutine(disableCoroutine);
    disableCoroutine = StartCoroutine(After(waitTime));
}

Coroutine WaitAndDisableCoroutine::After(float seconds) {
    co_await WaitForSeconds(seconds);
    if (dontDestroy)
        gameObject()->SetActive(false);
    else
        Object::Destroy(gameObject());
}

static Registrar reg([] {
    Class<WaitAndDisableCoroutine, Behaviour>("WaitAndDisableCoroutine")
        .Field("waitTime", &WaitAndDisableCoroutine::waitTime)
        .Field("dontDestroy", &WaitAndDisableCoroutine::dontDestroy);
});

}  // namespace game
