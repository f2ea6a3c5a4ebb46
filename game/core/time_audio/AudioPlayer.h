#pragma once
// The game's one audio manager: the six mixer channels and their volumes, the named sound list, a pool
// of positional sources for effects and one for gun shots, a plain source for flat effects, and the
// music players (named music, radio songs, fighting music). One for the whole run: at wake it detaches
// itself, survives scene loads and registers with GlobalAudioPlayer, the door other code uses.
#include <functional>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioSource.h"
#include "game/ai/audio/AudioItem.h"
#include "game/core/helpers/Prelude.h"

namespace game::Brondo {

class AudioPlayer : public Behaviour {
public:
    std::vector<AudioItem> AudioList;                        ///< the named sounds (editor)
    std::vector<Ref<AudioSource>> audioSourcesList_3DSound;  ///< effect pool; built at wake
    Ref<GameObject> fireSoundParent;            ///< parent of the gun-shot sources; made at wake when unset
    int audioSourcesList_FireSound_Count = 50;  ///< size of the gun-shot pool; default 50
    std::vector<Ref<AudioSource>> fireAudioSourceList3D;  ///< gun-shot pool; built at wake
    int audioSourcesList_3DSound_Count = 100;             ///< size of the effect pool; default 100
    Ref<AudioSource> source;                              ///< flat effects: the source on this object
    float musicVolume = 1.0f;  ///< factor of named music; taken from "GameSettings" MusicVolume on waking
    float sfxVolume = 1.0f;    ///< factor of every effect; taken from "GameSettings" SFXVolume on waking
    /// The six channels; an unset one is taken from the "Audio/MainMixer" asset's group of that name
    /// (Master, Vehicles, SFX, Environment, Music, FightingMusic) at wake.
    Ref<AudioMixerGroup> masterAudioMixer, vehiclesAudioMixer, sfxAudioMixer, environmentSoundAudioMixer,
        musicAudioMixer, fightingMusicAudioMixer;
    Ref<GameObject> music;  ///< named-music player at the scene root; made on first use (and after a load)
    bool haveSongPlayedOnce = false;  ///< not used
    Ref<GameObject> songGameObject;   ///< radio song player, child of the manager; made on first use
    Ref<AudioSource> songAudioSource;
    Ref<GameObject>
        fightingMusicGameObject;  ///< fighting-music player, child of the manager; made on first use
    Ref<AudioSource> fightingMusicAudioSource;

    /// Asked by CheckAllConditionsToPauseFightingMusic: the current mission task opens with a cut scene.
    /// Nothing sets it until the missions' tasks exist; unset counts as no such task.
    static inline std::function<bool()> isCurrentTaskStartingWithCutScene;

    /// Names of the mixer's exposed volume parameters.
    static const std::string& masterVolumeParameter();            ///< "MasterVolume"
    static const std::string& vehiclesVolumeParameter();          ///< "VehiclesVolume"
    static const std::string& sfxVolumeParameter();               ///< "SFXVolume"
    static const std::string& environmentSoundVolumeParameter();  ///< "EnvironmentVolume"
    static const std::string& musicVolumeParameter();             ///< "MusicVolume"
    static const std::string& fightingMusicVolumeParameter();     ///< "FightingMusic"

    /// Channel volumes in dB (-80 silent .. 0 full): read from the channel group's mixer (0 when it lacks
    /// the parameter); written clamped to -80..0.
    float MasterAudioMixerVolume() const;
    void SetMasterAudioMixerVolume(float dB);
    float VehiclesAudioMixerVolume() const;
    void SetVehiclesAudioMixerVolume(float dB);
    float SFXAudioMixerVolume() const;
    void SetSFXAudioMixerVolume(float dB);
    float EnvironmentSoundAudioMixerVolume() const;
    void SetEnvironmentSoundAudioMixerVolume(float dB);
    float MusicAudioMixerVolume() const;
    void SetMusicAudioMixerVolume(float dB);
    float FightingMusicAudioMixerVolume() const;
    void SetFightingMusicAudioMixerVolume(float dB);

    /// Every item named `name` plays a random clip of its once on `source`, at sfxVolume × its volume.
    void playSFX(const std::string& name);
    /// `clip` once on `source` at sfxVolume, with the loop flag `doLoop`.
    void playSFXAudioClip(AudioClip* clip, bool doLoop);
    /// Every item named `name` plays on a pooled 3D source at `worldPosition`, parented to `parent`.
    void playSFXAtPosition(const std::string& name, Vector3 worldPosition, Transform* parent);
    /// The same under the root of the manager's own transform.
    void playSFXAtPosition(const std::string& name, Vector3 worldPosition);
    /// `clip` on a pooled gun source at `worldPosition` under `parent`; pitch 0.9..1.0.
    void PlayGunSoundAtPosition(AudioClip* clip, Vector3 worldPosition, Transform* parent);
    /// The same under fireSoundParent.
    void playGunSoundAtPosition(AudioClip* clip, Vector3 worldPosition);
    /// Every item named `name` loops its first clip on the "Music" object at musicVolume × its volume.
    void playMusic(const std::string& name);
    /// Radio song on "Song_GameObject" (music channel), volume 1, restarting any song.
    void PlaySong(AudioClip* clip, bool loopValue);
    void PauseSong();
    void ResumeSong();
    /// Fighting music on "FightingMusic_GameObject" (fighting-music channel).
    void PlayFightingMusic(AudioClip* clip, bool loopValue);
    /// False while the loading panel shows or the current task opens with a cut scene.
    bool CheckAllConditionsToPauseFightingMusic() const;
    /// Pauses the fighting music when it exists and the conditions allow.
    void PauseFightingMusic();
    /// Resumes the fighting music; without a player, starts the last "FightingMusic" item of the list.
    void ResumeFightingMusic();

    void Awake() override;
    void Start() override;

private:
    static inline Ref<AudioPlayer> survivor_;  ///< the manager of this run; later copies remove themselves
    static float ReadVolume(const AudioMixerGroup* group, const std::string& parameter);
    void WriteVolume(AudioMixerGroup* group, const std::string& parameter, float dB);
    AudioSource* TakeFromPool(const std::vector<Ref<AudioSource>>& pool) const;
    static void GiveLifetime(AudioSource* s, float seconds);
    static AudioClip* RandomClip(const AudioItem& item);
    AudioSource* MakePlayer(Ref<GameObject>& object, Ref<AudioSource>& player, const char* name,
                            AudioMixerGroup* group);
    void LoadGameSettings();
};

}  // namespace game::Brondo

namespace game {
using Brondo::AudioPlayer;
}  // namespace game
