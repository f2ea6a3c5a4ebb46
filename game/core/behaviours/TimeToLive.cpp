/*
 * Keeps at most one lifetime coroutine pending, tracked by pending_. Restart cancels the old one
 * before starting another, so an earlier countdown cannot end a renewed lifetime.
 */
#include "game/core/behaviours/TimeToLive.h"

#include "engine/core/Reflect.h"

namespace game {

void TimeToLive::OnEnable() { Restart(); }

void TimeToLive::Restart() {
    Cancel();
    if (!gameObject() || !gameObject()->activeInHierarchy()) return;
    pending_ = StartCoroutine(Live(LifeTime));
}

void TimeToLive::Cancel() {
    if (pending_.running()) StopCoroutine(pending_);
    pending_ = {};
}

Coroutine TimeToLive::Live(float seconds) {
    co_await WaitForSeconds(seconds);
    // Cleared before deactivation, so the handle no longer refers to this coroutine as it
    // finishes.
    pending_ = {};
    if (dontDestroy)
        gameObject()->SetActive(false);
    else
        Object::Destroy(gameObject());
}

static Registrar reg([] {
    Class<TimeToLive, Behaviour>("TimeToLive")
        .Field("LifeTime", &TimeToLive::LifeTime)
        .Field("dontDestroy", &TimeToLive::dontDestroy);
});

}  // namespace game
