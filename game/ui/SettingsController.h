#pragma once
// The graphics settings screen: five drop-downs (texture quality, quality level, post-processing,
// screen resolution, AI quality) whose first entry means automatic (by the device's memory tier). A
// choice is applied and saved at once; 0.5 s of real time after the screen starts the saved choices are
// put back on the drop-downs, which applies them again, and the audio tab's saved volumes go to the
// mixer. Drop-down index i stands for the saved value i - 1 (index 0 is -1, automatic).
//
// On a desktop (`useDisplayModes`) the resolution entries after Automatic are the display's modes; the
// saved value is the mode's index. Without it the entries are the render-scale steps 90 %, 80 %, 70 %.
// A full-screen toggle is saved as "FullScreen" (1 on, 0 off).
#include <vector>

#include "engine/render/Screen.h"
#include "game/core/enums/RamType.h"
#include "game/core/helpers/Prelude.h"

namespace engine {
class Dropdown;
class Text;
class Image;
class Toggle;
}  // namespace engine

namespace game {

class GameAudioSettingsController;

class SettingsController : public Behaviour {
public:
    Ref<GameAudioSettingsController> audiosettingsController;  ///< the audio tab
    Ref<Text> videoMemoryText;                                 ///< not driven here
    Ref<Image> videoMemoryFillerImage;                         ///< not driven here
    Ref<Dropdown> textureQualityDropDown;
    Ref<Dropdown> qualitySettingsDropDown;
    Ref<Dropdown> postProcessingDropDown;
    Ref<Dropdown> screenResolutionDropDown;
    Ref<Dropdown> aiQualityDropDown;
    Ref<Toggle> fullScreenToggle;  ///< desktop: window or full screen (optional)
    bool useDisplayModes = true;   ///< desktop: the resolution entries are the display's modes

    /// The automatic texture limit of a memory tier: 1 (half size) on _2GB, else 0.
    static int AutomaticTextureLimitFor(RamType tier);
    /// The render-scale factor of a saved resolution value: 0 -> 0.9, 1 -> 0.8, 2 -> 0.7, else 1.
    static float ResolutionFactorFor(int value);

    void UpdateTextureQualityOverrideValue(int index);
    void UpdateMasterQualitySettingsOverrideValue(int index);
    void UpdateMasterPostProcessingSettingsOverrideValue(int index);
    void UpdateScreenResolutionOverrideValue(int index);
    void UpdateAIQualityOverrideValue(int index);
    void UpdateFullScreen(bool on);

    void ApplyeTextureQualityOverrideValue(int value);
    void ApplyMasterQualitySettingsOverrideValue(int value);
    void ApplyMasterPostProcessingSettingsOverrideValue(int value);
    void ApplyScreenResolutionOverrideValue(int value);
    void ApplyAIQualitySettingsOverrideValue(int value);

    /// Puts each saved choice that is not automatic back on its drop-down (which applies it).
    void CheckOverridedSettingsTApply();

public:  // engine hooks
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    struct Binding {
        Ref<Dropdown> dropdown;
        ListenerId id = 0;
    };
    std::vector<Binding> bindings_;
    ListenerId fullScreenId_ = 0;
    std::vector<Resolution> modes_;
    void FillResolutionEntries();
    Coroutine ApplySavedAfterStart();
};

}  // namespace game
