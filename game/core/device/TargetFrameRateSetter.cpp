/*
 * Drives a debug panel whose buttons and sliders call the methods registered at the end. Changes
 * go straight to the engine, the AI caps or the post-processing profiles, and the read-outs are
 * then filled from those sources instead of from copies kept here. Start sets the frame rate to
 * the display's refresh rate, and Update repeats PrintRes every frame, so changes made elsewhere
 * show up as well. Widgets left unset are skipped by the read-outs.
 */
#include "game/core/device/TargetFrameRateSetter.h"

#include "engine/core/Reflect.h"
#include "engine/render/Screen.h"
#include "engine/ui/Image.h"
#include "game/ai/population/AIContoller.h"
#include "game/core/device/HardCoreSystemSettingsController.h"
#include "game/core/saves/PlayerPrefsHandlerExtensions.h"

namespace game {

namespace {
// Does nothing for an unset text, so callers can pass any label without a check of their own.
void SetText(const Ref<Text>& t, std::string s) {
    if (auto* text = t.get()) text->text = std::move(s);
}
}  // namespace

void TargetFrameRateSetter::Awake() {
    // A developer tool: players never see it.
    if (!Application::isEditor()) gameObject()->SetActive(false);
}

void TargetFrameRateSetter::Start() {
    const Resolution r = Screen::currentResolution();
    // Replaces whatever target was set earlier, such as the 30 or 60 chosen by the memory tier.
    Application::SetTargetFrameRate(r.refreshRate);
    WriteFrameRate();
    SetText(refreshRate, fmt::format("{} refreshRateRatio", r.refreshRate));
    // Height comes first in these read-outs: a 1920 x 1080 screen reads "1080 x 1920 Resolution".
    SetText(currentResolution, fmt::format("{} x {} Resolution", Screen::height(), Screen::width()));
    // Starts with the current size; PrintRes rewrites this label with the saved native size.
    SetText(defaultResolution, fmt::format("{} x {} Default Resolution", Screen::height(), Screen::width()));
}

void TargetFrameRateSetter::Update() { PrintRes(); }

void TargetFrameRateSetter::WriteFrameRate() {
    // Reads the target back from Application, so the label shows the value in force; callers
    // therefore set the rate before calling this.
    SetText(currentFrameRate, fmt::format("{} targetFrameRate", Application::targetFrameRate()));
}

// Paints the button at position `selected` green and the others white. A `selected` outside the
// list leaves them all white.
void TargetFrameRateSetter::Colour(const std::vector<Ref<Button>>& buttons, int selected) {
    for (size_t i = 0; i < buttons.size(); ++i) {
        auto* b = buttons[i].get();
        // An unset entry still uses up its position, so the buttons after it keep matching their
        // setting index.
        if (!b) continue;
        if (auto* img = b->gameObject()->GetComponent<Image>())
            img->color = static_cast<int>(i) == selected ? Color(0, 1, 0, 1) : Color(1, 1, 1, 1);
    }
}

void TargetFrameRateSetter::PrintRes() {
    SetText(currentResolution, fmt::format("{} x {} Resolution", Screen::height(), Screen::width()));
    SetText(defaultResolution,
            fmt::format("{} x {} Default Resolution", PlayerPrefsHandlerExtensions::ScreenHeight(),
                        PlayerPrefsHandlerExtensions::ScreenWidth()));
    // Without an AI controller the sliders keep their last position.
    if (auto* ai = AIContoller::Instance()) {
        // Sets the slider without raising its change event. This runs every frame, and a notifying
        // set could call ChangeHumanCount from the refresh itself.
        if (humanSlider) humanSlider->SetValueWithoutNotify(static_cast<float>(ai->maxHumans));
        if (vehiclesSlider) vehiclesSlider->SetValueWithoutNotify(static_cast<float>(ai->maxVehicles));
    }
    // Each list is coloured from its own saved setting, so the three selections are independent of
    // one another.
    Colour(qualitySetttingsButtons, PlayerPrefsHandlerExtensions::CurrentQualitySettings());
    Colour(postProcessingButtons, PlayerPrefsHandlerExtensions::CurrentPostProcessingSettings());
    Colour(scriptsQualitySetttingsButtons, PlayerPrefsHandlerExtensions::CurrentScriptQualitySettings());
}

void TargetFrameRateSetter::ChangeVehiclesCount() {
    auto* ai = AIContoller::Instance();
    if (!ai || !vehiclesSlider) return;
    // The cast drops the fraction: a slider at 12.9 sets a cap of 12, and the next PrintRes moves
    // the slider back to 12.
    ai->maxVehicles = static_cast<int>(vehiclesSlider->value());
    SetText(vehiclesSliderCount, fmt::format("Vehicle Count {}", ai->maxVehicles));
}

void TargetFrameRateSetter::ChangeHumanCount() {
    auto* ai = AIContoller::Instance();
    // Both the controller and the slider are needed; if either is missing, the cap and its text
    // stay as they were.
    if (!ai || !humanSlider) return;
    ai->maxHumans = static_cast<int>(humanSlider->value());
    SetText(humanSliderCount, fmt::format("Human Count {}", ai->maxHumans));
}

// The other two ways of limiting the rate end here, so the label is rewritten after each change.
void TargetFrameRateSetter::LimitFrameRate(int frameRate) {
    Application::SetTargetFrameRate(frameRate);
    WriteFrameRate();
}

void TargetFrameRateSetter::LimitFrameRate() {
    // A missing slider is reported and the current target stays.
    if (!Check(fpsSlider.get() != nullptr, this, "LimitFrameRate needs fpsSlider")) return;
    LimitFrameRate(static_cast<int>(fpsSlider->value()));
}

void TargetFrameRateSetter::LimitFrameRateToRefreshRate() {
    // The refresh rate is asked for at each call, so a display mode changed since Start is taken
    // into account.
    LimitFrameRate(Screen::currentResolution().refreshRate);
}

void TargetFrameRateSetter::SetAntiAliasing(int index) {
    if (index >= 0 && index <= 2) antiAliasingMode = index;
}

void TargetFrameRateSetter::SetAntiAliasingQuality(int index) {
    if (index >= 0 && index <= 2) antiAliasingQuality = index;
}

void TargetFrameRateSetter::SetResolutionToCustom(float resPercentage) {
    // The argument is a fraction of the saved native size, not of the current one: 0.5 applied
    // twice still gives half of native.
    HardCoreSystemSettingsController::SetResolutionToCustom(resPercentage);
    // Refreshes the read-outs at once instead of waiting for the next Update.
    PrintRes();
}

// Flips the named effect in every set profile. Each match is flipped from its own state, so if it
// is on in one profile and off in another, the two swap and still differ. A name that matches
// nothing changes nothing.
void TargetFrameRateSetter::Toggle(const char* effect) {
    for (const auto& ref : volumeProfiles) {
        auto* p = ref.get();
        if (!p) continue;
        for (auto& e : p->effects)
            if (e.name == effect) e.active = !e.active;
    }
}

// The strings in this group are compared with the effect names in the profiles, so each must match
// its name exactly, including case.
void TargetFrameRateSetter::ToggleVignette() { Toggle("Vignette"); }
void TargetFrameRateSetter::ToggleColorAdjustments() { Toggle("ColorAdjustments"); }
void TargetFrameRateSetter::ToggleWhiteBalance() { Toggle("WhiteBalance"); }
void TargetFrameRateSetter::ToggleBloom() { Toggle("Bloom"); }
void TargetFrameRateSetter::ToggleChromaticAberration() { Toggle("ChromaticAberration"); }
void TargetFrameRateSetter::TogglePaniniProjection() { Toggle("PaniniProjection"); }
void TargetFrameRateSetter::ToggleDepthOfField() { Toggle("DepthOfField"); }

void TargetFrameRateSetter::PrintCurrentVolumeProperties() {
    // Only the first entry is looked at: when it is unset nothing is written, even if later
    // profiles are set.
    if (volumeProfiles.empty() || !volumeProfiles.front()) return;
    for (const auto& e : volumeProfiles.front()->effects) Log::Error(this, "Name :{}", e.name);
}

static Registrar reg([] {
    using T = TargetFrameRateSetter;
    // LimitFrameRate is overloaded, so each registration needs a cast to pick one version. The
    // version taking an int is registered as "LimitFrameRateTo" to keep the two names apart.
    Class<T, Behaviour>("TargetFrameRateSetter")
        .Field("currentFrameRate", &T::currentFrameRate)
        .Field("refreshRate", &T::refreshRate)
        .Field("currentResolution", &T::currentResolution)
        .Field("defaultResolution", &T::defaultResolution)
        .Field("fpsSlider", &T::fpsSlider)
        .Field("humanSlider", &T::humanSlider)
        .Field("vehiclesSlider", &T::vehiclesSlider)
        .Field("humanSliderCount", &T::humanSliderCount)
        .Field("vehiclesSliderCount", &T::vehiclesSliderCount)
        .Field("qualitySetttingsButtons", &T::qualitySetttingsButtons)
        .Field("postProcessingButtons", &T::postProcessingButtons)
        .Field("scriptsQualitySetttingsButtons", &T::scriptsQualitySetttingsButtons)
        .Field("volumeProfiles", &T::volumeProfiles)
        .Field("targetedFPS", &T::targetedFPS)
        .Field("targetAspectRatio", &T::targetAspectRatio)
        .Field("minWidth", &T::minWidth)
        .Field("minHeight", &T::minHeight)
        .Field("maxWidth", &T::maxWidth)
        .Field("maxHeight", &T::maxHeight)
        .Method("LimitFrameRate", static_cast<void (T::*)()>(&T::LimitFrameRate))
        .Method("LimitFrameRateTo", static_cast<void (T::*)(int)>(&T::LimitFrameRate))
        .Method("LimitFrameRateToRefreshRate", &T::LimitFrameRateToRefreshRate)
        .Method("ChangeVehiclesCount", &T::ChangeVehiclesCount)
        .Method("ChangeHumanCount", &T::ChangeHumanCount)
        .Method("SetAntiAliasing", &T::SetAntiAliasing)
        .Method("SetAntiAliasingQuality", &T::SetAntiAliasingQuality)
        .Method("SetResolutionToCustom", &T::SetResolutionToCustom)
        .Method("ToggleVignette", &T::ToggleVignette)
        .Method("ToggleColorAdjustments", &T::ToggleColorAdjustments)
        .Method("ToggleWhiteBalance", &T::ToggleWhiteBalance)
        .Method("ToggleBloom", &T::ToggleBloom)
        .Method("ToggleChromaticAberration", &T::ToggleChromaticAberration)
        .Method("TogglePaniniProjection", &T::TogglePaniniProjection)
        .Method("ToggleDepthOfField", &T::ToggleDepthOfField)
        .Method("PrintCurrentVolumeProperties", &T::PrintCurrentVolumeProperties);
});

}  // namespace game
