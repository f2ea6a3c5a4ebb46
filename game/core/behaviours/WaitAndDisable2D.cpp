/*
 * Each activation starts a wait of waitTime seconds that ends in DestroyGameObject, where
 * dontDestroy chooses between deactivating and destroying.
 */
#include "game/core/behaviours/WaitAndDisable2D.h"

#include "engine/core/Reflect.h"

namespace game {

void WaitAndDisable2D::OnEnable() { StartCoroutine(After(waitTime)); }

Coroutine WaitAndDisable2D::After(float seconds) {
    co_await WaitForSeconds(seconds);
    DestroyGameObject();
}

// Registered by name below as well, so the object can also be ended without the wait.
void WaitAndDisable2D::DestroyGameObject() {
    if (dontDestroy)
        gameObject()->SetActive(false);
    else
        Object::Destroy(gameObject());
}

static Registrar reg([] {
    Class<WaitAndDisable2D, Behaviour>("WaitAndDisable2D")
        .Field("waitTime", &WaitAndDisable2D::waitTime)
        .Field("dontDestroy", &WaitAndDisable2D::dontDestroy)
        .Method("DestroyGameObject", &WaitAndDisable2D::DestroyGameObject);
});

}  // namespace game
