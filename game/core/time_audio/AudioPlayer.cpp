/*
 * Plays the game's sounds and sets the mixer volumes from one manager object that outlives scene
 * loads. Awake keeps the first manager, loads missing mixer groups and builds two pools of
 * inactive 3D sources; Start then applies the saved volumes to those groups. Positional and gun
 * sounds borrow a pool source and activate it, with a TimeToLive ending the loan of a sound that
 * does not loop. Flat effects, music, songs and fighting music use sources of their own. An
 * inactive object marks a free source, so activation state is the pools' only bookkeeping.
 */
#include "game/core/time_audio/AudioPlayer.h"

#include <algorithm>

#include "engine/audio/AudioMixer.h"
#include "engine/core/Reflect.h"
#include "engine/math/Random.h"
#include "game/ai/audio/GlobalAudioPlayer.h"
#include "game/combat/damage/GameSettings.h"
#include "game/core/behaviours/TimeToLive.h"
#include "game/core/saves/PlayerPrefsHandler.h"
#include "game/core/state/GameStateController.h"

namespace game::Brondo {

namespace {
// Volumes are in decibels: 0 dB leaves a signal unchanged and -80 dB is an amplitude factor of
// 0.0001, in effect silence. WriteVolume clamps to this range, so 6 becomes 0 and -100 becomes
// -80.
constexpr float kSilentDb = -80.0f;
constexpr float kFullDb = 0.0f;
constexpr const char* kMixerAsset = "Audio/MainMixer";

void FillGroup(Ref<AudioMixerGroup>& group, const char* name) {
    // A group that is already set is kept. A failed load is logged and leaves the reference empty,
    // which ReadVolume and WriteVolume both test for.
    if (group) return;
    std::string error;
    group = AudioMixer::LoadGroup(std::string(kMixerAsset) + "/" + name, &error);
    if (!group) Log::Warning("AudioPlayer: no mixer group {}: {}", name, error);
}
}  // namespace

// These names are function-local statics, built on first use, so the returned reference stays
// valid. Each text has to match a parameter exposed by the mixer.
const std::string& AudioPlayer::masterVolumeParameter() {
    static const std::string s = "MasterVolume";
    return s;
}
const std::string& AudioPlayer::vehiclesVolumeParameter() {
    static const std::string s = "VehiclesVolume";
    return s;
}
const std::string& AudioPlayer::sfxVolumeParameter() {
    static const std::string s = "SFXVolume";
    return s;
}
const std::string& AudioPlayer::environmentSoundVolumeParameter() {
    static const std::string s = "EnvironmentVolume";
    return s;
}
const std::string& AudioPlayer::musicVolumeParameter() {
    static const std::string s = "MusicVolume";
    return s;
}
// The one parameter name without the Volume ending; the mixer group and the AudioList entry called
// FightingMusic are separate uses of the same text.
const std::string& AudioPlayer::fightingMusicVolumeParameter() {
    static const std::string s = "FightingMusic";
    return s;
}

// 0 comes back both for full volume and for a missing group, mixer or parameter, so the result
// alone cannot tell these apart.
float AudioPlayer::ReadVolume(const AudioMixerGroup* group, const std::string& parameter) {
    float v = 0.0f;
    if (group && group->audioMixer() && group->audioMixer()->GetFloat(parameter, v)) return v;
    return 0.0f;
}

void AudioPlayer::WriteVolume(AudioMixerGroup* group, const std::string& parameter, float dB) {
    if (!group || !group->audioMixer()) {
        Log::Warning(this, "AudioPlayer: no mixer group for {}; the volume is not set", parameter);
        return;
    }
    group->audioMixer()->SetFloat(parameter, std::clamp(dB, kSilentDb, kFullDb));
}

float AudioPlayer::MasterAudioMixerVolume() const {
    return ReadVolume(masterAudioMixer.get(), masterVolumeParameter());
}
void AudioPlayer::SetMasterAudioMixerVolume(float dB) {
    WriteVolume(masterAudioMixer.get(), masterVolumeParameter(), dB);
}
float AudioPlayer::VehiclesAudioMixerVolume() const {
    return ReadVolume(vehiclesAudioMixer.get(), vehiclesVolumeParameter());
}
void AudioPlayer::SetVehiclesAudioMixerVolume(float dB) {
    WriteVolume(vehiclesAudioMixer.get(), vehiclesVolumeParameter(), dB);
}
float AudioPlayer::SFXAudioMixerVolume() const {
    return ReadVolume(sfxAudioMixer.get(), sfxVolumeParameter());
}
void AudioPlayer::SetSFXAudioMixerVolume(float dB) {
    WriteVolume(sfxAudioMixer.get(), sfxVolumeParameter(), dB);
}
float AudioPlayer::EnvironmentSoundAudioMixerVolume() const {
    return ReadVolume(environmentSoundAudioMixer.get(), environmentSoundVolumeParameter());
}
void AudioPlayer::SetEnvironmentSoundAudioMixerVolume(float dB) {
    WriteVolume(environmentSoundAudioMixer.get(), environmentSoundVolumeParameter(), dB);
}
float AudioPlayer::MusicAudioMixerVolume() const {
    return ReadVolume(musicAudioMixer.get(), musicVolumeParameter());
}
void AudioPlayer::SetMusicAudioMixerVolume(float dB) {
    WriteVolume(musicAudioMixer.get(), musicVolumeParameter(), dB);
}
float AudioPlayer::FightingMusicAudioMixerVolume() const {
    return ReadVolume(fightingMusicAudioMixer.get(), fightingMusicVolumeParameter());
}
void AudioPlayer::SetFightingMusicAudioMixerVolume(float dB) {
    WriteVolume(fightingMusicAudioMixer.get(), fightingMusicVolumeParameter(), dB);
}

// Replaces musicVolume and sfxVolume when settings exist; otherwise the field values stand. Both
// are factors multiplied into source volumes, separate from the decibel values of the mixer
// groups.
void AudioPlayer::LoadGameSettings() {
    if (auto* settings = GameSettings::Load()) {
        musicVolume = settings->MusicVolume;
        sfxVolume = settings->SFXVolume;
    }
}

void AudioPlayer::Awake() {
    // The manager is made once and survives scene loads; the copy a reloaded gameplay scene brings
    // would play every sound twice.
    if (survivor_ && survivor_.get() != this) {
        // Returning from this branch keeps the copy from replacing the registered player or
        // building pools of its own.
        gameObject()->SetActive(false);
        Object::Destroy(gameObject());
        return;
    }
    survivor_ = this;
    GlobalAudioPlayer::SetAudioPlayer(this);
    if (!fireSoundParent) {
        auto* go = new GameObject("Fire Audio Sources");
        go->transform()->SetParent(transform(), false);
        go->transform()->SetLocalPosition(Vector3::zero());
        fireSoundParent = go;
    }
    source = gameObject()->GetComponent<AudioSource>();
    FillGroup(masterAudioMixer, "Master");
    FillGroup(vehiclesAudioMixer, "Vehicles");
    FillGroup(sfxAudioMixer, "SFX");
    FillGroup(environmentSoundAudioMixer, "Environment");
    FillGroup(musicAudioMixer, "Music");
    FillGroup(fightingMusicAudioMixer, "FightingMusic");

    audioSourcesList_3DSound.clear();
    // Sources are created inactive, which is how TakeFromPool recognises a free one. A count of
    // zero or less leaves the pool empty, and positional sounds are then skipped.
    for (int i = 1; i <= audioSourcesList_3DSound_Count; ++i) {
        auto* go = new GameObject("AudioSource3D" + std::to_string(i));
        go->SetActive(false);
        auto* s = go->AddComponent<AudioSource>();
        s->playOnAwake = false;
        go->transform()->SetParent(transform(), false);
        audioSourcesList_3DSound.emplace_back(s);
    }
    fireAudioSourceList3D.clear();
    for (int i = 1; i <= audioSourcesList_FireSound_Count; ++i) {
        auto* go = new GameObject("FireAudioSource3D" + std::to_string(i));
        go->SetActive(false);
        auto* s = go->AddComponent<AudioSource>();
        s->playOnAwake = false;
        s->spatialBlend = 1.0f;
        go->transform()->SetParent(fireSoundParent->transform(), false);
        go->transform()->SetLocalPosition(Vector3::zero());
        fireAudioSourceList3D.emplace_back(s);
    }
    LoadGameSettings();
    // The manager becomes a root object first, so it no longer hangs under a parent that a scene
    // load could take down with its children.
    transform()->SetParent(nullptr, true);
    Object::DontDestroyOnLoad(gameObject());
}

// Relies on Awake having filled the groups. A group that could not be loaded costs a warning, and
// the other volumes are still applied.
void AudioPlayer::Start() {
    SetMasterAudioMixerVolume(PlayerPrefsHandler::MasterVolume());
    SetVehiclesAudioMixerVolume(PlayerPrefsHandler::VehiclesVolume());
    SetSFXAudioMixerVolume(PlayerPrefsHandler::SFXVolume());
    SetEnvironmentSoundAudioMixerVolume(PlayerPrefsHandler::EnvironmentSoundVolume());
    SetMusicAudioMixerVolume(PlayerPrefsHandler::MusicVolume());
    SetFightingMusicAudioMixerVolume(PlayerPrefsHandler::FightingMusicVolume());
}

AudioClip* AudioPlayer::RandomClip(const AudioItem& item) {
    if (item.clip.empty()) return nullptr;
    // The result indexes the list directly, so the upper bound has to be exclusive: 3 clips give
    // Range(0, 3) and the indices 0, 1 and 2. The chosen entry may itself be null.
    return item.clip[static_cast<size_t>(Random::Range(0, static_cast<int>(item.clip.size())))].get();
}

AudioSource* AudioPlayer::TakeFromPool(const std::vector<Ref<AudioSource>>& pool) const {
    // The first live, inactive source wins. Empty references are skipped here, but the random pick
    // below can still return one, so callers test the result for null.
    for (const auto& r : pool)
        if (auto* s = r.get(); s && !s->gameObject()->activeSelf()) return s;
    if (pool.empty()) return nullptr;
    // Every source is busy: cut one of them short.
    return pool[static_cast<size_t>(Random::Range(0, static_cast<int>(pool.size())))].get();
}

void AudioPlayer::GiveLifetime(AudioSource* s, float seconds) {
    // The source hands itself back after the clip it plays now, also when it was taken while busy.
    auto* ttl = s->gameObject()->GetComponent<TimeToLive>();
    if (!ttl) ttl = s->gameObject()->AddComponent<TimeToLive>();
    // An existing timer is reused, and Restart follows the new LifeTime so the count runs for this
    // clip's length, not the previous one.
    ttl->LifeTime = seconds;
    ttl->Restart();
}

void AudioPlayer::playSFX(const std::string& clipName) {
    bool found = false;
    for (const AudioItem& item : AudioList) {
        // There is no break after a match: entries sharing a name all play, each with its own
        // random clip. An entry without clips counts as found and stays silent.
        if (item.name != clipName) continue;
        found = true;
        if (!source) {
            Log::Warning(this, "AudioPlayer: no audio source on the manager for {}", clipName);
            continue;
        }
        AudioClip* clip = RandomClip(item);
        // Volume and loop first, so the sound starts at its own level.
        source->volume = sfxVolume * item.volume;
        source->loop = item.loop;
        if (clip) source->PlayOneShot(clip);
    }
    if (!found) Log::Info(this, "no sfx found with name: {}", clipName);
}

void AudioPlayer::playSFXAudioClip(AudioClip* clip, bool doLoop) {
    if (!Check(LogLevel::Warning, source != nullptr, this, "AudioPlayer: no audio source on the manager"))
        return;
    source->volume = sfxVolume;
    source->loop = doLoop;
    if (clip) source->PlayOneShot(clip);
}

void AudioPlayer::playSFXAtPosition(const std::string& clipName, Vector3 worldPosition) {
    // Awake detached the manager from its parent, so root() is normally the manager's own
    // transform.
    playSFXAtPosition(clipName, worldPosition, transform()->root());
}

void AudioPlayer::playSFXAtPosition(const std::string& clipName, Vector3 worldPosition, Transform* parent) {
    bool found = false;
    for (const AudioItem& item : AudioList) {
        if (item.name != clipName) continue;
        found = true;
        AudioClip* clip = RandomClip(item);
        AudioSource* s = TakeFromPool(audioSourcesList_3DSound);
        if (!s) continue;
        GameObject* go = s->gameObject();
        go->transform()->SetParent(parent, true);
        go->name = item.name;
        go->transform()->SetPosition(worldPosition);
        // Activation marks the source as taken and has to precede Play, since a source on an
        // inactive object makes no sound. With playOnAwake off, activating it does not start the
        // clip left from its last use.
        go->SetActive(true);
        s->clip = clip;
        s->spatialBlend = 1.0f;
        s->minDistance = 4.0f;
        s->maxDistance = 100.0f;
        s->volume = item.volume * sfxVolume;
        s->outputAudioMixerGroup = sfxAudioMixer;
        s->loop = item.loop;
        s->Play();
        // A 2.5 second clip that does not loop gets a lifetime of 2.5 seconds. For a looping item,
        // a timer left from an earlier loan is cancelled, or it would cut the new sound short.
        if (!item.loop && clip) {
            GiveLifetime(s, clip->length());
        } else if (auto* ttl = go->GetComponent<TimeToLive>()) {
            ttl->Cancel();  // a looping sound stays until something stops it
        }
    }
    if (!found) Log::Error(this, "no sfx found with name: {}", clipName);
}

void AudioPlayer::playGunSoundAtPosition(AudioClip* clip, Vector3 worldPosition) {
    PlayGunSoundAtPosition(clip, worldPosition, fireSoundParent ? fireSoundParent->transform() : transform());
}

void AudioPlayer::PlayGunSoundAtPosition(AudioClip* clip, Vector3 worldPosition, Transform* parent) {
    AudioSource* s = TakeFromPool(fireAudioSourceList3D);
    if (!s) return;
    GameObject* go = s->gameObject();
    go->transform()->SetParent(parent, true);
    go->transform()->SetPosition(worldPosition);
    go->SetActive(true);
    s->clip = clip;
    // A random value from 0 to 1 gives a pitch from 0.9 to 1.0, for example 0.95 at 0.5, so
    // repeated shots vary.
    s->pitch = 0.9f + 0.1f * Random::value();
    s->spatialBlend = 1.0f;
    s->minDistance = 4.0f;
    s->maxDistance = 60.0f;
    s->volume = sfxVolume;
    s->outputAudioMixerGroup = sfxAudioMixer;
    s->loop = false;
    s->Play();
    GiveLifetime(s, clip ? clip->length() : 0.0f);
}

void AudioPlayer::playMusic(const std::string& clipName) {
    if (!music) {
        auto* go = new GameObject("Music");
        go->AddComponent<AudioSource>()->playOnAwake = false;
        music = go;
    }
    auto* s = music->GetComponent<AudioSource>();
    if (!s) s = music->AddComponent<AudioSource>();
    // Each match overwrites the clip and restarts the same source, so the last entry of this name
    // wins. It takes the entry's first clip, not a random one.
    for (const AudioItem& item : AudioList) {
        if (item.name != clipName) continue;
        s->clip = item.clip.empty() ? nullptr : item.clip.front().get();
        s->loop = true;
        s->volume = item.volume * musicVolume;
        s->Play();
    }
}

// Creates what is missing and stores object and source through the reference parameters, so later
// calls return the same source. The mixer group is assigned only during that setup; passing
// another group afterwards has no effect.
AudioSource* AudioPlayer::MakePlayer(Ref<GameObject>& object, Ref<AudioSource>& player,
                                     const char* objectName, AudioMixerGroup* group) {
    if (!player) {
        if (!object) {
            auto* go = new GameObject(objectName);
            go->transform()->SetParent(transform(), false);
            object = go;
        }
        auto* s = object->GetComponent<AudioSource>();
        if (!s) s = object->AddComponent<AudioSource>();
        s->playOnAwake = false;
        s->outputAudioMixerGroup = group;
        player = s;
    }
    return player.get();
}

void AudioPlayer::PlaySong(AudioClip* clip, bool loopValue) {
    AudioSource* s = MakePlayer(songGameObject, songAudioSource, "Song_GameObject", musicAudioMixer.get());
    s->Stop();
    s->clip = clip;
    s->loop = loopValue;
    // The level is left to the mixer group; the musicVolume factor is applied in playMusic only.
    s->volume = 1.0f;
    s->Play();
}

void AudioPlayer::PauseSong() {
    if (auto* s = songAudioSource.get()) s->Pause();
}

void AudioPlayer::ResumeSong() {
    if (auto* s = songAudioSource.get()) s->UnPause();
}

void AudioPlayer::PlayFightingMusic(AudioClip* clip, bool loopValue) {
    AudioSource* s = MakePlayer(fightingMusicGameObject, fightingMusicAudioSource, "FightingMusic_GameObject",
                                fightingMusicAudioMixer.get());
    s->Stop();
    s->clip = clip;
    s->loop = loopValue;
    s->volume = 1.0f;
    s->Play();
}

// False while the loading image is enabled or the current task starts with a cut scene, and
// PauseFightingMusic then lets the music play on. A missing GameStateController or an unset
// callback does not block pausing.
bool AudioPlayer::CheckAllConditionsToPauseFightingMusic() const {
    if (auto* gs = GameStateController::Instance(); gs && gs->IsLoadingImageEnabled()) return false;
    if (isCurrentTaskStartingWithCutScene && isCurrentTaskStartingWithCutScene()) return false;
    return true;
}

void AudioPlayer::PauseFightingMusic() {
    if (!CheckAllConditionsToPauseFightingMusic()) return;
    if (auto* s = fightingMusicAudioSource.get()) s->Pause();
}

void AudioPlayer::ResumeFightingMusic() {
    if (auto* s = fightingMusicAudioSource.get()) {
        s->UnPause();
        return;
    }
    // With no source to resume, the music is started instead. The scan does not stop at a match,
    // so the last entry of that name is used; without one, nothing happens.
    const AudioItem* last = nullptr;
    for (const AudioItem& item : AudioList)
        if (item.name == "FightingMusic") last = &item;
    if (last) PlayFightingMusic(RandomClip(*last), last->loop);
}

static Registrar reg([] {
    using T = AudioPlayer;
    // Registered with its namespace in the name. The overloaded playSFXAtPosition and the calls
    // taking an AudioClip are not among the registered methods.
    Class<T, Behaviour>("Brondo.AudioPlayer")
        .Field("AudioList", &T::AudioList)
        .Field("fireSoundParent", &T::fireSoundParent)
        .Field("audioSourcesList_FireSound_Count", &T::audioSourcesList_FireSound_Count)
        .Field("audioSourcesList_3DSound_Count", &T::audioSourcesList_3DSound_Count)
        .Field("musicVolume", &T::musicVolume)
        .Field("sfxVolume", &T::sfxVolume)
        .Field("masterAudioMixer", &T::masterAudioMixer)
        .Field("vehiclesAudioMixer", &T::vehiclesAudioMixer)
        .Field("sfxAudioMixer", &T::sfxAudioMixer)
        .Field("environmentSoundAudioMixer", &T::environmentSoundAudioMixer)
        .Field("musicAudioMixer", &T::musicAudioMixer)
        .Field("fightingMusicAudioMixer", &T::fightingMusicAudioMixer)
        .Field("haveSongPlayedOnce", &T::haveSongPlayedOnce)
        .Method("playSFX", &T::playSFX)
        .Method("playMusic", &T::playMusic)
        .Method("PauseSong", &T::PauseSong)
        .Method("ResumeSong", &T::ResumeSong)
        .Method("PauseFightingMusic", &T::PauseFightingMusic)
        .Method("ResumeFightingMusic", &T::ResumeFightingMusic);
});

}  // namespace game::Brondo
