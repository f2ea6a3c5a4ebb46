/*
 * Loads the settings asset by its fixed resource name and forces both volumes into 0..1. A bad
 * value costs a warning, not the load.
 */
#include "game/combat/damage/GameSettings.h"

#include <algorithm>
#include <utility>

#include "engine/core/Reflect.h"

namespace game {

GameSettings* GameSettings::Load() { return Resources::Load<GameSettings>(kResourceName); }

void GameSettings::OnLoaded() {
    // Volumes are factors; anything outside 0..1 would overdrive or invert the mixer.
    for (auto [field, value] : {std::pair{"MusicVolume", MusicVolume}, std::pair{"SFXVolume", SFXVolume}})
        if (value < 0.0f || value > 1.0f)
            Log::Warning(this, "resources/GameSettings.json: {}: expected 0 to 1, got {}; clamped", field,
                         value);
    // The pairs above hold copies, so the fields themselves are corrected only here. The warning
    // therefore shows the value as it came: 1.4 is logged, then stored as 1.
    MusicVolume = std::clamp(MusicVolume, 0.0f, 1.0f);
    SFXVolume = std::clamp(SFXVolume, 0.0f, 1.0f);
}

static Registrar reg([] {
    using C = GameSettings;
    Class<C, ScriptableObject>("GameSettings")
        .Field("timeScale", &C::timeScale)
        .Field("framerate", &C::framerate)
        .Field("showFPSCounter", &C::showFPSCounter)
        .Field("MusicVolume", &C::MusicVolume)
        .Field("SFXVolume", &C::SFXVolume);
});

}  // namespace game
