/*
 * Starts one endless loop that fires the "Animate" trigger on the animator after waitTime, then
 * again every repeateTime seconds.
 */
#include "game/core/behaviours/WaitAndAnimate.h"

#include "engine/core/Reflect.h"

namespace game {

void WaitAndAnimate::Start() { StartCoroutine(Loop()); }

Coroutine WaitAndAnimate::Loop() {
    co_await WaitForSeconds(waitTime);
    while (true) {
        // A missing or inactive animator only skips this trigger; the loop goes on and tests it
        // again next pass.
        if (auto* a = _animator.get(); a && a->gameObject()->activeInHierarchy()) a->SetTrigger("Animate");
        co_await WaitForSeconds(repeateTime > 0.0f ? repeateTime : 0.0f);
        if (repeateTime <= 0.0f) co_await NextFrame();  // never more than once a frame
    }
}

static Registrar reg([] {
    Class<WaitAndAnimate, Behaviour>("WaitAndAnimate")
        .Field("_animator", &WaitAndAnimate::_animator)
        .Field("waitTime", &WaitAndAnimate::waitTime)
        .Field("repeateTime", &WaitAndAnimate::repeateTime);
});

}  // namespace game
