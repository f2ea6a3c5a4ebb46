#pragma once
// Screen fades and loading backgrounds inside a level: a black full-screen image fades in, the work is
// done behind it, and it fades out again; longer changes put up a loading background (one random
// picture and a "tap to continue" control after a delay) and hold the game paused until the tap.
//
// The fade image's alpha is driven by `animator` (states "ScreenFadeIn": to opaque, "ScreenFadeOut": to
// clear), which runs in unscaled time so fades play while the game is paused; every wait of the fades is
// in real time. StartFadingOut is a code-driven fade-out that takes the image over from the animator
// until the next AutoFadeInOut. The screen counts as black from alpha 0.99 on, so a fade that ends a hair
// short of 1 does not leave the screen black.
#include <functional>

#include "game/core/helpers/Singleton.h"

namespace engine {
class Animator;
class Button;
class Image;
}  // namespace engine

namespace game {

class FadeInOutController : public Singleton<FadeInOutController> {
public:
    Ref<Image> screenFadeImage;  ///< the full-screen fade image; its colour's alpha is the fade level
    Ref<Animator> animator;      ///< plays "ScreenFadeIn" / "ScreenFadeOut" on the image's alpha
    /// Written to the image by StartFadingOut; default opaque white.
    Color tempColor{1.0f, 1.0f, 1.0f, 1.0f};
    CoroutineHandle autoFadeInOutCoroutineReference;  ///< the running AutoFadeInOut (at most one)
    CoroutineHandle fadingOutCoroutineInstance;       ///< the running StartFadingOut (at most one)
    int randomBackgroundIndex = 0;                    ///< the background shown now
    Ref<GameObject> loadingPanel;                     ///< the loading panel; shown with a background
    Ref<Button> tapToContinueText;  ///< "tap to continue"; its click calls DisableBackground
    std::vector<Ref<GameObject>> backgroundsInstances;  ///< the loading pictures (at least one)

    static constexpr const char* kFadeInState = "ScreenFadeIn";
    static constexpr const char* kFadeOutState = "ScreenFadeOut";
    /// Real seconds the screen clears after a loading background went up behind the black.
    static constexpr float kBackgroundRevealDelay = 1.0f;

    /// Fade to black; once black: with `doEnableBackgrounds` EnableBackground(waitTimeInBlackBeforeFadingOut,
    /// true) and fade out 1 real second later (the background stays until the tap); without, fade out
    /// after `waitTimeInBlackBeforeFadingOut` real seconds (at once when <= 0). Restarts a running one.
    /// The fade speed is the animation states'; `alphaTimeInSeconds` has no effect. Ends a running
    /// scene-start cover: its picture is taken over by the background, or without one goes in the black.
    void AutoFadeInOut(float alphaTimeInSeconds, float waitTimeInBlackBeforeFadingOut,
                       bool doEnableBackgrounds);
    /// Code-driven fade from black to clear: black at once when `alphaTimeInSeconds` <= 0.016 or
    /// `startWithBlack`; after `waitTimeInBlackBeforeFadingOut` real seconds tempColor's alpha steps toward
    /// 0 by 1 / (60 * alphaTimeInSeconds) each frame (so the fade takes alphaTimeInSeconds at 60 fps).
    void StartFadingOut(float alphaTimeInSeconds, bool startWithBlack, float waitTimeInBlackBeforeFadingOut);
    /// Pauses the game (GameStateController.IsTimeScalePaused) and, unless the panel is already up (the
    /// scene-start cover's picture does not count), shows the panel with a random background, the tap
    /// control hidden and (when asked) shown again after `timeToEnableTapToContinue` real seconds; resumes
    /// the fighting music.
    void EnableBackground(float timeToEnableTapToContinue, bool doEnableTapToContinueAfterDelay);
    /// The tap: resumes the game, hides the tap control, AutoFadeInOut(1, 1, false), and takes the panel
    /// down (pausing the fighting music) as soon as the screen is black; in the open world it also asks
    /// the ad facade for a plain interstitial (AdMob first).
    void DisableBackground();

    /// Scene start: the screen is black at once and clears over a random loading background (the game
    /// runs on behind it, no tap control); once kCoverMinimumSeconds have passed and `isLoaded()` holds
    /// (tested every frame) the screen fades to black, the background goes down and the screen clears.
    void CoverWhileLoading(std::function<bool()> isLoaded);
    /// Real seconds a scene-start loading background stays at least (1 of them its fade-in).
    static constexpr float kCoverMinimumSeconds = 1.5f;

    /// The fade image's alpha (0 without an image).
    float alpha() const;

    void Awake() override;

private:
    Coroutine AutoFadeRoutine(float waitTimeInBlack, bool doEnableBackgrounds);
    Coroutine FadingOutRoutine(float alphaTimeInSeconds, float waitTimeInBlack);
    Coroutine TakeDownBackgroundWhenBlack();
    Coroutine CoverRoutine(std::function<bool()> isLoaded);
    Coroutine ShowTapControlAfter(float seconds);
    bool IsBlack() const;
    void PlayState(const char* state, float normalizedTime);
    void PutUpBackground();
    void TakeDownBackground();
    CoroutineHandle takeDown_, cover_, tap_;
    bool coverBackground_ = false;  ///< the panel shown is the scene-start cover's
};

}  // namespace game
