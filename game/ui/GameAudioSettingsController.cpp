/*
 * Moves six volumes between three places: the saved preferences, the audio player's mixer and the
 * sliders. The table kChannels ties the three together for each channel, so that loading, saving
 * and refreshing are loops over its rows. On enable the path runs from saves to mixer to sliders
 * and then the listeners are bound; on disable the mixer's levels are saved and the listeners
 * removed. The mixer stands in the middle: slider values reach the saves only through it.
 */
#include "game/ui/GameAudioSettingsController.h"

#include "engine/core/Reflect.h"
#include "engine/ui/Slider.h"
#include "game/ai/audio/GlobalAudioPlayer.h"
#include "game/core/saves/PlayerPrefsHandler.h"
#include "game/core/time_audio/AudioPlayer.h"

namespace game {

namespace {

using Player = Brondo::AudioPlayer;

// One row per channel: its slider, its saved volume and its mixer level.
struct Channel {
    // A pointer to member, so that one static table serves every instance; it is applied with
    // this->*.
    Ref<Slider> GameAudioSettingsController::*slider;
    float (*saved)();
    void (*save)(float);
    float (Player::*mixer)() const;
    void (Player::*setMixer)(float);
};

// The row order is fixed by the Update...Volume methods, which pass literal indices: 0 master, 1
// vehicles, 2 effects, 3 environment, 4 music, 5 fighting music. Moving a row would make them
// drive another channel.
constexpr Channel kChannels[] = {
    {&GameAudioSettingsController::masterVolumeSlider, &PlayerPrefsHandler::MasterVolume,
     &PlayerPrefsHandler::SetMasterVolume, &Player::MasterAudioMixerVolume,
     &Player::SetMasterAudioMixerVolume},
    {&GameAudioSettingsController::vehiclesVolumeSlider, &PlayerPrefsHandler::VehiclesVolume,
     &PlayerPrefsHandler::SetVehiclesVolume, &Player::VehiclesAudioMixerVolume,
     &Player::SetVehiclesAudioMixerVolume},
    {&GameAudioSettingsController::sfxVolumeSlider, &PlayerPrefsHandler::SFXVolume,
     &PlayerPrefsHandler::SetSFXVolume, &Player::SFXAudioMixerVolume, &Player::SetSFXAudioMixerVolume},
    {&GameAudioSettingsController::environmentSoundVolumeSlider, &PlayerPrefsHandler::EnvironmentSoundVolume,
     &PlayerPrefsHandler::SetEnvironmentSoundVolume, &Player::EnvironmentSoundAudioMixerVolume,
     &Player::SetEnvironmentSoundAudioMixerVolume},
    {&GameAudioSettingsController::musicVolumeSlider, &PlayerPrefsHandler::MusicVolume,
     &PlayerPrefsHandler::SetMusicVolume, &Player::MusicAudioMixerVolume, &Player::SetMusicAudioMixerVolume},
    {&GameAudioSettingsController::fightingMusicVolumeSlider, &PlayerPrefsHandler::FightingMusicVolume,
     &PlayerPrefsHandler::SetFightingMusicVolume, &Player::FightingMusicAudioMixerVolume,
     &Player::SetFightingMusicAudioMixerVolume},
};

void SetChannel(size_t i, float dB) {
    // The player is looked up on each call and may be null; the change is then dropped.
    if (Player* player = GlobalAudioPlayer::audioPlayer()) (player->*kChannels[i].setMixer)(dB);
}

}  // namespace

void GameAudioSettingsController::Init() {
    LoadValuesFromPlayerPrefs();
    // Comes second because it reads back what the line above put in the mixer.
    UpdateSlidersFromMixers();
}

void GameAudioSettingsController::SetVolumesToDefault() {
    PlayerPrefsHandler::SetVolumesToDefault();
    // Resetting the saves does not touch the mixer here; Init carries the defaults on to it and to
    // the sliders.
    Init();
}

void GameAudioSettingsController::LoadValuesFromPlayerPrefs() {
    for (size_t i = 0; i < std::size(kChannels); ++i) SetChannel(i, kChannels[i].saved());
}

void GameAudioSettingsController::SaveValuesToPlayerPrefs() {
    Player* player = GlobalAudioPlayer::audioPlayer();
    // Without a player there are no levels to read, and the saved volumes stay as they were.
    if (!player) return;
    for (const Channel& c : kChannels) c.save((player->*c.mixer)());
}

void GameAudioSettingsController::UpdateSlidersFromMixers() {
    Player* player = GlobalAudioPlayer::audioPlayer();
    if (!player) return;
    // SetValueWithoutNotify keeps the refresh from calling the listeners, which would write the
    // same level back to the mixer.
    for (const Channel& c : kChannels)
        if (Slider* s = (this->*c.slider).get()) s->SetValueWithoutNotify((player->*c.mixer)());
}

void GameAudioSettingsController::UpdateMixerVolumesFromSliders() {
    // A channel without a slider keeps its mixer level.
    for (size_t i = 0; i < std::size(kChannels); ++i)
        if (Slider* s = (this->*kChannels[i].slider).get()) SetChannel(i, s->value());
}

void GameAudioSettingsController::UpdateMasterVolume(float dB) { SetChannel(0, dB); }
void GameAudioSettingsController::UpdateVehicleVolume(float dB) { SetChannel(1, dB); }
void GameAudioSettingsController::UpdateSFXVolume(float dB) { SetChannel(2, dB); }
void GameAudioSettingsController::UpdateEnvironmentVolume(float dB) { SetChannel(3, dB); }
void GameAudioSettingsController::UpdateMusicVolume(float dB) { SetChannel(4, dB); }
void GameAudioSettingsController::UpdateFightingMusicVolume(float dB) { SetChannel(5, dB); }

void GameAudioSettingsController::InitializeSliderUpdateEvents() {
    // Drops earlier bindings first, so a second call does not leave two listeners on a slider.
    DeinitializeSliderUpdateEvents();
    for (size_t i = 0; i < std::size(kChannels); ++i)
        if (Slider* s = (this->*kChannels[i].slider).get())
            bound_.emplace_back(s, s->onValueChanged.AddListener(this, [i](float dB) { SetChannel(i, dB); }));
}

void GameAudioSettingsController::DeinitializeSliderUpdateEvents() {
    // bound_ holds the slider together with its listener id, so the removal reaches the slider
    // that was bound even if the field has been pointed at another since.
    for (auto& [slider, id] : bound_)
        if (Slider* s = slider.get()) s->onValueChanged.RemoveListener(id);
    bound_.clear();
}

void GameAudioSettingsController::OnEnable() {
    Init();
    InitializeSliderUpdateEvents();
}

void GameAudioSettingsController::OnDisable() {
    // Saves from the mixer, so a channel with no slider is stored too.
    SaveValuesToPlayerPrefs();
    DeinitializeSliderUpdateEvents();
}

static Registrar reg([] {
    using C = GameAudioSettingsController;
    Class<C, Behaviour>("GameAudioSettingsController")
        .Field("masterVolumeSlider", &C::masterVolumeSlider)
        .Field("vehiclesVolumeSlider", &C::vehiclesVolumeSlider)
        .Field("sfxVolumeSlider", &C::sfxVolumeSlider)
        .Field("environmentSoundVolumeSlider", &C::environmentSoundVolumeSlider)
        .Field("musicVolumeSlider", &C::musicVolumeSlider)
        .Field("fightingMusicVolumeSlider", &C::fightingMusicVolumeSlider)
        .Method("Init", &C::Init)
        .Method("SetVolumesToDefault", &C::SetVolumesToDefault)
        .Method("LoadValuesFromPlayerPrefs", &C::LoadValuesFromPlayerPrefs)
        .Method("SaveValuesToPlayerPrefs", &C::SaveValuesToPlayerPrefs)
        .Method("UpdateSlidersFromMixers", &C::UpdateSlidersFromMixers)
        .Method("UpdateMixerVolumesFromSliders", &C::UpdateMixerVolumesFromSliders)
        .Method("UpdateMasterVolume", &C::UpdateMasterVolume)
        .Method("UpdateVehicleVolume", &C::UpdateVehicleVolume)
        .Method("UpdateSFXVolume", &C::UpdateSFXVolume)
        .Method("UpdateEnvironmentVolume", &C::UpdateEnvironmentVolume)
        .Method("UpdateMusicVolume", &C::UpdateMusicVolume)
        .Method("UpdateFightingMusicVolume", &C::UpdateFightingMusicVolume)
        .Method("InitializeSliderUpdateEvents", &C::InitializeSliderUpdateEvents)
        .Method("DeinitializeSliderUpdateEvents", &C::DeinitializeSliderUpdateEvents);
});

}  // namespace game
