#pragma once
// A delayed step of the ad services, started on the behaviour that owns it:
//   StartCoroutine(AdDelay(2.0f, [this] { HideRewardedAdNotAvailablePanel(); }));
// Real time: ad steps run on while the game is paused for an ad or a menu.
#include <functional>

#include "game/core/helpers/Prelude.h"

namespace game {

inline Coroutine AdDelay(float seconds, std::function<void()> step) {
    co_await WaitForSecondsRealtime(seconds);
    if (step) step();
}

}  // namespace game
