#include "game/core/flow/FadeInOutController.h"

#include "engine/animation/Animator.h"
#include "engine/core/Reflect.h"
#include "engine/math/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/ai/audio/GlobalAudioPlayer.h"
#include "game/core/helpers/CoroutineExtensions.h"
#include "game/core/helpers/LumenDebugExtensions.h"
#include "game/core/saves/PlayerPrefsHandler.h"
#include "game/core/state/GameStateController.h"
#include "game/core/time_audio/AudioPlayer.h"
#include "game/services/ShowAdsController.h"

namespace game {

void FadeInOutController::Awake() {
    Singleton<FadeInOutController>::Awake();
    if (!IsRegisteredInstance()) return;
    // Fades play while the game is paused (loading backgrounds hold the time scale at 0).
    if (Animator* a = animator.get()) a->updateMode = AnimatorUpdateMode::UnscaledTime;
    if (!screenFadeImage)
        Log::Warning(this, "FadeInOutController: screenFadeImage is not set; no fade shows");
}

float FadeInOutController::alpha() const {
    const Image* image = screenFadeImage.get();
    return image ? image->color.a : 0.0f;
}

bool FadeInOutController::IsBlack() const {
    return !screenFadeImage || alpha() >= CoroutineExtensions::kBlackAlpha;
}

void FadeInOutController::PlayState(const char* state, float normalizedTime) {
    Animator* a = animator.get();
    if (!a) {
        // Without an animator the image jumps to the state's end.
        if (Image* image = screenFadeImage.get())
            image->color.a = std::string_view(state) == kFadeInState ? 1.0f : 0.0f;
        return;
    }
    // The code-driven fade-out may have taken the image over.
    if (fadingOutCoroutineInstance) {
        StopCoroutine(fadingOutCoroutineInstance);
        fadingOutCoroutineInstance = {};
    }
    if (!a->enabled()) a->SetEnabled(true);
    a->Play(state, 0, normalizedTime);
}

// ---- fades ----

void FadeInOutController::AutoFadeInOut(float /*alphaTimeInSeconds*/, float waitTimeInBlackBeforeFadingOut,
                                        bool doEnableBackgrounds) {
    if (autoFadeInOutCoroutineReference) StopCoroutine(autoFadeInOutCoroutineReference);
    // A scene-start cover still running hands its background over to this fade: kept for a fade with
    // backgrounds (until the tap), taken down in the black of one without.
    const bool coverWasUp = cover_.running();
    if (cover_) StopCoroutine(cover_);
    cover_ = {};
    autoFadeInOutCoroutineReference =
        StartCoroutine(AutoFadeRoutine(waitTimeInBlackBeforeFadingOut, doEnableBackgrounds));
    if (coverWasUp && !doEnableBackgrounds) {
        if (takeDown_) StopCoroutine(takeDown_);
        takeDown_ = StartCoroutine(TakeDownBackgroundWhenBlack());
    }
}

Coroutine FadeInOutController::AutoFadeRoutine(float waitTimeInBlack, bool doEnableBackgrounds) {
    PlayState(kFadeInState, 0.0f);
    // The animator applies the state in its next update, before the end of this frame.
    do {
        co_await WaitForEndOfFrame();
    } while (!IsBlack());
    if (doEnableBackgrounds) {
        EnableBackground(waitTimeInBlack, true);
        co_await WaitForSecondsRealtime(kBackgroundRevealDelay);
    } else if (waitTimeInBlack > 0.0f) {
        co_await WaitForSecondsRealtime(waitTimeInBlack);
    }
    PlayState(kFadeOutState, 0.0f);
}

void FadeInOutController::StartFadingOut(float alphaTimeInSeconds, bool startWithBlack,
                                         float waitTimeInBlackBeforeFadingOut) {
    Image* image = screenFadeImage.get();
    if (!Check(LogLevel::Warning, image != nullptr, this, "StartFadingOut: screenFadeImage is not set"))
        return;
    // From here on the code writes the image; the animator would overwrite it every frame.
    if (Animator* a = animator.get()) a->SetEnabled(false);
    if (alphaTimeInSeconds <= 0.016f || startWithBlack) {
        tempColor.a = 1.0f;
        image->color = tempColor;
    }
    if (fadingOutCoroutineInstance) StopCoroutine(fadingOutCoroutineInstance);
    fadingOutCoroutineInstance =
        StartCoroutine(FadingOutRoutine(alphaTimeInSeconds, waitTimeInBlackBeforeFadingOut));
}

Coroutine FadeInOutController::FadingOutRoutine(float alphaTimeInSeconds, float waitTimeInBlack) {
    if (waitTimeInBlack > 0.0f) co_await WaitForSecondsRealtime(waitTimeInBlack);
    // One sixtieth of the per-second rate: the fade is paced for 60 frames a second.
    const float step = alphaTimeInSeconds > 0.0f ? (1.0f / alphaTimeInSeconds) * 0.016666668f : 1.0f;
    while (Image* image = screenFadeImage.get()) {
        if (image->color.a <= 0.0f) break;
        tempColor.a = Mathf::MoveTowards(tempColor.a, 0.0f, step);
        image->color = tempColor;
        co_await WaitForEndOfFrame();
    }
    fadingOutCoroutineInstance = {};
}

// ---- loading backgrounds ----

void FadeInOutController::PutUpBackground() {
    for (const Ref<GameObject>& b : backgroundsInstances)
        if (GameObject* go = b.get()) go->SetActive(false);
    randomBackgroundIndex =
        backgroundsInstances.empty() ? 0 : Random::Range(0, static_cast<int>(backgroundsInstances.size()));
    if (Button* tap = tapToContinueText.get()) tap->gameObject()->SetActive(false);
    if (tap_) StopCoroutine(tap_);
    tap_ = {};
    if (GameObject* panel = loadingPanel.get()) panel->SetActive(true);
    if (randomBackgroundIndex < static_cast<int>(backgroundsInstances.size()))
        if (GameObject* shown = backgroundsInstances[randomBackgroundIndex].get()) shown->SetActive(true);
}

void FadeInOutController::TakeDownBackground() {
    coverBackground_ = false;
    if (GameObject* panel = loadingPanel.get()) panel->SetActive(false);
    if (randomBackgroundIndex >= 0 && randomBackgroundIndex < static_cast<int>(backgroundsInstances.size()))
        if (GameObject* shown = backgroundsInstances[randomBackgroundIndex].get()) shown->SetActive(false);
}

void FadeInOutController::EnableBackground(float timeToEnableTapToContinue,
                                           bool doEnableTapToContinueAfterDelay) {
    // The engine frees unused assets on its own between scenes; nothing to ask for here.
    if (auto* state = GameStateController::Instance()) state->IsTimeScalePaused = true;
    // The scene-start cover's picture is no loading background of a request: this one takes it over.
    if (loadingPanel && loadingPanel->activeSelf() && !coverBackground_) return;
    PutUpBackground();
    coverBackground_ = false;
    if (doEnableTapToContinueAfterDelay)
        tap_ = StartCoroutine(ShowTapControlAfter(timeToEnableTapToContinue));
    if (Brondo::AudioPlayer* audio = GlobalAudioPlayer::audioPlayer()) audio->ResumeFightingMusic();
}

Coroutine FadeInOutController::ShowTapControlAfter(float seconds) {
    co_await WaitForSecondsRealtime(seconds);
    if (Button* tap = tapToContinueText.get()) tap->gameObject()->SetActive(true);
    tap_ = {};
}

void FadeInOutController::DisableBackground() {
    if (auto* state = GameStateController::Instance()) state->IsTimeScalePaused = false;
    if (Button* tap = tapToContinueText.get()) tap->gameObject()->SetActive(false);
    AutoFadeInOut(1.0f, 1.0f, false);
    if (takeDown_) StopCoroutine(takeDown_);
    takeDown_ = StartCoroutine(TakeDownBackgroundWhenBlack());
    auto* state = GameStateController::Instance();
    const int autoStartLevels = state ? state->cutSceneLevelsToAutoStart : 1;
    if (PlayerPrefsHandler::CurrentLevel() >= autoStartLevels)
        if (ShowAdsController* ads = ShowAdsController::Instance()) ads->ShowInterstitialAd(true, false);
}

Coroutine FadeInOutController::TakeDownBackgroundWhenBlack() {
    // Tested at the end of each frame, after the animator has written this frame's alpha.
    do {
        co_await WaitForEndOfFrame();
    } while (!IsBlack());
    TakeDownBackground();
    if (Brondo::AudioPlayer* audio = GlobalAudioPlayer::audioPlayer()) audio->PauseFightingMusic();
    takeDown_ = {};
}

void FadeInOutController::CoverWhileLoading(std::function<bool()> isLoaded) {
    if (autoFadeInOutCoroutineReference) StopCoroutine(autoFadeInOutCoroutineReference);
    autoFadeInOutCoroutineReference = {};
    if (Image* image = screenFadeImage.get()) image->color.a = 1.0f;
    PlayState(kFadeInState, 1.0f);
    PutUpBackground();
    coverBackground_ = true;
    if (cover_) StopCoroutine(cover_);
    cover_ = StartCoroutine(CoverRoutine(std::move(isLoaded)));
}

Coroutine FadeInOutController::CoverRoutine(std::function<bool()> isLoaded) {
    // The picture shows while the level comes in: clear over it, hold it a while, then black, take it
    // down behind the black and clear onto the game.
    PlayState(kFadeOutState, 0.0f);
    co_await WaitForSecondsRealtime(kCoverMinimumSeconds);
    if (isLoaded) co_await WaitUntil(isLoaded);
    PlayState(kFadeInState, 0.0f);
    do {
        co_await WaitForEndOfFrame();
    } while (!IsBlack());
    TakeDownBackground();
    PlayState(kFadeOutState, 0.0f);
    cover_ = {};
}

static Registrar reg([] {
    using C = FadeInOutController;
    Class<C, SingletonBase>("FadeInOutController")
        .Field("screenFadeImage", &C::screenFadeImage)
        .Field("animator", &C::animator)
        .Field("tempColor", &C::tempColor)
        .Field("randomBackgroundIndex", &C::randomBackgroundIndex)
        .Field("loadingPanel", &C::loadingPanel)
        .Field("tapToContinueText", &C::tapToContinueText)
        .Field("backgroundsInstances", &C::backgroundsInstances)
        .Method("DisableBackground", &C::DisableBackground);
});

}  // namespace game
