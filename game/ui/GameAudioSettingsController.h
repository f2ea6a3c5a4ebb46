#pragma once
// The audio tab: six sliders in mixer decibels (-80 silent .. 0 full) for the master, vehicles, effects,
// environment, music and fighting-music channels. While the tab is active the saved volumes are in the
// mixer and each slider drives its channel at once; when it closes the mixer's levels are saved.
#include "game/core/helpers/Prelude.h"

namespace engine {
class Slider;
}

namespace game {

class GameAudioSettingsController : public Behaviour {
public:
    Ref<Slider> masterVolumeSlider;
    Ref<Slider> vehiclesVolumeSlider;
    Ref<Slider> sfxVolumeSlider;
    Ref<Slider> environmentSoundVolumeSlider;
    Ref<Slider> musicVolumeSlider;
    Ref<Slider> fightingMusicVolumeSlider;

    /// Saved volumes into the mixer, then the mixer's levels onto the sliders.
    void Init();
    /// The button: forgets the six saved volumes, puts the defaults in the mixer and on the sliders.
    void SetVolumesToDefault();
    /// The six saved volumes into the mixer.
    void LoadValuesFromPlayerPrefs();
    /// The mixer's six levels into the saved volumes.
    void SaveValuesToPlayerPrefs();
    void UpdateSlidersFromMixers();
    void UpdateMixerVolumesFromSliders();
    void UpdateMasterVolume(float dB);
    void UpdateVehicleVolume(float dB);
    void UpdateSFXVolume(float dB);
    void UpdateEnvironmentVolume(float dB);
    void UpdateMusicVolume(float dB);
    void UpdateFightingMusicVolume(float dB);
    void InitializeSliderUpdateEvents();
    void DeinitializeSliderUpdateEvents();

public:  // engine hooks
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<std::pair<Ref<Slider>, ListenerId>> bound_;
};

}  // namespace game
