#pragma once
// Plays clips from a game object. Playback keeps real (unscaled) time, like a sound card: the game's
// time scale and Time::Pause do not hold it; AudioListener::pause does. The same time is kept with an
// audio device or without one (headless runs, machines without sound), so isPlaying() and time()
// follow the clip either way.
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {

class AudioClip;
class AudioMixerGroup;

/// How a 3D sound fades between minDistance and maxDistance.
enum class AudioRolloffMode {
    Logarithmic,  ///< minDistance / distance; no further fading beyond maxDistance
    Linear,       ///< straight from full at minDistance to silent at maxDistance
};

class AudioSource : public Behaviour {
public:
    ~AudioSource() override;

    // ---- settings, read when the sound plays and every frame after ----
    Ref<AudioClip> clip;         ///< what Play() plays
    float volume = 1.0f;         ///< 0..1
    float pitch = 1.0f;          ///< playback speed factor, 0..3 (also speeds up time())
    bool loop = false;           ///< Play() repeats the clip until stopped
    bool mute = false;           ///< silent, but time runs on
    bool playOnAwake = true;     ///< plays `clip` each time the source is enabled
    float spatialBlend = 0.0f;   ///< 0: 2D (no distance fading), 1: fully 3D
    float minDistance = 1.0f;    ///< metres; full volume inside
    float maxDistance = 500.0f;  ///< metres; see AudioRolloffMode
    AudioRolloffMode rolloffMode = AudioRolloffMode::Logarithmic;
    Ref<AudioMixerGroup> outputAudioMixerGroup;  ///< null: straight to the output
    int priority = 128;                 ///< 0 (most important) .. 256; decides who keeps a device voice
    float dopplerLevel = 1.0f;          ///< accepted for compatibility; no Doppler shift is applied
    bool ignoreListenerPause = false;   ///< keeps playing while AudioListener::pause is set (menus)
    bool ignoreListenerVolume = false;  ///< not scaled by AudioListener::volume

    // ---- playback ----
    /// Starts `clip` from the start (or from the time given to SetTime); resumes when paused.
    /// Does nothing (warning) on a disabled or inactive source; nothing when `clip` is null.
    void Play();
    /// Play() after `delaySeconds` of real time.
    void PlayDelayed(float delaySeconds);
    /// Plays `clip` once over whatever else plays on this source; each call adds a voice.
    void PlayOneShot(AudioClip* clip, float volumeScale = 1.0f);
    /// Stops the clip and every one-shot; time goes back to 0.
    void Stop();
    /// Holds the clip and the one-shots where they are.
    void Pause();
    /// Continues after Pause(); nothing when not paused.
    void UnPause();
    /// True from Play() until the clip ends or is stopped (also during a PlayDelayed wait), and while a
    /// one-shot sounds; false while paused (AudioListener::pause does not change it).
    bool isPlaying() const;
    /// Seconds into the clip (wrapped when looping); when stopped, where the next Play() starts (0).
    float time() const;
    /// Seeks the playing clip, or sets where the next Play() starts; clamped to 0..length.
    void SetTime(float seconds);

    /// Plays `clip` at `position` on a temporary object ("One shot audio", fully 3D) that removes itself
    /// when the clip ends. Null clip: nothing.
    static void PlayClipAtPoint(AudioClip* clip, Vector3 position, float volume = 1.0f);

    // ---- engine hooks ----
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AudioSystem;
    uint64_t voice_ = 0;      ///< the clip's voice; 0 when none
    float startTime_ = 0.0f;  ///< where the next Play() starts
    bool destroyWhenDone_ = false;
};

}  // namespace engine
