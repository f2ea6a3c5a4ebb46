/*
 * Runs a countdown that switches on one star each time it reaches zero, then stops itself. Reset()
 * puts every field of that cycle back, and both Awake() and the replay key go through it.
 */
#include "game/missions/starFxController.h"

#include "engine/core/Reflect.h"
#include "engine/input/Input.h"

namespace game {

void starFxController::Awake() { Reset(); }

void starFxController::Reset() {
    for (auto& star : starFX)
        if (star) star->SetActive(false);
    currentEa = 0;
    isEnd = false;
    currentDelay = delay;
}

void starFxController::Update() {
    if (Input::GetKeyDown(KeyCode::DownArrow)) Reset();
    if (isEnd) return;
    currentDelay -= Time::deltaTime();
    // With a delay of 0.3 and three stars, they appear at about 0.3, 0.6 and 0.9 seconds, and the
    // effect ends at about 1.2. One frame shows at most one star, however long it was.
    if (currentDelay > 0.0f) return;
    // Never past the stars there are: `ea` is editor data.
    if (currentEa >= ea || currentEa >= static_cast<int>(starFX.size())) {
        isEnd = true;
        currentEa = 0;
        currentDelay = delay;
        return;
    }
    currentDelay = delay;
    // An empty slot still takes its turn.
    if (auto& star = starFX[static_cast<size_t>(currentEa)]) star->SetActive(true);
    ++currentEa;
}

static Registrar reg([] {
    using C = starFxController;
    Class<C, Behaviour>("starFxController")
        .Field("starFX", &C::starFX)
        .Field("ea", &C::ea)
        .Field("currentEa", &C::currentEa)
        .Field("delay", &C::delay)
        .Field("currentDelay", &C::currentDelay)
        .Field("isEnd", &C::isEnd)
        .Field("idStar", &C::idStar)
        .Method("Reset", &C::Reset);
});

}  // namespace game
