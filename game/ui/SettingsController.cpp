/*
 * Carries choices made on the settings widgets to the engine and to the saved preferences.
 * OnEnable fills the resolution list and binds each drop-down to an Update method, which shifts
 * the index by one and hands it to the matching Apply method; that one sets the device and saves.
 * Restoring goes the same way: Start launches a delayed coroutine that sets the drop-downs, and
 * their listeners do the applying. The listeners must therefore be attached before the saved
 * values are put back.
 */
#include "game/ui/SettingsController.h"

#include "engine/core/Reflect.h"
#include "engine/device/QualitySettings.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/core/device/DeltaTimerPerformanceHandler.h"
#include "game/core/device/HardCoreSystemSettingsController.h"
#include "game/core/saves/PlayerPrefsHandler.h"
#include "game/core/state/GameObjectsContainer.h"
#include "game/ui/GameAudioSettingsController.h"

namespace game {

namespace {

constexpr const char* kFullScreenKey = "FullScreen";

// Quality level, post-processing entry and AI quality share one automatic row: the tier's quality index.
int AutomaticValue() {
    // Worked out from the memory tier at each call, so the three settings that use it agree on one
    // index.
    return HardCoreSystemSettingsController::QualityIndexFor(
        HardCoreSystemSettingsController::GetCurrentRamType());
}

}  // namespace

int SettingsController::AutomaticTextureLimitFor(RamType tier) { return tier == RamType::_2GB ? 1 : 0; }

// The default also covers -1, so Automatic means full scale before the memory tier is taken into
// account.
float SettingsController::ResolutionFactorFor(int value) {
    switch (value) {
        case 0:
            return 0.9f;
        case 1:
            return 0.8f;
        case 2:
            return 0.7f;
        default:
            return 1.0f;
    }
}

// ---- choices ------------------------------------------------------------------------------------------

void SettingsController::UpdateTextureQualityOverrideValue(int index) {
    // The Update methods are the listener targets and only undo the shift made by the Automatic
    // entry: index 0 becomes -1, index 3 becomes 2.
    ApplyeTextureQualityOverrideValue(index - 1);
}
void SettingsController::UpdateMasterQualitySettingsOverrideValue(int index) {
    ApplyMasterQualitySettingsOverrideValue(index - 1);
}
void SettingsController::UpdateMasterPostProcessingSettingsOverrideValue(int index) {
    ApplyMasterPostProcessingSettingsOverrideValue(index - 1);
}
void SettingsController::UpdateScreenResolutionOverrideValue(int index) {
    ApplyScreenResolutionOverrideValue(index - 1);
}
void SettingsController::UpdateAIQualityOverrideValue(int index) {
    ApplyAIQualitySettingsOverrideValue(index - 1);
}

// Saved as soon as the toggle changes; the presence of the key later tells
// CheckOverridedSettingsTApply that the player has made a choice.
void SettingsController::UpdateFullScreen(bool on) {
    PlayerPrefs::SetInt(kFullScreenKey, on ? 1 : 0);
    Screen::SetFullScreen(on);
}

// From 0 up the value is itself the engine's texture limit, so the order of the drop-down entries
// matters. What is saved is the choice and not the limit: -1 stays -1 and is worked out anew for
// the device each time.
void SettingsController::ApplyeTextureQualityOverrideValue(int value) {
    QualitySettings::SetMasterTextureLimit(
        value < 0 ? AutomaticTextureLimitFor(HardCoreSystemSettingsController::GetCurrentRamType()) : value);
    PlayerPrefsHandler::SetTextureQualityOverride(value);
}

void SettingsController::ApplyMasterQualitySettingsOverrideValue(int value) {
    if (value < 0) value = AutomaticValue();
    // The value is used directly as the engine's quality level, so the entries after Automatic
    // must follow the order of those levels.
    QualitySettings::SetQualityLevel(value);
    PlayerPrefsHandler::SetMasterQualitySettingsOverride(value);
}

void SettingsController::ApplyMasterPostProcessingSettingsOverrideValue(int value) {
    if (value < 0) value = AutomaticValue();
    // Turns on the volume whose list position equals the value and turns off the others. Empty
    // slots are skipped but still count as positions, and a value past the end leaves every volume
    // off. Without the container the choice is just saved.
    if (auto* objects = GameObjectsContainer::Instance())
        for (size_t i = 0; i < objects->postProcessingList.size(); ++i)
            if (PostProcessVolume* volume = objects->postProcessingList[i].get())
                volume->gameObject()->SetActive(static_cast<int>(i) == value);
    PlayerPrefsHandler::SetMasterPostProcessingOverride(value);
}

void SettingsController::ApplyScreenResolutionOverrideValue(int value) {
    // Display modes handle only explicit choices; Automatic (-1) falls through to the render-scale
    // code below even on a desktop.
    if (useDisplayModes && value >= 0) {
        // The list can be shorter than when the value was saved, for example with another display.
        // Such a value leaves the window alone but is still stored.
        if (value < static_cast<int>(modes_.size())) {
            const Resolution& mode = modes_[static_cast<size_t>(value)];
            Screen::SetResolution(mode.width, mode.height, Screen::fullScreen());
        } else {
            Log::Warning(this, "resolution entry {} is not one of the display's {} modes; the window stays",
                         value, modes_.size());
        }
        PlayerPrefsHandler::SetScreenResolutionOverride(value);
        return;
    }
    // The chosen step is multiplied by the base of the memory tier. With value 1 (0.8), _2GB
    // renders at 0.8 * 0.7 = 0.56 of full scale, _3GB and _4GB at a height of 0.8 * 720 = 576, and
    // the other tiers at 0.8. With -1 the bases apply unchanged: 0.7, 720 and 1.
    const float factor = ResolutionFactorFor(value);
    switch (HardCoreSystemSettingsController::GetCurrentRamType()) {
        case RamType::_2GB:
            HardCoreSystemSettingsController::SetResolutionToCustom(factor * 0.7f);
            break;
        case RamType::_3GB:
        case RamType::_4GB:
            HardCoreSystemSettingsController::SetResolutionWRT_Height(factor * 720.0f);
            break;
        default:
            HardCoreSystemSettingsController::SetResolutionToCustom(factor);
            break;
    }
    PlayerPrefsHandler::SetScreenResolutionOverride(value);
}

void SettingsController::ApplyAIQualitySettingsOverrideValue(int value) {
    if (value < 0) value = AutomaticValue();
    // Without a performance handler the value is still saved.
    if (auto* performance = DeltaTimerPerformanceHandler::Instance()) performance->SetQualitySetting(value);
    PlayerPrefsHandler::SetCurrentScriptQualitySettings(value);
}

// ---- start-up -----------------------------------------------------------------------------------------

void SettingsController::CheckOverridedSettingsTApply() {
    // All saved values are read before the first drop-down is set, because each SetValue runs an
    // Apply method that writes preferences again.
    const std::pair<Dropdown*, int> saved[] = {
        {textureQualityDropDown.get(), PlayerPrefsHandler::TextureQualityOverride()},
        {qualitySettingsDropDown.get(), PlayerPrefsHandler::MasterQualitySettingsOverride()},
        {postProcessingDropDown.get(), PlayerPrefsHandler::MasterPostProcessingOverride()},
        {screenResolutionDropDown.get(), PlayerPrefsHandler::ScreenResolutionOverride()},
        {aiQualityDropDown.get(), PlayerPrefsHandler::CurrentScriptQualitySettings()},
    };
    for (auto [dropdown, value] : saved)
        if (dropdown && value != -1) dropdown->SetValue(value + 1);
    // Without the key the player never chose, and the window keeps the mode it started in. The
    // toggle is set without notifying because the mode is applied directly on the next line; its
    // listener would also save the value again.
    if (PlayerPrefs::HasKey(kFullScreenKey)) {
        const bool on = PlayerPrefs::GetInt(kFullScreenKey, 0) != 0;
        if (fullScreenToggle) fullScreenToggle->SetIsOnWithoutNotify(on);
        Screen::SetFullScreen(on);
    }
    if (audiosettingsController) audiosettingsController->Init();
}

Coroutine SettingsController::ApplySavedAfterStart() {
    // Real time, so a paused or slowed game does not hold the restore back.
    co_await WaitForSecondsRealtime(0.5f);
    CheckOverridedSettingsTApply();
}

void SettingsController::FillResolutionEntries() {
    // Without display modes the drop-down keeps the entries it already has.
    if (!useDisplayModes || !screenResolutionDropDown) return;
    modes_ = Screen::resolutions();
    std::vector<std::string> texts = {"Automatic"};
    // Each mode gets one entry, in list order and without merging equal sizes: entry i + 1 must
    // stay modes_[i], which is how ApplyScreenResolutionOverrideValue looks it up.
    for (const Resolution& m : modes_)
        texts.push_back(std::to_string(m.width) + " x " + std::to_string(m.height));
    screenResolutionDropDown->ClearOptions();
    screenResolutionDropDown->AddOptions(texts);
}

void SettingsController::Start() {
    if (!StartCoroutine(ApplySavedAfterStart()))
        Log::Warning(this, "the settings screen could not start; saved settings are not applied");
}

void SettingsController::OnEnable() {
    // Filled before the listeners are attached, so changing the entries cannot apply or save a
    // resolution.
    FillResolutionEntries();
    using Setter = void (SettingsController::*)(int);
    const std::pair<Ref<Dropdown>, Setter> all[] = {
        {textureQualityDropDown, &SettingsController::UpdateTextureQualityOverrideValue},
        {qualitySettingsDropDown, &SettingsController::UpdateMasterQualitySettingsOverrideValue},
        {postProcessingDropDown, &SettingsController::UpdateMasterPostProcessingSettingsOverrideValue},
        {screenResolutionDropDown, &SettingsController::UpdateScreenResolutionOverrideValue},
        {aiQualityDropDown, &SettingsController::UpdateAIQualityOverrideValue},
    };
    for (const auto& [dropdown, update] : all) {
        if (!dropdown) continue;
        // The lambda copies the member pointer `update`, as the table it comes from is gone once
        // OnEnable returns.
        const ListenerId id =
            dropdown->onValueChanged.AddListener(this, [this, update](int i) { (this->*update)(i); });
        // Kept with its drop-down so that OnDisable can remove exactly this listener; otherwise
        // each reopening would add another and a choice would be applied several times.
        bindings_.push_back({dropdown, id});
    }
    if (fullScreenToggle) {
        // Shows the window's present mode, without notifying, so that opening the screen saves
        // nothing.
        fullScreenToggle->SetIsOnWithoutNotify(Screen::fullScreen());
        fullScreenId_ =
            fullScreenToggle->onValueChanged.AddListener(this, [this](bool on) { UpdateFullScreen(on); });
    }
}

void SettingsController::OnDisable() {
    // A drop-down that no longer exists gives null here and is skipped.
    for (auto& b : bindings_)
        if (Dropdown* d = b.dropdown.get()) d->onValueChanged.RemoveListener(b.id);
    bindings_.clear();
    if (Toggle* t = fullScreenToggle.get()) t->onValueChanged.RemoveListener(fullScreenId_);
    fullScreenId_ = 0;
}

static Registrar reg([] {
    using C = SettingsController;
    Class<C, Behaviour>("SettingsController")
        .Field("audiosettingsController", &C::audiosettingsController)
        .Field("videoMemoryText", &C::videoMemoryText)
        .Field("videoMemoryFillerImage", &C::videoMemoryFillerImage)
        .Field("textureQualityDropDown", &C::textureQualityDropDown)
        .Field("qualitySettingsDropDown", &C::qualitySettingsDropDown)
        .Field("postProcessingDropDown", &C::postProcessingDropDown)
        .Field("screenResolutionDropDown", &C::screenResolutionDropDown)
        .Field("aiQualityDropDown", &C::aiQualityDropDown)
        .Field("fullScreenToggle", &C::fullScreenToggle)
        .Field("useDisplayModes", &C::useDisplayModes)
        .Method("CheckOverridedSettingsTApply", &C::CheckOverridedSettingsTApply);
});

}  // namespace game
