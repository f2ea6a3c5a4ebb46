#pragma once
// The one door to the scene's audio manager for code that holds no reference to it. Every operation
// first makes sure a manager is cached (searching the loaded scenes while none is, or the cached one
// was destroyed) and does nothing when there is none. Empty names and null clips are skipped silently.
#include <string_view>

#include "engine/audio/AudioClip.h"
#include "game/core/helpers/Prelude.h"

namespace game {

namespace Brondo {
class AudioPlayer;
}

class GlobalAudioPlayer {
public:
    /// The cached audio manager, looked up in the loaded scenes when none is cached; may be null.
    static Brondo::AudioPlayer* audioPlayer();
    /// Sets the cache (the manager does this at wake).
    static void SetAudioPlayer(Brondo::AudioPlayer* player);

    /// A random clip of the named sound on the manager's flat source.
    static void PlaySFX(std::string_view sfxName);
    /// The named sound on a pooled 3D source at a world position, under the manager's root.
    static void PlaySFXAtPosition(std::string_view sfxName, Vector3 position);
    /// The same, placed under `parent`.
    static void PlaySFXAtPosition(std::string_view sfxName, Vector3 position, Transform* parent);
    /// A gun shot (or any clip) on a pooled gun source at a world position.
    static void PlayGunSoundAtPosition(AudioClip* clip, Vector3 position);
    static void PlayAudioClipAtPosition(AudioClip* clip, Vector3 position);
    /// Named looping music (an empty name is passed on and finds nothing).
    static void PlayMusic(std::string_view musicName);

private:
    static inline Ref<Brondo::AudioPlayer> _audioPlayer;
};

}  // namespace game
