/*
 * Passes sound requests on to the one cached audio manager. The play functions fetch it through
 * audioPlayer() on each call instead of keeping a pointer, so a manager set or found later is
 * picked up by the next sound.
 */
#include "game/ai/audio/GlobalAudioPlayer.h"

#include "game/core/helpers/LumenDebugExtensions.h"
#include "game/core/time_audio/AudioPlayer.h"

namespace game {

Brondo::AudioPlayer* GlobalAudioPlayer::audioPlayer() {
    // The search runs just while the cache is empty, so with a manager present a call costs one
    // test.
    if (!_audioPlayer) _audioPlayer = FindObjectOfType<Brondo::AudioPlayer>();
    return _audioPlayer.get();
}

void GlobalAudioPlayer::SetAudioPlayer(Brondo::AudioPlayer* player) { _audioPlayer = player; }

void GlobalAudioPlayer::PlaySFX(std::string_view sfxName) {
    auto* p = audioPlayer();
    if (!p || sfxName.empty()) return;
    if (sfxName == "FootStep") LumenDebugExtensions::LogError("FootStepFound");
    p->playSFX(std::string(sfxName));
}

void GlobalAudioPlayer::PlaySFXAtPosition(std::string_view sfxName, Vector3 position) {
    auto* p = audioPlayer();
    if (!p || sfxName.empty()) return;
    p->playSFXAtPosition(std::string(sfxName), position);
}

void GlobalAudioPlayer::PlaySFXAtPosition(std::string_view sfxName, Vector3 position, Transform* parent) {
    auto* p = audioPlayer();
    if (!p || sfxName.empty()) return;
    p->playSFXAtPosition(std::string(sfxName), position, parent);
}

void GlobalAudioPlayer::PlayGunSoundAtPosition(AudioClip* clip, Vector3 position) {
    auto* p = audioPlayer();
    if (!p || !clip) return;
    p->playGunSoundAtPosition(clip, position);
}

void GlobalAudioPlayer::PlayAudioClipAtPosition(AudioClip* clip, Vector3 position) {
    // Shares the gun-shot path, so the null-clip check there covers this call too.
    PlayGunSoundAtPosition(clip, position);
}

void GlobalAudioPlayer::PlayMusic(std::string_view musicName) {
    // Unlike the sound effects, an empty name goes through to the manager.
    if (auto* p = audioPlayer()) p->playMusic(std::string(musicName));
}

}  // namespace game
