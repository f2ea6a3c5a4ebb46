#pragma once
// Delayed and conditional callbacks run on behalf of any caller, static code included:
//   if (auto* ce = CoroutineExtensions::Instance()) ce->ReturnEventAfterTime(2.0f, [] { ... });
// Each call returns at once; the callback runs once, later, on the main thread (or inside the call when
// its condition already holds). Pending callbacks belong to this manager's object: deactivating or
// destroying it drops them uncalled. A callback that throws ends its own task only (the engine logs it).
#include <functional>

#include "game/core/helpers/Singleton.h"

namespace engine {
class Graphic;
}

namespace game {

class CoroutineExtensions : public Singleton<CoroutineExtensions> {
public:
    using Action = std::function<void()>;

    /// Calls `functionToCall` after `timeToWait` seconds of scaled game time (held while time is stopped).
    void ReturnEventAfterTime(float timeToWait, Action functionToCall);
    /// The same in unscaled real time (runs on while the game is paused).
    void ReturnEventAfterTime_RealTime(float timeToWait, Action functionToCall);
    /// Calls `functionToCall` as soon as the alpha of `screenFadeImage`'s colour (an Image or any other
    /// graphic) is at least 0.99: at once when it already is, else after the physics step in which it is.
    /// The caller keeps the image alive (a destroyed image drops the callback with a warning).
    void ReturnEventWhenScreenIsBlack(const Graphic* screenFadeImage, Action functionToCall);
    /// Calls `functionToCall` as soon as the consent platform reports Obtained or NotRequired (tested at
    /// once, then at the end of every frame).
    void WaitUntilConsentIsTaken(Action functionToCall);

    /// Alpha at or above which the screen counts as black.
    static constexpr float kBlackAlpha = 0.99f;

private:
    Coroutine AfterTime(float seconds, bool realTime, Action f);
    Coroutine WhenScreenIsBlack(Ref<Graphic> image, Action f);
    Coroutine WhenConsentIsTaken(Action f);
    void Start(Coroutine routine, const char* what);
};

}  // namespace game
