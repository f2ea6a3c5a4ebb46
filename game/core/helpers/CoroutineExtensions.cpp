/*
 * Turns each public request into a coroutine that waits for a time or polls a condition, then
 * calls the callback once. The public methods only build the routine and hand it to Start, which
 * runs it on this object.
 */
#include "game/core/helpers/CoroutineExtensions.h"

#include "engine/core/Reflect.h"
#include "engine/sdk/consent/ConsentInformation.h"
#include "engine/ui/Graphic.h"
#include "game/services/GoogleMobileAdsConsentController.h"

namespace game {

void CoroutineExtensions::Start(Coroutine routine, const char* what) {
    // A refused start is reported under the caller's name, since the callback is then lost and
    // nothing retries it.
    if (!StartCoroutine(std::move(routine)))
        Log::Warning(this, "{}: the callback manager's object is inactive; the callback will not run", what);
}

void CoroutineExtensions::ReturnEventAfterTime(float timeToWait, Action functionToCall) {
    Start(AfterTime(timeToWait, false, std::move(functionToCall)), "ReturnEventAfterTime");
}

void CoroutineExtensions::ReturnEventAfterTime_RealTime(float timeToWait, Action functionToCall) {
    Start(AfterTime(timeToWait, true, std::move(functionToCall)), "ReturnEventAfterTime_RealTime");
}

void CoroutineExtensions::ReturnEventWhenScreenIsBlack(const Graphic* screenFadeImage,
                                                       Action functionToCall) {
    if (!Check(screenFadeImage != nullptr, this, "ReturnEventWhenScreenIsBlack needs a fade image")) return;
    // The cast is there only because the Ref type is non-const; the routine just reads the colour.
    // Holding a Ref lets it notice that the image was destroyed during the wait.
    Start(WhenScreenIsBlack(Ref<Graphic>(const_cast<Graphic*>(screenFadeImage)), std::move(functionToCall)),
          "ReturnEventWhenScreenIsBlack");
}

void CoroutineExtensions::WaitUntilConsentIsTaken(Action functionToCall) {
    Start(WhenConsentIsTaken(std::move(functionToCall)), "WaitUntilConsentIsTaken");
}

Coroutine CoroutineExtensions::AfterTime(float seconds, bool realTime, Action f) {
    if (realTime)
        co_await WaitForSecondsRealtime(seconds);
    else
        co_await WaitForSeconds(seconds);
    // Calling an empty std::function throws, so an empty callback ends the routine quietly.
    if (f) f();
}

Coroutine CoroutineExtensions::WhenScreenIsBlack(Ref<Graphic> image, Action f) {
    while (true) {
        // Looked up again on each pass, because the image can go away between two physics steps.
        const Graphic* g = image.get();
        if (!g) {
            Log::Warning(
                this, "ReturnEventWhenScreenIsBlack: the fade image was destroyed; the callback is dropped");
            co_return;
        }
        // Tested before the first wait, so an already black screen calls back without delay. Alpha
        // 0.98 waits another step, 0.99 ends the loop.
        if (!(g->color.a < kBlackAlpha)) break;
        co_await WaitForFixedUpdate();
    }
    if (f) f();
}

Coroutine CoroutineExtensions::WhenConsentIsTaken(Action f) {
    // The consent manager is the one that asks the platform; make sure it has been looked up.
    GoogleMobileAdsConsentController::Instance();
    while (true) {
        const ConsentStatus s = ConsentInformation::consentStatus();
        // Any other status keeps the routine polling; there is no time limit.
        if (s == ConsentStatus::Obtained || s == ConsentStatus::NotRequired) break;
        co_await WaitForEndOfFrame();
    }
    if (f) f();
}

static Registrar reg([] { Class<CoroutineExtensions, SingletonBase>("CoroutineExtensions"); });

}  // namespace game
