#pragma once
// Developer performance panel on a debug canvas: shows and changes the frame rate, resolution,
// anti-aliasing and post-processing effects at run time. Exists only in developer mode (--dev): outside
// it the panel's object is switched off when it wakes. All texts are developer read-outs.
#include "engine/render/PostProcessProfile.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/helpers/Prelude.h"

namespace game {

class TargetFrameRateSetter : public Behaviour {
public:
    Ref<Text> currentFrameRate, refreshRate, currentResolution, defaultResolution;
    Ref<Slider> fpsSlider;
    Ref<Slider> humanSlider, vehiclesSlider;                  ///< show and set the AI caps (AIContoller)
    Ref<Text> humanSliderCount, vehiclesSliderCount;          ///< "Human Count <n>", "Vehicle Count <n>"
    std::vector<Ref<Button>> qualitySetttingsButtons;         ///< index = CurrentQualitySettings
    std::vector<Ref<Button>> postProcessingButtons;           ///< index = CurrentPostProcessingSettings
    std::vector<Ref<Button>> scriptsQualitySetttingsButtons;  ///< index = CurrentScriptQualitySettings
    std::vector<Ref<PostProcessProfile>> volumeProfiles;      ///< profiles the effect toggles act on
    int targetedFPS = 60;                                     ///< stored setting; unused
    float targetAspectRatio = 16.0f / 9.0f;                   ///< stored setting; unused
    int minWidth = 720, minHeight = 1280, maxWidth = 1080, maxHeight = 1920;  ///< stored settings; unused

    /// Anti-aliasing chosen on the panel: 0 none, 1 fast approximate, 2 subpixel morphological.
    int antiAliasingMode = 0;
    /// Its quality: 0 low, 1 medium, 2 high.
    int antiAliasingQuality = 0;

    void LimitFrameRate(int frameRate);
    /// Target frame rate = fpsSlider's value truncated.
    void LimitFrameRate();
    void LimitFrameRateToRefreshRate();
    /// 0, 1 or 2; other values change nothing.
    void SetAntiAliasing(int index);
    void SetAntiAliasingQuality(int index);
    void SetResolutionToCustom(float resPercentage);
    void ToggleVignette();
    void ToggleColorAdjustments();
    void ToggleWhiteBalance();
    void ToggleBloom();
    void ToggleChromaticAberration();
    void TogglePaniniProjection();
    void ToggleDepthOfField();
    /// Writes "Name :" and each effect name of the first profile to the error log.
    void PrintCurrentVolumeProperties();
    /// AIContoller.maxVehicles = vehiclesSlider's value truncated; the count text rewritten.
    void ChangeVehiclesCount();
    /// AIContoller.maxHumans = humanSlider's value truncated; the count text rewritten.
    void ChangeHumanCount();
    /// Rewrites the resolution read-outs, puts the AI caps on their sliders and colours the quality buttons.
    void PrintRes();

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void WriteFrameRate();
    void Toggle(const char* effect);
    static void Colour(const std::vector<Ref<Button>>& buttons, int selected);
};

}  // namespace game
